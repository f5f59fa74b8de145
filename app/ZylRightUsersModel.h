#pragma once

#include "ZylTableModel.h"

// The other users and their rights on one analysis; the rights are written
// when the page is left.
class ZylRightUsersModel : public ZylTableModel
{
    Q_OBJECT
    Q_PROPERTY(int idAnalyse READ getIdAnalyse WRITE setIdAnalyse)

public:
    explicit ZylRightUsersModel(QObject *parent = nullptr);
    ~ZylRightUsersModel() override;

    int getIdAnalyse() const { return idAnalyse; }
    Q_INVOKABLE void populateModel(int idAnalyse);

public slots:
    void setIdAnalyse(int arg);
    bool saveToBdd() override;

private:
    int idAnalyse = -1;
};

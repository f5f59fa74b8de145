#pragma once

#include "ZylBddRevisedRows.h"
#include "ZylTableModel.h"

// The other users and their rights on one analysis; the rights are written
// when the page is left, only those the user changed since they were read.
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
    enum class Saved { Done, Cancelled, OthersKept, Failed };
    // mayAsk: the user started the save and can answer over another session's change.
    Saved saveChanges(bool mayAsk);
    static QString pageName();
    // These users' rows as the question names them.
    QStringList clashNames(const QVector<int> &users) const;

    int idAnalyse = -1;
    ZylBddRevisedRows m_held;
    bool m_read = false;
};

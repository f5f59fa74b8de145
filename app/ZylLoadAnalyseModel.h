#pragma once

#include "ZylTableModel.h"

// The analyses the current user may open.
class ZylLoadAnalyseModel : public ZylTableModel
{
    Q_OBJECT

public:
    explicit ZylLoadAnalyseModel(QObject *parent = nullptr);

public slots:
    void populate() override;
    bool exportTo(QString filepath) override;
};

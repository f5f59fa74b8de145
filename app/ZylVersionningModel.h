#pragma once

#include "ZylTableModel.h"

// The saved versions of the open analysis (never the working copy).
class ZylVersionningModel : public ZylTableModel
{
    Q_OBJECT

public:
    explicit ZylVersionningModel(QObject *parent = nullptr);

    Q_INVOKABLE void updateModel();

public slots:
    void populate() override;
};

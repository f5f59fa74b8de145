#pragma once

#include <QWidget>

// Placeholder until the risk and safety sheets subsystem is built: a page that only says it is not yet available.
class ZylGestionFichesRisqueSpreadsheet : public QWidget
{
    Q_OBJECT

public:
    explicit ZylGestionFichesRisqueSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd();
};

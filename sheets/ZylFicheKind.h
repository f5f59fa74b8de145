#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What tells the two kinds of sheet apart in the database: the management
// entry, its detail record, its scenario links and the fields of each.
struct ZylFicheKind
{
    struct Rate
    {
        QString entryColumn;  // column of the management entry
        QString detailField;  // field of the detail record that feeds it
    };

    QString entryTable;
    QString detailTable;
    QString linkTable;
    QStringList detailFields;  // in the order the form's save writes them
    QStringList integerFields; // the detail fields held as integers
    QVector<Rate> rates;
    QStringList entryFields;   // management-entry columns of entry-grid cells 1.. in order
    QStringList entryIntegers; // those held as integers
    int exportType = 0;

    bool isInteger(const QString &field) const { return integerFields.contains(field); }

    static const ZylFicheKind &reducRisque();
    static const ZylFicheKind &paramSecu();
};

#pragma once

#include "StoreFixture.h"

#include <QStringList>
#include <QVariant>

// A store with one analysis for the sheet tests, and helpers to add entries
// and scenario links and to read entries back.
class SheetsFixture : public StoreFixture
{
public:
    SheetsFixture();

    int analyse() const { return m_analyse; }

    // A new risk-reduction (reduc) or safety-parameter entry with its sheet; returns its id.
    static int addEntry(bool reduc, const QString &name, int position, int cover = 0, int master = 0, int real = 0);
    static bool link(bool reduc, int scenario, int entry);
    static QVariant entryValue(bool reduc, const QString &column, int entry);
    static QVariant sheetValue(bool reduc, const QString &field, int entry);
    static int entryCount(bool reduc, int idAnalyse);
    static int sheetCount(bool reduc, int entry);
    static int linkCount(bool reduc, int entry);
    static QStringList names(bool reduc, int idAnalyse);
    static QString entryTable(bool reduc);
    static QString sheetTable(bool reduc);
    static QString linkTable(bool reduc);

private:
    int m_analyse = -1;
};

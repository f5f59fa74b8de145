#pragma once

#include "ZylCell.h"
#include "ZylFicheKind.h"

#include <QString>
#include <QVector>

// Layout of a sheet management grid: rows 0 to 3 are headers, one data row
// per entry from row 4; column 0 holds the entry id, column 1 its name,
// column 2 its scenario-link count; each rate is a group of five band
// columns "0%" to "100%".
struct ZylGestionFichesLayout
{
    static constexpr int HeaderRows = 4;
    static constexpr int NameColumn = 1;
    static constexpr int LinkColumn = 2;
    static constexpr int BandCount = 5;

    struct Field
    {
        int column;
        bool band; // first column of a band group
    };
    struct Label
    {
        int row;
        int column;
        const char *text;
    };
    struct Span
    {
        int row;
        int column;
        int rows;
        int columns;
    };
    struct Summary
    {
        int row;
        int column;
        const char *colour;
    };

    bool reduc = true;
    int columnCount = 0;
    QVector<int> widths;
    QVector<Field> fields; // the columns of entry-grid cells 1.. in order
    QVector<int> dateColumns;
    int remarksColumn = 0;
    QVector<Label> labels;
    QVector<Span> spans;
    QVector<Summary> summaries;
    bool labelsSelectable = true; // header label cells selectable and enabled
    const ZylFicheKind *kind = nullptr;
    ZylGrid (*loadEntries)() = nullptr;
    bool (*saveEntry)(ZylGridRow &row, int position) = nullptr;

    int entryCells() const { return fields.size() + 1; }
    QVector<int> bandStarts() const;
    // First column of the band group holding a column, or -1.
    int bandStart(int column) const;
    bool isDateColumn(int column) const { return dateColumns.contains(column); }
    // Translated text of a header label.
    static QString translated(const char *text);

    static const ZylGestionFichesLayout &reducRisque();
    static const ZylGestionFichesLayout &paramSecu();
};

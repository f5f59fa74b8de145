#ifndef ZYLSCALETABLE_H
#define ZYLSCALETABLE_H

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylCell.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVector>

// Loads and saves of one scale table of an analysis as a table grid.
class ZylScaleTable
{
public:
    enum Kind { Integer, Text, DecimalText, Raw };

    struct Column
    {
        QString field;
        Kind kind;
    };

    // What a scale page reads and writes: the grid's columns (column 0 the
    // id) and the fields it writes, each from its grid column.
    struct Layout
    {
        QString table;
        QVector<Column> columns;
        QVector<Column> fields;
        QVector<int> gridColumns;
    };

    // One grid row per record of the analysis, in creation order.
    static ZylGrid load(const QString &table, const QVector<Column> &columns, int idAnalyse);
    // Updates, by the id of grid column 0, the given fields from the grid
    // columns (column i of `fields` from grid column gridColumns[i]). Only
    // rows of the current analysis are written; one transaction, false when
    // a statement fails. The modification date is stamped first.
    [[nodiscard]] static bool save(const QString &table, const ZylGrid &grid, const QVector<Column> &fields,
                     const QVector<int> &gridColumns);
    // The written fields of a page's rows, as held between its read and its save.
    static ZylBddRevisedRows heldRows(const Layout &layout);
    // As load, in one read, and the written fields of each row with its
    // revision into held (in place of what it held); ok false when the read
    // failed, and then nothing is held.
    static ZylGrid read(const Layout &layout, int idAnalyse, ZylBddRevisedRows &held, bool *ok);
    // Writes the fields of the rows held that changed since they were read,
    // in one transaction with the stamp; nothing changed writes nothing.
    // Another session's change of one of those rows since writes nothing,
    // unless keepMine (see ZylBddRevisedSave). Only rows of the analysis held.
    // The rows another session changed or deleted go into *clashed, when given.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveChanged(const Layout &layout, const ZylGrid &grid,
                                                                ZylBddRevisedRows &held, bool keepMine,
                                                                ZylBddRevisedSave::Conflicts *clashed = nullptr);
    [[nodiscard]] static bool insert(const QString &table, const QStringList &fields, const QVariantList &values, int idAnalyse);
    static QVariant convert(const QVariant &value, Kind kind);

private:
    static ZylGridRow gridRow(const QSqlQuery &query, int first, const QVector<Column> &columns, int row);
    static QVariantList fieldValues(const Layout &layout, const ZylGridRow &line);
};

#endif

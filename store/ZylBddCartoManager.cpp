/*
 * Stores the map of an analysis in four tables: cells, merged blocks, column sizes and row sizes.
 * A save replaces what is there: it deletes the analysis's old rows and inserts the given ones
 * with a prepared statement, inside a ZylBddGridTransaction. Reads take an analysis id and can
 * report failure through a flag; the overloads without an id use the current analysis. Statements,
 * bindings and reads rely on the column order of the same lists, so a change to a list must be
 * carried through to its bind and read indexes.
 */
#include "ZylBddCartoManager.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {

const QString kCells = QStringLiteral("zylbddcartocell");
const QString kSpans = QStringLiteral("zylbddcartospan");
const QString kHheaders = QStringLiteral("zylbddcartohheader");
const QString kVheaders = QStringLiteral("zylbddcartovheader");
// The four tables all have this column; the reads and deleteRows() filter on it to stay within one
// analysis.
const QString kAnalyseId = QStringLiteral("analyse_id");

// The place of a name here is its placeholder index in bindCell(). getCartoCells() drops the first
// name, so its indexes are one lower: "text" is bound at 3 and read at 2.
const QStringList &cellColumns()
{
    static const QStringList columns = {
        QStringLiteral("analyse_id"), QStringLiteral("row"), QStringLiteral("column"), QStringLiteral("text"),
        QStringLiteral("font"), QStringLiteral("textColor"), QStringLiteral("align"),
        QStringLiteral("borderLeft"), QStringLiteral("borderRight"), QStringLiteral("borderTop"),
        QStringLiteral("borderBottom"), QStringLiteral("borderAll"), QStringLiteral("borderWidth"),
        QStringLiteral("sousSysteme"), QStringLiteral("itemRisque"), QStringLiteral("situationRisque"),
        QStringLiteral("remarque"), QStringLiteral("fillColor")};
    return columns;
}

// Corner order shared by getCartoSpans() and writeSpans(). X is a column and Y a row. The analysis
// id is not listed: writeSpans() appends it, which puts it at index 4.
const QStringList &spanColumns()
{
    static const QStringList columns = {QStringLiteral("topLeftX"), QStringLiteral("topLeftY"),
                                        QStringLiteral("bottomRightX"), QStringLiteral("bottomRightY")};
    return columns;
}

// Binds the values of one cell row, positional, in the order of cellColumns().
void bindCell(QSqlQuery &query, int idAnalyse, int row, int column, const QString &text, const QString &font,
              const QString &color, int align, bool left, bool right, bool top, bool bottom, bool all,
              double width, const QString &n1, const QString &n2, const QString &n3, const QString &n4,
              const QString &fill)
{
    // The 18 values are all bound again for each cell, because a prepared QSqlQuery keeps earlier
    // bindings and a skipped one would repeat the previous cell's value.
    query.bindValue(0, idAnalyse);
    query.bindValue(1, row);
    query.bindValue(2, column);
    query.bindValue(3, text);
    query.bindValue(4, font);
    query.bindValue(5, color);
    query.bindValue(6, align);
    query.bindValue(7, left);
    query.bindValue(8, right);
    query.bindValue(9, top);
    query.bindValue(10, bottom);
    query.bindValue(11, all);
    query.bindValue(12, width);
    query.bindValue(13, n1);
    query.bindValue(14, n2);
    query.bindValue(15, n3);
    query.bindValue(16, n4);
    query.bindValue(17, fill);
}

// Height of the header rows whose names read upwards, "Fct/Ph/Ssyst111" whole.
const int kTurnedHeaderHeight = 120;

// What differs between the cells of a new map. Font, colour, alignment and borders are the same
// for all of them and are added when they are written.
struct DefaultCell
{
    int row;
    int column;
    QString text;
};

} // namespace

QString ZylBddCartoManager::defaultFontText()
{
    // What QFont("Arial", 9).toString() gives, written out so that the store needs
    // no GUI module; a grid test compares it with Qt's own text.
    return QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0");
}

QString ZylBddCartoManager::defaultTextColor()
{
    return QStringLiteral("#505050"); // (80, 80, 80)
}

// Writes a map of 15 rows by 13 columns to the current analysis: 120 cells in the inner area, 39
// in the header band and 36 in the danger band, 195 in all. It deletes nothing and opens no
// transaction, so it expects an analysis that has no map yet, and a caller that wants all or
// nothing must open the transaction itself.
bool ZylBddCartoManager::createDefaultCarto()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // With no current analysis there is nothing to fill, which counts as success here, while the
    // save methods return false in that case.
    if (idAnalyse < 0)
        return true;

    const QString empty = QStringLiteral("");
    QVector<DefaultCell> cells;
    // Hazardous-situation area first.
    for (int r = 3; r < 15; ++r)
        for (int c = 3; c < 13; ++c)
            cells.append({r, c, empty});

    // Header band, rows 0 to 2.
    const QString row0[13] = {tr("Titre"), empty, empty, tr("Fct/Ph/Ssyst 1"), empty, empty, empty,
                              tr("Fct/Ph/Ssyst 2"), empty, empty, empty, empty, empty};
    // "Fct/Ph/Ssyst13" stands twice because columns 5 and 6 of this row are merged by the block
    // {5, 1, 6, 1} below.
    const QString row1[13] = {QStringLiteral("p1 = 0"), QStringLiteral("p2 = 0"), QStringLiteral("p10 = 0"),
                              QStringLiteral("Fct/Ph/Ssyst11"), QStringLiteral("Fct/Ph/Ssyst12"),
                              QStringLiteral("Fct/Ph/Ssyst13"), QStringLiteral("Fct/Ph/Ssyst13"),
                              QStringLiteral("Fct/Ph/Ssyst21"), QStringLiteral("Fct/Ph/Ssyst22"),
                              QStringLiteral("Fct/Ph/Ssyst23"), QStringLiteral("Fct/Ph/Ssyst24"),
                              QStringLiteral("Fct/Ph/Ssyst25"), QStringLiteral("Fct/Ph/Ssyst26")};
    const QString row2[13] = {tr("DANGERS GENERIQUES"), tr("DANGERS SPECIFIQUES"),
                              tr("Evénements ou Eléments Dangereux"),
                              QStringLiteral("Fct/Ph/Ssyst111"), QStringLiteral("Fct/Ph/Ssyst121"),
                              QStringLiteral("Fct/Ph/Ssyst131"), QStringLiteral("Fct/Ph/Ssyst132"),
                              QStringLiteral("Fct/Ph/Ssyst211"), QStringLiteral("Fct/Ph/Ssyst221"),
                              QStringLiteral("Fct/Ph/Ssyst231"), QStringLiteral("Fct/Ph/Ssyst241"),
                              QStringLiteral("Fct/Ph/Ssyst251"), QStringLiteral("Fct/Ph/Ssyst261")};
    // Cells of the three header rows are added in turn, column by column. The order of insertion
    // does not matter, since getCartoCells() sorts by row and column.
    for (int c = 0; c < 13; ++c) {
        cells.append({0, c, row0[c]});
        cells.append({1, c, row1[c]});
        cells.append({2, c, row2[c]});
    }

    // Danger band, columns 0 to 2 of rows 3 to 14.
    const char *band[12][3] = {{"HS1", "DS1", "ED"},  {"", "DS2", "ED"},     {"", "DS3", "ED"},
                               {"", "DS4", "ED"},     {"HS2", "DS1", "ED1"}, {"HS2", "DS1", "ED2"},
                               {"HS2", "DS1", "ED3"}, {"HS2", "DS1", "ED4"}, {"HS2", "DS3", "ED1"},
                               {"HS2", "DS3", "ED2"}, {"HS2", "DS3", "ED1"}, {"HS2", "DS3", "ED2"}};
    // The band starts below the three header rows, hence r + 3: band[4], the first "HS2" line,
    // lands in row 7, where the second merged block of column 0 begins.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            cells.append({r + 3, c, QString::fromLatin1(band[r][c])});

    // Each block is left column, top row, right column, bottom row, with both ends included. {3,
    // 0, 6, 0} merges columns 3 to 6 of row 0 under "Fct/Ph/Ssyst 1", and {0, 7, 0, 14} merges the
    // eight "HS2" rows of column 0. Moving a default text means moving its block too.
    const QVector<ZylCartoSpanRect> spans = {{0, 0, 2, 0},  {3, 0, 6, 0},  {7, 0, 12, 0},
                                             {5, 1, 6, 1},  {0, 3, 0, 6},  {0, 7, 0, 14},
                                             {1, 7, 1, 10}, {1, 11, 1, 12}, {1, 13, 1, 14}};

    QSqlQuery insert(ZylBddSql::database());
    bool ok = insert.prepare(ZylBddSql::insertStatement(kCells, cellColumns()));
    const QString font = defaultFontText();
    const QString color = defaultTextColor();
    for (const DefaultCell &cell : cells) {
        bindCell(insert, idAnalyse, cell.row, cell.column, cell.text, font, color, 1, false, false, false, false,
                 false, 0.5, empty, empty, empty, empty, empty);
        // After a first failure the remaining cells are bound but no longer executed, and ok stays
        // false to the end.
        ok = ok && insert.exec();
    }
    ok = ok && writeSpans(idAnalyse, spans);

    // Only one dimension of these records is stored: the width of 100 for columns, the height of
    // 30 or 120 for rows. The other argument is ignored by writeSizes().
    QVector<ZylCartoHeaderSize> columns;
    for (int c = 0; c < 13; ++c)
        columns.append(ZylCartoHeaderSize(100, 30, c));
    // Rows 1 and 2 write their names upwards: they are as tall as the
    // longest default name needs, so that a new map reads whole.
    QVector<ZylCartoHeaderSize> rows;
    for (int r = 0; r < 15; ++r)
        rows.append(ZylCartoHeaderSize(30, r == 1 || r == 2 ? kTurnedHeaderHeight : 30, r));
    return ok && writeSizes(idAnalyse, kHheaders, columns, true) && writeSizes(idAnalyse, kVheaders, rows, false);
}

// Turns the flat, sorted result into lines, starting a new one whenever the row number changes. A
// row without stored cells gives no line, so the index of a line may differ from its row number:
// cells in rows 0, 0 and 2 give two lines, the second holding row 2. Use the row kept in the cell
// for its position.
ZylBddCartoManager::CartoGrid ZylBddCartoManager::getCartoCells(int idAnalyse, bool *ok)
{
    CartoGrid grid;
    QStringList columns = cellColumns();
    // The analysis id only filters, so it is not read back; value(0) is then the row and value(1)
    // the column.
    columns.removeFirst();
    bool done = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kCells, columns, {kAnalyseId}, {QStringLiteral("row"), QStringLiteral("column")}),
        {idAnalyse}, &done);
    // Set here for the early return, and again after the loop, since fetching can still fail once
    // the select has succeeded.
    if (ok)
        *ok = done;
    if (!done)
        return grid;

    QVector<ZylCartoCell> line;
    int lineRow = 0;
    while (query.next()) {
        ZylCartoCell cell;
        cell.setValue(QVariant(query.value(2).toString()));
        cell.setRow(query.value(0).toInt());
        cell.setColumn(query.value(1).toInt());
        cell.setFontText(query.value(3).toString());
        cell.setForegroundName(query.value(4).toString());
        cell.setAlignment(query.value(5).toInt());
        cell.setBorderLeft(query.value(6).toBool());
        cell.setBorderRight(query.value(7).toBool());
        cell.setBorderTop(query.value(8).toBool());
        cell.setBorderBottom(query.value(9).toBool());
        cell.setBorderAll(query.value(10).toBool());
        cell.setBorderWidth(static_cast<float>(query.value(11).toDouble()));
        cell.setSousSysteme(query.value(12).toString());
        cell.setItemRisque(query.value(13).toString());
        cell.setSituationRisque(query.value(14).toString());
        cell.setRemarque(query.value(15).toString());
        cell.setFillName(query.value(16).toString());

        // lineRow means nothing until a first cell is in the line, hence the test for an empty
        // line.
        if (!line.isEmpty() && cell.row() != lineRow) {
            grid.append(line);
            line.clear();
        }
        lineRow = cell.row();
        line.append(cell);
    }
    // No row change follows the last line, so it has to be added here.
    if (!line.isEmpty())
        grid.append(line);
    // next() returns false at the end of the rows and on an error alike, so the loop alone cannot
    // tell a whole map from a cut one. On failure the grid returned may be partial, and the caller
    // must look at the flag.
    done = ZylBddSql::fetched(query);
    if (ok)
        *ok = done;
    return grid;
}

// Serves both header tables. Records come sorted by id, not by position, so the place of a size is
// the position it carries, not its index in the vector.
QVector<ZylCartoHeaderSize> ZylBddCartoManager::readSizes(int idAnalyse, const QString &table, bool *ok)
{
    QVector<ZylCartoHeaderSize> sizes;
    bool done = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(table, {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position")},
                                   {kAnalyseId}, {QStringLiteral("id")}),
        {idAnalyse}, &done);
    // When the select failed, done keeps the loop from running and stays false for the final
    // result.
    while (done && query.next())
        sizes.append(ZylCartoHeaderSize(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()));
    done = done && ZylBddSql::fetched(query);
    if (ok)
        *ok = done;
    return sizes;
}

QVector<ZylCartoHeaderSize> ZylBddCartoManager::getCartoHheaders(int idAnalyse, bool *ok)
{
    return readSizes(idAnalyse, kHheaders, ok);
}

QVector<ZylCartoHeaderSize> ZylBddCartoManager::getCartoVheaders(int idAnalyse, bool *ok)
{
    return readSizes(idAnalyse, kVheaders, ok);
}

// Reads the merged blocks in id order. A block with a corner outside the map range is left out
// without making the read fail, so the result can be shorter than the table while the flag is
// true.
QVector<ZylCartoSpanRect> ZylBddCartoManager::getCartoSpans(int idAnalyse, bool *ok)
{
    QVector<ZylCartoSpanRect> spans;
    bool done = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kSpans, spanColumns(), {kAnalyseId}, {QStringLiteral("id")}), {idAnalyse}, &done);
    while (done && query.next()) {
        // Read whole: a 64-bit corner cut to int would draw another block.
        qint64 corners[4];
        bool inMap = true;
        for (int i = 0; i < 4; ++i) {
            corners[i] = query.value(i).toLongLong();
            inMap = inMap && ZylCartoExtent::isLine(corners[i]);
        }
        // The casts to int come only after all four corners have passed the check.
        if (inMap)
            spans.append(ZylCartoSpanRect(int(corners[0]), int(corners[1]), int(corners[2]), int(corners[3])));
    }
    done = done && ZylBddSql::fetched(query);
    if (ok)
        *ok = done;
    return spans;
}

// This overload and the three after it pass no flag, so a failed read can look like an empty or
// shorter map. Where the difference matters, call the version with an id and a flag.
ZylBddCartoManager::CartoGrid ZylBddCartoManager::getCartoCells()
{
    return getCartoCells(ZylBddSql::currentAnalyseId());
}

QVector<ZylCartoHeaderSize> ZylBddCartoManager::getCartoHheaders()
{
    return getCartoHheaders(ZylBddSql::currentAnalyseId());
}

QVector<ZylCartoHeaderSize> ZylBddCartoManager::getCartoVheaders()
{
    return getCartoVheaders(ZylBddSql::currentAnalyseId());
}

QVector<ZylCartoSpanRect> ZylBddCartoManager::getCartoSpans()
{
    return getCartoSpans(ZylBddSql::currentAnalyseId());
}

// Gives 0 without a current analysis and -1 when the query fails, so test for a negative result
// before using it as a count.
int ZylBddCartoManager::countCartoVheaders()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return 0;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                            .arg(ZylBddSql::table(kVheaders), ZylBddSql::name(kAnalyseId)),
                                        {idAnalyse}, &ok);
    if (!ok || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Clears one of the four tables for one analysis. The table name is put into the text because SQL
// cannot bind an identifier; the id is bound. A negative id is refused before any statement runs.
bool ZylBddCartoManager::deleteRows(int idAnalyse, const QString &table)
{
    if (idAnalyse < 0)
        return false;
    return ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(ZylBddSql::table(table),
                                                                          ZylBddSql::name(kAnalyseId)),
                          {idAnalyse});
}

// This and the three deletions below act on the current analysis, open no transaction and do not
// call stampAnalyse().
bool ZylBddCartoManager::deleteCartoCells()
{
    return deleteRows(ZylBddSql::currentAnalyseId(), kCells);
}

bool ZylBddCartoManager::deleteCartoHheaders()
{
    return deleteRows(ZylBddSql::currentAnalyseId(), kHheaders);
}

bool ZylBddCartoManager::deleteCartoSpans()
{
    return deleteRows(ZylBddSql::currentAnalyseId(), kSpans);
}

bool ZylBddCartoManager::deleteCartoVheaders()
{
    return deleteRows(ZylBddSql::currentAnalyseId(), kVheaders);
}

// Replaces all cells of the analysis. Unlike writeSizes() and writeSpans(), it does its own
// deletion. A failed insert returns at once with the old cells already deleted, so it must run
// inside a transaction that can bring them back. The stored position comes from each cell's own
// row and column, not from its place in the grid.
bool ZylBddCartoManager::writeCells(int idAnalyse, const CartoGrid &cells)
{
    if (!deleteRows(idAnalyse, kCells))
        return false;
    QSqlQuery insert(ZylBddSql::database());
    if (!insert.prepare(ZylBddSql::insertStatement(kCells, cellColumns())))
        return false;
    for (const QVector<ZylCartoCell> &line : cells) {
        for (const ZylCartoCell &cell : line) {
            // A null value stays NULL in the nullable text column.
            const QString text = cell.value().isValid() ? ZylBddSql::text(cell.value()) : QString();
            bindCell(insert, idAnalyse, cell.row(), cell.column(), text, ZylBddSql::text(cell.fontText()),
                     ZylBddSql::text(cell.foregroundName()), cell.alignment(), cell.borderLeft(), cell.borderRight(),
                     cell.borderTop(), cell.borderBottom(), cell.borderAll(), double(cell.borderWidth()),
                     ZylBddSql::text(cell.sousSysteme()), ZylBddSql::text(cell.itemRisque()),
                     ZylBddSql::text(cell.situationRisque()), ZylBddSql::text(cell.remarque()),
                     ZylBddSql::text(cell.fillName()));
            if (!insert.exec())
                return false;
        }
    }
    return true;
}

// Only inserts: a caller replacing sizes must run deleteRows() first, or the old records stay
// beside the new ones. With widths true, a record of 100 by 30 is stored as 100 in both columns;
// with widths false, as 30 in both.
bool ZylBddCartoManager::writeSizes(int idAnalyse, const QString &table, const QVector<ZylCartoHeaderSize> &sizes,
                                    bool widths)
{
    QSqlQuery insert(ZylBddSql::database());
    if (!insert.prepare(ZylBddSql::insertStatement(
            table, {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position"), kAnalyseId})))
        return false;
    for (const ZylCartoHeaderSize &size : sizes) {
        // Only the meaningful dimension is taken from the record; the other
        // column is NOT NULL and gets the same value.
        const int value = widths ? size.width() : size.height();
        insert.bindValue(0, value);
        insert.bindValue(1, value);
        insert.bindValue(2, size.position());
        insert.bindValue(3, idAnalyse);
        if (!insert.exec())
            return false;
    }
    return true;
}

// Only inserts, as writeSizes() does. Corners are written as given, with no range check here;
// getCartoSpans() does that check when reading.
bool ZylBddCartoManager::writeSpans(int idAnalyse, const QVector<ZylCartoSpanRect> &spans)
{
    QSqlQuery insert(ZylBddSql::database());
    QStringList columns = spanColumns();
    columns << kAnalyseId;
    if (!insert.prepare(ZylBddSql::insertStatement(kSpans, columns)))
        return false;
    for (const ZylCartoSpanRect &span : spans) {
        insert.bindValue(0, span.topLeftX());
        insert.bindValue(1, span.topLeftY());
        insert.bindValue(2, span.bottomRightX());
        insert.bindValue(3, span.bottomRightY());
        insert.bindValue(4, idAnalyse);
        if (!insert.exec())
            return false;
    }
    return true;
}

// The && sets the order: stampAnalyse() comes first, and if it fails the cells are not touched.
// The other three saves do not stamp, so saving only sizes or blocks does not go through
// stampAnalyse().
bool ZylBddCartoManager::saveCartoCells(const CartoGrid &cells)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    // The argument is evaluated after the transaction object exists, so the writes run within it,
    // and finish() receives their combined result.
    return transaction.finish(ZylBddSql::stampAnalyse(idAnalyse) && writeCells(idAnalyse, cells));
}

// Deletion and insertion share one transaction, as in the two saves below, so that a failed insert
// does not cost the old sizes. An empty vector simply leaves the analysis without any.
bool ZylBddCartoManager::saveCartoHheaders(const QVector<ZylCartoHeaderSize> &sizes)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    return transaction.finish(deleteRows(idAnalyse, kHheaders) && writeSizes(idAnalyse, kHheaders, sizes, true));
}

bool ZylBddCartoManager::saveCartoVheaders(const QVector<ZylCartoHeaderSize> &sizes)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    return transaction.finish(deleteRows(idAnalyse, kVheaders) && writeSizes(idAnalyse, kVheaders, sizes, false));
}

bool ZylBddCartoManager::saveCartoSpans(const QVector<ZylCartoSpanRect> &spans)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    return transaction.finish(deleteRows(idAnalyse, kSpans) && writeSpans(idAnalyse, spans));
}

// Saves the four parts as a whole. The called methods open their own ZylBddGridTransaction inside
// this one, so the method depends on that class accepting nesting. The first part to fail stops
// the rest, and the outer finish() is given false. Cells go first, which also puts the stamp ahead
// of the other writes.
bool ZylBddCartoManager::saveCarto(const CartoGrid &cells, const QVector<ZylCartoHeaderSize> &hheaders,
                                   const QVector<ZylCartoHeaderSize> &vheaders,
                                   const QVector<ZylCartoSpanRect> &spans)
{
    if (ZylBddSql::currentAnalyseId() < 0)
        return false;
    ZylBddGridTransaction transaction;
    const bool ok = saveCartoCells(cells) && saveCartoHheaders(hheaders) && saveCartoVheaders(vheaders)
                    && saveCartoSpans(spans);
    return transaction.finish(ok);
}

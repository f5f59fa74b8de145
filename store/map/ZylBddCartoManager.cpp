/*
 * Stores and reads the four parts of a map: its cells, column sizes, row sizes and merged blocks.
 * A save compares the wanted rows with the stored ones and writes the differences alone, inside
 * one transaction opened by saveParts; the first difference found stamps the analysis, and that
 * revision goes on the rows written. Cells are matched by place, sizes and blocks by their rank in
 * id order. The readers rebuild the same structures and report through ok whether the rows were
 * fetched to the end. The column lists at the top fix the value order that the readers, writers
 * and comparisons share.
 */
#include "ZylBddCartoManager.h"

#include <climits>

#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMapBatch.h"
#include "ZylBddSql.h"
#include "ZylPlaceKey.h"

#include <QHash>
#include <QSqlQuery>

namespace {

const QString kCells = QStringLiteral("zylbddcartocell");
const QString kSpans = QStringLiteral("zylbddcartospan");
const QString kHheaders = QStringLiteral("zylbddcartohheader");
const QString kVheaders = QStringLiteral("zylbddcartovheader");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kRevision = QStringLiteral("revision");

// The order is a contract: cellValues() and the default map fill their rows by it, cellKind()
// switches on its indexes, and getCartoCells() reads by the same positions less one. A column
// added in the middle shifts them all.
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

// X is a column and Y a row, and both corners belong to the block: (0, 3) to (0, 6) covers rows 3
// to 6 of column 0.
const QStringList &spanColumns()
{
    static const QStringList columns = {QStringLiteral("topLeftX"), QStringLiteral("topLeftY"),
                                        QStringLiteral("bottomRightX"), QStringLiteral("bottomRightY")};
    return columns;
}

const QStringList &sizeColumns()
{
    static const QStringList columns = {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position")};
    return columns;
}

// The values of one cell row as stored, in the order of cellColumns().
QVariantList cellValues(int idAnalyse, const ZylCartoCell &cell)
{
    // A null value stays NULL in the nullable text column.
    const QVariant text = cell.value().isValid() ? QVariant(ZylBddSql::text(cell.value())) : QVariant(QString());
    return {idAnalyse,
            cell.row(),
            cell.column(),
            text,
            ZylBddSql::text(cell.fontText()),
            ZylBddSql::text(cell.foregroundName()),
            cell.alignment(),
            cell.borderLeft(),
            cell.borderRight(),
            cell.borderTop(),
            cell.borderBottom(),
            cell.borderAll(),
            double(cell.borderWidth()),
            ZylBddSql::text(cell.sousSysteme()),
            ZylBddSql::text(cell.itemRisque()),
            ZylBddSql::text(cell.situationRisque()),
            ZylBddSql::text(cell.remarque()),
            ZylBddSql::text(cell.fillName())};
}

// How a stored value is compared with a wanted one, since drivers may return a flag or a real in
// another type than the one bound.
enum class Kind { Integer, Text, Flag, Real };

// The index is that of cellColumns(): 3 to 5 and 13 to 17 are texts, 7 to 11 the border flags, 12
// the border width. The default takes in row, column and align.
Kind cellKind(int column)
{
    switch (column) {
    case 3: case 4: case 5: case 13: case 14: case 15: case 16: case 17:
        return Kind::Text;
    case 7: case 8: case 9: case 10: case 11:
        return Kind::Flag;
    case 12:
        return Kind::Real;
    default:
        return Kind::Integer;
    }
}

// Whether a stored value reads as the value a write would store: NULL and
// the empty text differ, the border width is kept as a float.
bool sameValue(Kind kind, const QVariant &stored, const QVariant &wanted)
{
    // A NULL in a flag, number or width column matches nothing, so such a row is rewritten with a
    // real value even where NULL would convert to the wanted 0 or false.
    if (stored.isNull())
        return kind == Kind::Text && wanted.isNull();
    bool ok = false;
    switch (kind) {
    case Kind::Text:
        return !wanted.isNull() && stored.toString() == wanted.toString();
    case Kind::Flag:
        return stored.toBool() == wanted.toBool();
    case Kind::Real:
        return float(stored.toDouble(&ok)) == float(wanted.toDouble()) && ok;
    case Kind::Integer:
        break;
    }
    // A stored value that does not convert to a number counts as different, even when the failed
    // conversion gives the wanted 0.
    return stored.toLongLong(&ok) == wanted.toLongLong() && ok;
}

// A stored cell row (its id, then the columns after analyse_id) against the wanted values.
bool sameStoredCell(const QSqlQuery &stored, const QVariantList &wanted)
{
    // Index 0 is skipped: it holds the row's id on the stored side and the analysis on the wanted
    // side. From 1 on, both sides follow cellColumns().
    for (int c = 1; c < wanted.size(); ++c)
        if (!sameValue(cellKind(c), stored.value(c), wanted.at(c)))
            return false;
    return true;
}

// A stored size or span row (its id, then its integer columns).
bool sameLine(const QSqlQuery &stored, const QVector<qint64> &wanted)
{
    // The wanted values have no id, so value c is compared with stored column c + 1.
    for (int c = 0; c < wanted.size(); ++c)
        if (!sameValue(Kind::Integer, stored.value(c + 1), wanted.at(c)))
            return false;
    return true;
}

// Height of the header rows whose names read upwards, "Fct/Ph/Ssyst111" whole.
const int kTurnedHeaderHeight = 120;

// A cell of the default map before the font, colour and borders they all share are added.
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

// Fills the current analysis with a starting map of 15 rows by 13 columns. Having no current
// analysis is not an error: nothing is written and true is returned. The rows are inserted without
// looking for a map already there, and this function neither stamps the analysis nor gives the
// rows a revision.
bool ZylBddCartoManager::createDefaultCarto()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;

    const QString empty = QStringLiteral("");
    // Three areas make up the grid without overlap: 12 x 10 cells here, 3 x 13 in the header band
    // and 12 x 3 in the danger band, 195 in all, which is 15 x 13.
    QVector<DefaultCell> cells;
    // Hazardous-situation area first.
    for (int r = 3; r < 15; ++r)
        for (int c = 3; c < 13; ++c)
            cells.append({r, c, empty});

    // Header band, rows 0 to 2.
    const QString row0[13] = {tr("Titre"), empty, empty, tr("Fct/Ph/Ssyst 1"), empty, empty, empty,
                              tr("Fct/Ph/Ssyst 2"), empty, empty, empty, empty, empty};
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
    // Entry r of the band goes to row r + 3, below the header: band[4], the first of the HS2
    // lines, lands in row 7, where the block from row 7 to 14 of column 0 starts.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            cells.append({r + 3, c, QString::fromLatin1(band[r][c])});

    // Corners are given as column, row, column, row: {3, 0, 6, 0} joins columns 3 to 6 of row 0.
    // The cells a block covers are still stored one by one, so their texts must agree with the
    // block by hand when either table changes.
    const QVector<ZylCartoSpanRect> spans = {{0, 0, 2, 0},  {3, 0, 6, 0},  {7, 0, 12, 0},
                                             {5, 1, 6, 1},  {0, 3, 0, 6},  {0, 7, 0, 14},
                                             {1, 7, 1, 10}, {1, 11, 1, 12}, {1, 13, 1, 14}};

    const QString font = defaultFontText();
    const QString color = defaultTextColor();
    // Each row has 18 values in the order of cellColumns(): place and text, font and colour,
    // alignment 1, five borders off, a border width of 0.5, then five texts.
    QVector<QVariantList> rows;
    for (const DefaultCell &cell : cells)
        rows.append({idAnalyse, cell.row, cell.column, cell.text, font, color, 1, false, false, false, false, false,
                     0.5, empty, empty, empty, empty, empty});
    // The analysis comes last here, unlike in the cell rows, because its column is appended after
    // spanColumns() in the insert below.
    QVector<QVariantList> corners;
    for (const ZylCartoSpanRect &span : spans)
        corners.append({span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY(), idAnalyse});

    // The size is written to both width and height, as writeSizes() does. 100 for a column, and 30
    // for an ordinary row below, are also the sizes ZylBddCartoLines gives a line without a
    // record.
    QVector<QVariantList> columns;
    for (int c = 0; c < 13; ++c)
        columns.append({100, 100, c, idAnalyse});
    // Rows 1 and 2 write their names upwards: they are as tall as the
    // longest default name needs, so that a new map reads whole.
    QVector<QVariantList> rowSizes;
    for (int r = 0; r < 15; ++r) {
        const int height = r == 1 || r == 2 ? kTurnedHeaderHeight : 30;
        rowSizes.append({height, height, r, idAnalyse});
    }
    const QStringList sizes = QStringList(sizeColumns()) << kAnalyseId;
    // The inserts are chained: the first that fails stops the rest and makes the result false.
    return ZylBddMapBatch::insert(kCells, cellColumns(), rows)
           && ZylBddMapBatch::insert(kSpans, QStringList(spanColumns()) << kAnalyseId, corners)
           && ZylBddMapBatch::insert(kHheaders, sizes, columns) && ZylBddMapBatch::insert(kVheaders, sizes, rowSizes);
}

// Gives one inner vector per stored row that has cells, so an index in the grid is not a row
// number: with cells in rows 0 and 2, the second vector is row 2. The cells carry their own row
// and column for that reason. When fetching breaks off, the cells read so far are returned with ok
// false, so a caller must look at ok before using the grid.
ZylBddCartoManager::CartoGrid ZylBddCartoManager::getCartoCells(int idAnalyse, bool *ok, const QString &lock)
{
    CartoGrid grid;
    QStringList columns = cellColumns();
    // Without analyse_id each index is one less than in cellColumns(): text is 3 there and 2 here.
    // That leaves 17 columns at 0 to 16, then the revision at 17 and the id at 18.
    columns.removeFirst();
    columns << kRevision << QStringLiteral("id");
    bool done = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kCells, columns, {kAnalyseId}, {QStringLiteral("row"), QStringLiteral("column")})
            + lock,
        {idAnalyse}, &done);
    if (ok)
        *ok = done;
    if (!done)
        return grid;

    // Rows are split on a change of row number, which works because the query sorts by row, then
    // column; in another order one row would be cut into several vectors.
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
        cell.setRevision(query.value(17).toLongLong());
        cell.setId(query.value(18).toLongLong());

        // The test for an empty line matters for the first cell: lineRow starts at 0, so a map
        // beginning at row 3 would otherwise open with an empty vector.
        if (!line.isEmpty() && cell.row() != lineRow) {
            grid.append(line);
            line.clear();
        }
        lineRow = cell.row();
        line.append(cell);
    }
    // The last row has no following cell to push it into the grid.
    if (!line.isEmpty())
        grid.append(line);
    // next() returns false at the end and on an error alike; this tells the two apart, so that a
    // cut read does not pass for a smaller map.
    done = ZylBddSql::fetched(query);
    if (ok)
        *ok = done;
    return grid;
}

// Reads the size records of either axis, as the table given decides. Lines without a record are
// not made up here: the result can be shorter than the map.
QVector<ZylCartoHeaderSize> ZylBddCartoManager::readSizes(int idAnalyse, const QString &table, bool *ok)
{
    QVector<ZylCartoHeaderSize> sizes;
    bool done = false;
    // In line order: a line inserted before others has a larger id.
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(table, QStringList(sizeColumns()) << kRevision << QStringLiteral("id"), {kAnalyseId},
                                   {QStringLiteral("position"), QStringLiteral("id")}),
        {idAnalyse}, &done);
    while (done && query.next()) {
        ZylCartoHeaderSize size(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt());
        size.setRevision(query.value(3).toLongLong());
        size.setId(query.value(4).toLongLong());
        sizes.append(size);
    }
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

// Gives the blocks in id order, the order in which writeLines() matches them, so that saving an
// unchanged list finds no difference. A block with a corner outside the largest map is left out,
// which does not make the read fail.
QVector<ZylCartoSpanRect> ZylBddCartoManager::getCartoSpans(int idAnalyse, bool *ok)
{
    QVector<ZylCartoSpanRect> spans;
    bool done = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kSpans, QStringList(spanColumns()) << kRevision, {kAnalyseId}, {QStringLiteral("id")}),
        {idAnalyse}, &done);
    while (done && query.next()) {
        // Read whole: a 64-bit corner cut to int would draw another block.
        qint64 corners[4];
        bool inMap = true;
        // For instance a stored 4294967297 is 2^32 + 1 and would become 1 as an int, a
        // valid-looking column; tested as 64 bits it is refused.
        for (int i = 0; i < 4; ++i) {
            corners[i] = query.value(i).toLongLong();
            inMap = inMap && ZylCartoExtent::isLine(corners[i]);
        }
        if (inMap) {
            ZylCartoSpanRect span{int(corners[0]), int(corners[1]), int(corners[2]), int(corners[3])};
            span.setRevision(query.value(4).toLongLong());
            spans.append(span);
        }
    }
    done = done && ZylBddSql::fetched(query);
    if (ok)
        *ok = done;
    return spans;
}

// The readers without arguments take the current analysis and pass no ok, so a caller that must
// tell a failed read from an empty map needs the other overloads.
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

// 0 means no current analysis or no record, -1 a failed query; a caller testing for an empty map
// must not take -1 for a count.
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

// Removes one part of an analysis with a single statement. A negative analysis is a failure here,
// whereas createDefaultCarto() accepts it. The analysis is not stamped by this path.
bool ZylBddCartoManager::deleteRows(int idAnalyse, const QString &table)
{
    if (idAnalyse < 0)
        return false;
    return ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(ZylBddSql::table(table),
                                                                          ZylBddSql::name(kAnalyseId)),
                          {idAnalyse});
}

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

// Only the cells that differ from the stored ones are written: a changed
// cell is deleted and inserted anew, a cell gone is deleted. Cells are
// matched by (row, column); a stored duplicate of a cell is deleted.
bool ZylBddCartoManager::writeCells(int idAnalyse, const CartoGrid &cells, const Stamp &stamp)
{
    // The wanted cells are flattened so that one index serves this list and the flags below,
    // whatever the shape of the grid.
    QVector<QVariantList> wanted;
    QHash<ZylPlaceKey, int> byPlace; // one wanted cell of each place, the last given
    for (const QVector<ZylCartoCell> &line : cells) {
        for (const ZylCartoCell &cell : line) {
            byPlace.insert(ZylPlaceKey(cell.row(), cell.column()), wanted.size());
            wanted.append(cellValues(idAnalyse, cell));
        }
    }
    // Each place once: another cell given for the same place is always inserted.
    QVector<bool> kept(wanted.size(), false);
    // If place (2, 5) is given at indexes 4 and 9, byPlace holds 9 and that one alone can match a
    // stored row; 4 is never marked kept, so it is inserted on each save.
    QVector<bool> matchable(wanted.size(), false);
    for (int index : qAsConst(byPlace))
        matchable[index] = true;

    // The id takes the place of analyse_id, which keeps the other columns at the indexes
    // sameStoredCell() expects.
    QStringList columns = cellColumns();
    columns.replace(0, QStringLiteral("id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kCells, columns, {kAnalyseId}), {idAnalyse}, &ok);
    QVector<qint64> gone;
    while (ok && query.next()) {
        // The stored place is looked up as 64-bit numbers, so a value too large for an int is not
        // first cut down to the place of a wanted cell.
        const int index = byPlace.value(ZylPlaceKey(query.value(1).toLongLong(), query.value(2).toLongLong()), -1);
        // The kept flag makes the match one to one: a second stored row for the place goes to gone
        // even when its values are identical.
        if (index >= 0 && matchable.at(index) && !kept.at(index) && sameStoredCell(query, wanted.at(index)))
            kept[index] = true;
        else
            gone.append(query.value(0).toLongLong());
    }
    if (!ok || !ZylBddSql::fetched(query))
        return false;
    QVector<QVariantList> added;
    for (int i = 0; i < wanted.size(); ++i)
        if (!kept.at(i))
            added.append(wanted.at(i));
    // Leaving before the stamp means that saving an unchanged part does not move the analysis to a
    // new revision.
    if (gone.isEmpty() && added.isEmpty())
        return true;
    qint64 revision = 0;
    if (!stamp(&revision))
        return false;
    // The revision is the last value because its column is appended last in the insert below.
    for (QVariantList &row : added)
        row << revision;
    // The removal goes first, so that a changed cell's old row and its replacement are not stored
    // side by side for the same place.
    return ZylBddMapBatch::remove(kCells, gone)
           && ZylBddMapBatch::insert(kCells, QStringList(cellColumns()) << kRevision, added);
}

// The stored lines of a table read in id order, the order its readers give.
bool ZylBddCartoManager::writeLines(int idAnalyse, const QString &table, const QStringList &columns,
                                    const QVector<QVector<qint64>> &wanted, const Stamp &stamp)
{
    QStringList selected = columns;
    selected.prepend(QStringLiteral("id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(table, selected, {kAnalyseId}, {QStringLiteral("id")}),
                                        {idAnalyse}, &ok);
    QVector<qint64> changedIds;
    QVector<QVector<qint64>> changedValues;
    QVector<qint64> gone;
    // Counts the stored rows passed, and after the loop tells where the wanted values without a
    // stored row begin.
    int index = 0;
    while (ok && query.next()) {
        const qint64 id = query.value(0).toLongLong();
        if (index >= wanted.size()) {
            gone.append(id);
        } else if (!sameLine(query, wanted.at(index))) {
            changedIds.append(id);
            changedValues.append(wanted.at(index));
        }
        ++index;
    }
    if (!ok || !ZylBddSql::fetched(query))
        return false;
    // Lines beyond the stored ones go after them, in order: new ids are larger.
    if (gone.isEmpty() && changedIds.isEmpty() && index >= wanted.size())
        return true;
    qint64 revision = 0;
    if (!stamp(&revision))
        return false;
    // Appended after the comparison, which would otherwise have seen the revision as one more
    // column to match.
    for (QVector<qint64> &values : changedValues)
        values << revision;
    // With 3 rows stored and 5 wanted, index is 3 and values 3 and 4 are inserted; with more
    // stored than wanted the loop does nothing.
    QVector<QVariantList> added;
    for (int i = index; i < wanted.size(); ++i) {
        QVariantList row;
        for (qint64 value : wanted.at(i))
            row << value;
        added.append(row << idAnalyse << revision);
    }
    // Removal and insertion exclude each other here, since one needs more stored rows than wanted
    // and the other fewer; updates can go with either.
    return ZylBddMapBatch::remove(table, gone)
           && ZylBddMapBatch::updateIntegers(table, QStringList(columns) << kRevision, changedIds, changedValues)
           && ZylBddMapBatch::insert(table, QStringList(columns) << kAnalyseId << kRevision, added);
}

// The flag widths must agree with the table: true for the column sizes, false for the row sizes.
// It picks the dimension to trust.
bool ZylBddCartoManager::writeSizes(int idAnalyse, const QString &table, const QVector<ZylCartoHeaderSize> &sizes,
                                    bool widths, const Stamp &stamp)
{
    QVector<QVector<qint64>> wanted;
    wanted.reserve(sizes.size());
    for (const ZylCartoHeaderSize &size : sizes) {
        // Only the meaningful dimension is taken from the record; the other
        // column is NOT NULL and gets the same value.
        const qint64 value = widths ? size.width() : size.height();
        // A row 30 high at position 4 becomes 30, 30, 4, so either column gives the size when read
        // back.
        wanted.append({value, value, size.position()});
    }
    return writeLines(idAnalyse, table, sizeColumns(), wanted, stamp);
}

// The order of the list is part of what is stored: the same blocks in another order count as
// changes, because rows are compared rank by rank.
bool ZylBddCartoManager::writeSpans(int idAnalyse, const QVector<ZylCartoSpanRect> &spans, const Stamp &stamp)
{
    QVector<QVector<qint64>> wanted;
    wanted.reserve(spans.size());
    for (const ZylCartoSpanRect &span : spans)
        wanted.append({span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY()});
    return writeLines(idAnalyse, kSpans, spanColumns(), wanted, stamp);
}

// The analysis is stamped once, when the first row is written: its new
// revision is that of every row the save writes.
bool ZylBddCartoManager::saveParts(const std::function<bool(int idAnalyse, const Stamp &stamp)> &write)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    // -1 means not stamped yet; once set, later calls hand out the same revision without touching
    // the store.
    qint64 stamped = -1;
    const Stamp stamp = [&](qint64 *revision) {
        // Called by a writer that has found a difference and before its first write. After a
        // failure the value is put back to -1, so that a number left by a failed stamp is not
        // handed out as a revision.
        if (stamped < 0 && !ZylBddAnalyseStamp::stamp(idAnalyse, &stamped)) {
            stamped = -1;
            return false;
        }
        *revision = stamped;
        return true;
    };
    // The writer runs first and its result goes to finish(), so the value returned covers both the
    // writes and the end of the transaction.
    return transaction.finish(write(idAnalyse, stamp));
}

// This and the three savers below each write one part in a transaction of its own; a save of
// several parts that must stand or fall together goes through saveCarto().
bool ZylBddCartoManager::saveCartoCells(const CartoGrid &cells)
{
    return saveParts([&](int idAnalyse, const Stamp &stamp) { return writeCells(idAnalyse, cells, stamp); });
}

bool ZylBddCartoManager::saveCartoHheaders(const QVector<ZylCartoHeaderSize> &sizes)
{
    return saveParts(
        [&](int idAnalyse, const Stamp &stamp) { return writeSizes(idAnalyse, kHheaders, sizes, true, stamp); });
}

bool ZylBddCartoManager::saveCartoVheaders(const QVector<ZylCartoHeaderSize> &sizes)
{
    return saveParts(
        [&](int idAnalyse, const Stamp &stamp) { return writeSizes(idAnalyse, kVheaders, sizes, false, stamp); });
}

bool ZylBddCartoManager::saveCartoSpans(const QVector<ZylCartoSpanRect> &spans)
{
    return saveParts([&](int idAnalyse, const Stamp &stamp) { return writeSpans(idAnalyse, spans, stamp); });
}

// The four parts share one transaction and one stamp, so rows changed in different tables carry
// the same revision. The first part that fails keeps the following ones from being written.
bool ZylBddCartoManager::saveCarto(const CartoGrid &cells, const QVector<ZylCartoHeaderSize> &hheaders,
                                   const QVector<ZylCartoHeaderSize> &vheaders,
                                   const QVector<ZylCartoSpanRect> &spans)
{
    return saveParts([&](int idAnalyse, const Stamp &stamp) {
        return writeCells(idAnalyse, cells, stamp) && writeSizes(idAnalyse, kHheaders, hheaders, true, stamp)
               && writeSizes(idAnalyse, kVheaders, vheaders, false, stamp) && writeSpans(idAnalyse, spans, stamp);
    });
}

// Gives the bounds from the places the cells carry, not from the shape of the grid: cells at (0,
// 6) and (4, 1) alone give 5 rows and 7 columns. An empty grid gives 0 and 0.
void ZylBddCartoManager::extent(const CartoGrid &cells, int *rows, int *columns)
{
    *rows = 0;
    *columns = 0;
    // A stored place may be any int: one past the last is kept within an int,
    // and a map that large is then refused by its reader.
    const auto past = [](int place) { return int(qMin<qint64>(qint64(place) + 1, INT_MAX)); };
    // Each cell is looked at, since rows may differ in length and the widest one can be anywhere.
    for (const QVector<ZylCartoCell> &line : cells) {
        for (const ZylCartoCell &cell : line) {
            *rows = qMax(*rows, past(cell.row()));
            *columns = qMax(*columns, past(cell.column()));
        }
    }
}

// The leading :: reaches the function at the top of this file; without it the member would call
// itself endlessly. The same holds for cellValues() below.
const QStringList &ZylBddCartoManager::cellColumns()
{
    return ::cellColumns();
}

QVariantList ZylBddCartoManager::cellValues(int idAnalyse, const ZylCartoCell &cell)
{
    return ::cellValues(idAnalyse, cell);
}

// As the stored values compare (sameValue): a null value only matches a
// null one, other texts are stored non-null, the border width as a float.
bool ZylBddCartoManager::sameCell(const ZylCartoCell &stored, const ZylCartoCell &wanted)
{
    // Validity is compared before the text, because an invalid value also converts to an empty
    // text and would otherwise equal a cell that holds one.
    const QVariant &before = stored.value();
    const QVariant &after = wanted.value();
    if (before.isValid() != after.isValid() || (before.isValid() && before.toString() != after.toString()))
        return false;
    return stored.fontText() == wanted.fontText() && stored.foregroundName() == wanted.foregroundName()
           && stored.alignment() == wanted.alignment() && stored.borderLeft() == wanted.borderLeft()
           && stored.borderRight() == wanted.borderRight() && stored.borderTop() == wanted.borderTop()
           && stored.borderBottom() == wanted.borderBottom() && stored.borderAll() == wanted.borderAll()
           && stored.borderWidth() == wanted.borderWidth() && stored.sousSysteme() == wanted.sousSysteme()
           && stored.itemRisque() == wanted.itemRisque() && stored.situationRisque() == wanted.situationRisque()
           && stored.remarque() == wanted.remarque() && stored.fillName() == wanted.fillName();
}

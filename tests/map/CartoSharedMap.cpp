/*
 * Turns cells into comparable strings and keeps, edits and compares whole map states made of them.
 * A content string has four parts, text, remark, other notes and format, cut by one separator;
 * contentOf() builds it, and the with... functions cut it, replace a part and join it again. All
 * of them count on the same order of parts and of format fields. Grid items go through recordOf()
 * first, so that stored and shown cells end up in the same form. The state's own methods translate
 * between line numbers and places, and differencesFrom() reports on two states.
 */
#include "CartoSharedMap.h"

#include "ZylBddCartoManager.h"
#include "ZylCartoCell.h"
#include "ZylCartoCellFormat.h"
#include "ZylExtendedItem.h"

#include <QRect>

#include <algorithm>

namespace {

// These cut a content into its parts, so a text, remark or note holding one of them would shift
// the parts after it.
const QChar kSeparator(0x1f);
const QChar kNoteSeparator(0x1e);
// Width of the header band on both axes: situations are counted from row 3 and column 3 on, and
// the counters stand in the first three columns.
const int kBand = 3;

QString lines(const QVector<int> &ids)
{
    QStringList names;
    for (int id : ids)
        names << QStringLiteral("L%1").arg(id);
    return names.join(QLatin1Char(' '));
}

// A stored form in one form: each worked out once, most cells sharing a few.
template<typename Form>
QString normalised(const QString &stored, Form form)
{
    // One cache for each type of form. Each lambda has a type of its own, so fonts and colours do
    // not share entries; two functions of the same pointer type would. The key is the stored text
    // alone, so a form must depend on nothing else.
    static QHash<QString, QString> known;
    auto found = known.constFind(stored);
    if (found == known.constEnd())
        found = known.insert(stored, form(stored));
    return *found;
}

} // namespace

uint qHash(const CartoSharedBlock &block, uint seed)
{
    // Covers the same four lines as operator==, so equal blocks have equal hashes, as QSet needs.
    return qHash(qMakePair(qMakePair(block.top, block.left), qMakePair(block.bottom, block.right)), seed);
}

// Text and remark on an otherwise default record. With both empty, this is what cell() answers for
// a cell that is not in the hash.
QString CartoSharedMap::content(const QString &text, const QString &remark)
{
    ZylCartoCell cell;
    cell.setValue(text);
    cell.setRemarque(remark);
    return contentOf(cell);
}

ZylCartoCell CartoSharedMap::recordOf(const QTableWidgetItem &item)
{
    ZylCartoCell record;
    record.setValue(item.data(Qt::EditRole));
    ZylCartoCellFormat::setFont(record, qvariant_cast<QFont>(item.data(Qt::FontRole)));
    ZylCartoCellFormat::setForeground(record, qvariant_cast<QBrush>(item.data(Qt::ForegroundRole)));
    const int alignment = item.data(Qt::TextAlignmentRole).toInt();
    // The role may also carry a vertical flag, so bits are tested rather than the whole value:
    // AlignCenter holds AlignHCenter and gives 1, AlignRight with AlignVCenter gives 2, and no
    // data gives 0.
    record.setAlignment((alignment & Qt::AlignHCenter) ? 1 : (alignment & Qt::AlignRight) ? 2 : 0);
    ZylCartoCellFormat::setFill(record, item.data(ZylExtendedItem::FillColorRole).value<QColor>());
    record.setBorderLeft(item.data(ZylExtendedItem::BorderLeftRole).toBool());
    record.setBorderRight(item.data(ZylExtendedItem::BorderRightRole).toBool());
    record.setBorderTop(item.data(ZylExtendedItem::BorderTopRole).toBool());
    record.setBorderBottom(item.data(ZylExtendedItem::BorderBottomRole).toBool());
    record.setBorderAll(item.data(ZylExtendedItem::BorderAllRole).toBool());
    record.setBorderWidth(item.data(ZylExtendedItem::BorderWidthRole).toFloat());
    // The role numbers do not follow the order of the notes: Note1 is the remark, and Note2 to
    // Note4 are the other three.
    record.setSousSysteme(item.data(ZylExtendedItem::Note2Role).toString());
    record.setItemRisque(item.data(ZylExtendedItem::Note3Role).toString());
    record.setSituationRisque(item.data(ZylExtendedItem::Note4Role).toString());
    record.setRemarque(item.data(ZylExtendedItem::Note1Role).toString());
    return record;
}

QString CartoSharedMap::freshContent()
{
    // Built from a default grid item rather than a default record, so it carries the item's own
    // font, colours and fill.
    static const QString fresh = contentOf(recordOf(ZylExtendedItem()));
    return fresh;
}

// Text, remark, the other notes, then the format.
QString CartoSharedMap::contentOf(const ZylCartoCell &cell)
{
    const QStringList notes = {cell.sousSysteme(), cell.itemRisque(), cell.situationRisque()};
    // The order here is that of the Field enum, and the five border digits stand in the order of
    // withBorder()'s flags: left and all set give 10001. Only the font may hold spaces;
    // formatFields() relies on that to find the other fields.
    const QStringList format = {
        QString::number(cell.alignment()),
        QStringLiteral("%1%2%3%4%5")
            .arg(int(cell.borderLeft()))
            .arg(int(cell.borderRight()))
            .arg(int(cell.borderTop()))
            .arg(int(cell.borderBottom()))
            .arg(int(cell.borderAll())),
        QString::number(double(cell.borderWidth())),
        normalised(cell.fontText(), [](const QString &text) { return ZylCartoCellFormat::fontFromText(text).toString(); }),
        normalised(cell.foregroundName(),
                   [](const QString &name) { return ZylCartoCellFormat::brushFromName(name).color().name(); }),
        normalised(QStringLiteral("fill ") + cell.fillName(), [](const QString &name) {
            // Skips the five characters of the "fill " prefix put before the name. The form keeps
            // the alpha channel, which the text colour above leaves out.
            return ZylCartoCellFormat::fillFromName(name.mid(5)).name(QColor::HexArgb);
        })};
    return cell.value().toString() + kSeparator + cell.remarque() + kSeparator + notes.join(kNoteSeparator)
           + kSeparator + format.join(QLatin1Char(' '));
}

QString CartoSharedMap::newContent()
{
    ZylCartoCell cell;
    cell.setFontText(ZylBddCartoManager::defaultFontText());
    cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
    return contentOf(cell);
}

QString CartoSharedMap::textOf(const QString &content)
{
    return content.section(kSeparator, 0, 0);
}

QString CartoSharedMap::withText(const QString &content, const QString &text)
{
    // A section with no end runs to the last part, so remark, notes and format are carried over
    // untouched.
    return text + kSeparator + content.section(kSeparator, 1);
}

QString CartoSharedMap::withRemark(const QString &content, const QString &remark)
{
    return content.section(kSeparator, 0, 0) + kSeparator + remark + kSeparator + content.section(kSeparator, 2);
}

namespace {

// A font's text may hold spaces: it is all between the border width and
// the two colours.
QStringList formatFields(const QString &content)
{
    // With a font of two words there are 7 words: the first 3 are fields, words 3 and 4 (7 - 5 = 2
    // of them) are joined as the font, and the last 2 are the colours. An empty font still leaves
    // an empty word, so six fields come out. The content must have a full format part.
    const QStringList words = content.section(kSeparator, 3).split(QLatin1Char(' '));
    QStringList fields = words.mid(0, 3);
    fields << words.mid(3, words.size() - 5).join(QLatin1Char(' '));
    fields << words.mid(words.size() - 2);
    return fields;
}

} // namespace

QString CartoSharedMap::withField(const QString &content, Field field, const ZylCartoCell &from)
{
    QStringList fields = formatFields(content);
    // The record goes through contentOf() so that the field has the same normalised form as in any
    // other content; the rest of the record is ignored.
    fields[field] = formatFields(contentOf(from)).at(field);
    return content.section(kSeparator, 0, 2) + kSeparator + fields.join(QLatin1Char(' '));
}

QString CartoSharedMap::withoutNotes(const QString &content)
{
    // Three empty notes are written as two note separators, not as an empty part. holdsNotes(),
    // holdsNothing() and shown() test for exactly that.
    return content.section(kSeparator, 0, 0) + kSeparator + kSeparator + QString(2, kNoteSeparator) + kSeparator
           + content.section(kSeparator, 3);
}

QString CartoSharedMap::withNotes(const QString &content, const QStringList &notes)
{
    // The list must have three entries, empty ones included, in the order contentOf() writes them;
    // a shorter one would no longer compare equal to a stored cell's notes.
    return content.section(kSeparator, 0, 1) + kSeparator + notes.join(kNoteSeparator) + kSeparator
           + content.section(kSeparator, 3);
}

QString CartoSharedMap::withAlignment(const QString &content, int code)
{
    ZylCartoCell aligned;
    aligned.setAlignment(code);
    return withField(content, Alignment, aligned);
}

QString CartoSharedMap::withBorder(const QString &content, int flag, bool on)
{
    QStringList fields = formatFields(content);
    // Changes one digit of the border field in place, so the flag must be from 0 to 4. The other
    // flags and the width stay.
    fields[Borders][flag] = on ? QLatin1Char('1') : QLatin1Char('0');
    return content.section(kSeparator, 0, 2) + kSeparator + fields.join(QLatin1Char(' '));
}

QString CartoSharedMap::withoutFill(const QString &content)
{
    // The fill of a default grid item stands for no fill, which makes the result agree with
    // freshContent() on that field.
    return withField(content, Fill, recordOf(ZylExtendedItem()));
}

bool CartoSharedMap::holdsNotes(const QString &content)
{
    // Parts 1 to 2 come back with the separator between them, so an empty remark and empty notes
    // leave that separator and the two note separators.
    return content.section(kSeparator, 1, 2) != kSeparator + QString(2, kNoteSeparator);
}

bool CartoSharedMap::holdsNothing(const QString &content)
{
    // Text and remark are both empty when only the separator between them is left.
    return content.section(kSeparator, 0, 1) == kSeparator
           && content.section(kSeparator, 2, 2) == QString(2, kNoteSeparator);
}

QString CartoSharedMap::shown(const QString &content)
{
    const QString text = content.section(kSeparator, 0, 0);
    const QString remark = content.section(kSeparator, 1, 1);
    QString notes = content.section(kSeparator, 2, 2);
    notes.replace(kNoteSeparator, QLatin1Char('|'));
    QString shown = QStringLiteral("'%1'").arg(text);
    if (!remark.isEmpty())
        shown += QStringLiteral(" remark '%1'").arg(remark);
    // Two bars are what three empty notes look like once their separators are replaced.
    if (notes != QLatin1String("||"))
        shown += QStringLiteral(" notes '%1'").arg(notes);
    return shown + QStringLiteral(" [%1]").arg(content.section(kSeparator, 3));
}

bool CartoSharedMap::isCounter(int row, int column) const
{
    // Takes line numbers, not places. A column not on the map has index -1 and is refused.
    return rows.size() > 1 && row == rows.at(1) && columns.indexOf(column) >= 0 && columns.indexOf(column) < kBand;
}

// Every situation cell counts, those under a merged block too.
void CartoSharedMap::setCounters()
{
    int counts[3] = {0, 0, 0};
    // The place of a type in this list is its place in counts and in the prefixes below, so the
    // three must stay in step. The match is on the whole text: "10" is not counted as "1".
    const QStringList types = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")};
    for (int r = kBand; r < rows.size(); ++r)
        for (int c = kBand; c < columns.size(); ++c) {
            const int type = types.indexOf(cell(rows.at(r), columns.at(c)).section(kSeparator, 0, 0));
            if (type >= 0)
                ++counts[type];
        }
    // The counters need a second row and three columns to stand in; a smaller map is left
    // unchanged.
    if (rows.size() < 2 || columns.size() < kBand)
        return;
    const char *const prefixes[] = {"p1 = ", "p2 = ", "p10 = "};
    for (int c = 0; c < kBand; ++c) {
        const Cell counter(rows.at(1), columns.at(c));
        // Only the text is replaced. With counts of 4, 0 and 1, the cells read "p1 = 4", "p2 = 0"
        // and "p10 = 1" and keep their remark, notes and format.
        const QString rest = cell(counter.first, counter.second).section(kSeparator, 1);
        cells.insert(counter, QLatin1String(prefixes[c]) + QString::number(counts[c]) + kSeparator + rest);
    }
}

QVector<int> CartoSharedMap::tiedAt(const Cell &cell) const
{
    QVector<int> scenarios;
    for (auto it = ties.cbegin(); it != ties.cend(); ++it)
        if (it.value() == cell)
            scenarios << it.key();
    // A QHash has no fixed order, so the ids are sorted. Asking for the cell (0, 0) gives the
    // scenarios stored as untied.
    std::sort(scenarios.begin(), scenarios.end());
    return scenarios;
}

QString CartoSharedMap::lineName(int line) const
{
    // Rows are searched first and sizes are stored by line alone, so a number must not be used for
    // both a row and a column.
    const int row = rows.indexOf(line);
    if (row >= 0)
        return QStringLiteral("row %1 (L%2)").arg(row).arg(line);
    const int column = columns.indexOf(line);
    if (column >= 0)
        return QStringLiteral("column %1 (L%2)").arg(column).arg(line);
    return QStringLiteral("L%1 (gone)").arg(line);
}

QRect CartoSharedMap::placeOf(const CartoSharedBlock &block) const
{
    // Both corners are inclusive: a block from column 2 to column 4 is 3 wide. A line not on the
    // map gives -1 for that side.
    return QRect(QPoint(columns.indexOf(block.left), rows.indexOf(block.top)),
                 QPoint(columns.indexOf(block.right), rows.indexOf(block.bottom)));
}

QRect CartoSharedMap::blockAt(int row, int column) const
{
    for (const CartoSharedBlock &block : blocks) {
        const QRect place = placeOf(block);
        if (place.contains(column, row))
            return place;
    }
    return QRect(column, row, 1, 1);
}

QString CartoSharedMap::cellName(const Cell &cell) const
{
    // This pair marks an untied scenario, not a cell.
    if (cell == Cell(0, 0))
        return QStringLiteral("none");
    return QStringLiteral("(%1, %2)").arg(lineName(cell.first), lineName(cell.second));
}

// This object is the state found, the argument the one expected; an empty list means that none of
// the checks below found a difference. Cells and sizes are looked up on the expected lines only,
// so entries left under other lines are not reported.
QStringList CartoSharedMap::differencesFrom(const CartoSharedMap &expected) const
{
    QStringList found;
    if (rows != expected.rows)
        found << QStringLiteral("rows: expected %1, found %2").arg(lines(expected.rows), lines(rows));
    if (columns != expected.columns)
        found << QStringLiteral("columns: expected %1, found %2")
                     .arg(lines(expected.columns), lines(columns));
    for (int r : expected.rows)
        for (int c : expected.columns) {
            const Cell at(r, c);
            // Presence is compared as well, since cell() answers empty content for an absent cell,
            // which would otherwise pass for a stored empty one.
            if (expected.cell(r, c) != cell(r, c) || cells.contains(at) != expected.cells.contains(at))
                found << QStringLiteral("cell %1: expected %2, found %3")
                             .arg(cellName(at), shown(expected.cell(r, c)),
                                  cells.contains(at) ? shown(cell(r, c)) : QStringLiteral("no cell"));
        }
    for (const QVector<int> *axis : {&expected.rows, &expected.columns})
        for (int line : *axis)
            if (sizes.value(line, -1) != expected.sizes.value(line, -1))
                found << QStringLiteral("size of %1: expected %2, found %3")
                             .arg(lineName(line))
                             .arg(expected.sizes.value(line, -1))
                             .arg(sizes.value(line, -1));
    const auto blockName = [this](const CartoSharedBlock &block) {
        return QStringLiteral("%1-%2 x %3-%4")
            .arg(lineName(block.top), lineName(block.bottom), lineName(block.left), lineName(block.right));
    };
    for (const CartoSharedBlock &block : expected.blocks)
        if (!blocks.contains(block))
            found << QStringLiteral("block missing: ") + blockName(block);
    for (const CartoSharedBlock &block : blocks)
        if (!expected.blocks.contains(block))
            found << QStringLiteral("block not expected: ") + blockName(block);
    QList<int> scenarios = expected.ties.keys();
    std::sort(scenarios.begin(), scenarios.end());
    for (int scenario : scenarios)
        if (ties.value(scenario) != expected.ties.value(scenario))
            found << QStringLiteral("scenario %1: expected on %2, found on %3")
                         .arg(scenario)
                         .arg(cellName(expected.ties.value(scenario)), cellName(ties.value(scenario)));
    QList<int> stored = ties.keys();
    std::sort(stored.begin(), stored.end());
    for (int scenario : stored)
        if (!expected.ties.contains(scenario))
            found << QStringLiteral("scenario %1 stored, not expected, on %2").arg(scenario).arg(cellName(ties.value(scenario)));
    return found;
}

void CartoSharedMap::rename(const QHash<int, int> &renamed)
{
    if (renamed.isEmpty())
        return;
    // Lines not in the hash keep their number. New numbers must differ from each other and from
    // those kept, or two lines would fall together and overwrite each other's cells.
    const auto to = [&renamed](int line) { return renamed.value(line, line); };
    for (QVector<int> *axis : {&rows, &columns})
        for (int &line : *axis)
            line = to(line);
    // Filled apart from the old hash, so numbers can be exchanged: with 4 to 5 and 5 to 4, neither
    // line overwrites the other halfway.
    QHash<Cell, QString> movedCells;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        movedCells.insert(Cell(to(it.key().first), to(it.key().second)), it.value());
    cells = movedCells;
    QHash<int, int> movedSizes;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        movedSizes.insert(to(it.key()), it.value());
    sizes = movedSizes;
    QSet<CartoSharedBlock> movedBlocks;
    for (const CartoSharedBlock &block : qAsConst(blocks))
        movedBlocks.insert({to(block.top), to(block.left), to(block.bottom), to(block.right)});
    blocks = movedBlocks;
    // Ties are keyed by scenario, so their cells can be changed in place. The untied mark is
    // passed over, as it names no lines.
    for (Cell &cell : ties)
        if (cell != Cell(0, 0))
            cell = Cell(to(cell.first), to(cell.second));
}

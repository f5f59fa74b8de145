#include "ZylCartoSpreadsheet.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddCartoLoad.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddStatus.h"
#include "ZylCartoCellFormat.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCartoMainTable.h"
#include "ZylCurrentSession.h"
#include "ZylExtendedItem.h"

#include <algorithm>

#include <QHash>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QUndoStack>

// The map page's load and save: the cells, sizes and merged blocks of the
// map, and the first-level names the indexes take from it.

Q_DECLARE_LOGGING_CATEGORY(lcMap)

namespace {

void allowSectionSize(QHeaderView *header, int size)
{
    if (size < header->minimumSectionSize())
        header->setMinimumSectionSize(qMax(0, size));
}

const int kDefaultColumnWidth = 100;
const int kDefaultRowHeight = 30;

int codeFromAlignment(int alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

// The stored text forms of fonts and colours, each worked out once per save:
// most cells of a map share a few of them.
class FormatTexts
{
public:
    QString fontText(const QFont &font)
    {
        auto found = m_fonts.constFind(font);
        if (found == m_fonts.constEnd())
            found = m_fonts.insert(font, font.toString());
        return *found;
    }
    QString colorName(const QBrush &brush)
    {
        const QRgb rgb = brush.color().rgb();
        auto found = m_colors.constFind(rgb);
        if (found == m_colors.constEnd())
            found = m_colors.insert(rgb, brush.color().name());
        return *found;
    }

private:
    QHash<QFont, QString> m_fonts;
    QHash<QRgb, QString> m_colors;
};

ZylCartoCell recordFromItem(const QTableWidgetItem &cell, int row, int column, FormatTexts &formats)
{
    ZylCartoCell record;
    record.setValue(cell.data(Qt::EditRole));
    record.setRow(row);
    record.setColumn(column);
    record.setFontText(formats.fontText(qvariant_cast<QFont>(cell.data(Qt::FontRole))));
    record.setForegroundName(formats.colorName(qvariant_cast<QBrush>(cell.data(Qt::ForegroundRole))));
    record.setAlignment(codeFromAlignment(cell.data(Qt::TextAlignmentRole).toInt()));
    ZylCartoCellFormat::setFill(record, cell.data(ZylExtendedItem::FillColorRole).value<QColor>());
    record.setBorderLeft(cell.data(ZylExtendedItem::BorderLeftRole).toBool());
    record.setBorderRight(cell.data(ZylExtendedItem::BorderRightRole).toBool());
    record.setBorderTop(cell.data(ZylExtendedItem::BorderTopRole).toBool());
    record.setBorderBottom(cell.data(ZylExtendedItem::BorderBottomRole).toBool());
    record.setBorderAll(cell.data(ZylExtendedItem::BorderAllRole).toBool());
    record.setBorderWidth(cell.data(ZylExtendedItem::BorderWidthRole).toFloat());
    record.setSousSysteme(cell.data(ZylExtendedItem::Note2Role).toString());
    record.setItemRisque(cell.data(ZylExtendedItem::Note3Role).toString());
    record.setSituationRisque(cell.data(ZylExtendedItem::Note4Role).toString());
    record.setRemarque(cell.data(ZylExtendedItem::Note1Role).toString());
    return record;
}

} // namespace

// ---------------------------------------------------------------- loading

bool ZylCartoSpreadsheet::holdsCurrentMap() const
{
    return m_heldAnalyse >= 0 && m_heldAnalyse == ZylCurrentSession::currentAnalyseId().toInt();
}

void ZylCartoSpreadsheet::fillFromRecord(int row, int column, const ZylCartoCell &record, ZylCartoCellFormat &format)
{
    ZylExtendedItem *cell = format.newItem(record);
    // The counters and the danger column titles are computed or fixed.
    if ((row == 1 || row == 2) && column < kBand)
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (row >= kBand && column >= kBand) {
        const int count = m_loadCounts.value(qMakePair(row, column), 0);
        cell->setData(ZylExtendedItem::PageIntRole, count > 0 ? count : -1);
    }
    table->setItem(row, column, cell);
}

bool ZylCartoSpreadsheet::populateFromBdd()
{
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    m_grid->stopCounting();
    undoStack->clear();
    m_untiedTies.clear();
    m_tieSteps.clear();
    table->clearContents();
    m_grid->clearAllSpans();
    m_heldAnalyse = -1;

    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    m_shownAnalyse = idAnalyse;
    // One state of the store: another session's save is wholly in what the
    // page reads or wholly out of it, never its rows without their lines.
    const ZylBddCartoLoad stored = ZylBddCartoLoad::read(idAnalyse);
    if (stored.oversized)
        return refuseOversizedMap(idAnalyse, stored.countedRows, stored.countedColumns);
    m_read = ZylBddCartoMerge::Map();
    const ZylBddCartoManager::CartoGrid &cells = stored.map.cells;
    const bool whole = stored.whole;
    // Another session deleted the analysis (or replaced it by an import):
    // said, and its empty place is no map to type into.
    const bool gone = cells.isEmpty() && whole && ZylOtherSessionPrompt::tellIfAnalyseGoneOnRead(pageName());
    table->setEnabled(!gone);
    if (cells.isEmpty()) {
        qCWarning(lcMap) << "no map to load for the analysis" << idAnalyse;
        table->setRowCount(0);
        table->setColumnCount(0);
        markWritten();
        return false;
    }
    // A cell goes to its own row and column: a row stored in part leaves holes, never shifts.
    int rows = 0;
    int columns = 0;
    ZylBddCartoManager::extent(cells, &rows, &columns);
    if (!ZylCartoExtent::fits(rows, columns))
        return refuseOversizedMap(idAnalyse, rows, columns);
    const QVector<ZylCartoHeaderSize> &widths = stored.map.widths;
    const QVector<ZylCartoHeaderSize> &heights = stored.map.heights;
    const QVector<ZylCartoSpanRect> &spans = stored.map.spans;

    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (const ZylCartoSpanRect &span : spans) {
        // A stored block must lie in the grid: anything else is skipped, not stretched.
        if (span.liesWithin(rows, columns))
            m_grid->spanWithoutCells(span.topLeftY(), span.topLeftX(), span.bottomRightY() - span.topLeftY() + 1,
                                     span.bottomRightX() - span.topLeftX() + 1);
    }

    // One grouped count for every situation cell, from the ties as read:
    // another session's later ones are its changes.
    m_loadCounts = stored.tieCounts;
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    table->setUpdatesEnabled(false);
    ZylCartoCellFormat format;
    for (const QVector<ZylCartoCell> &line : cells)
        for (const ZylCartoCell &cell : line)
            if (cell.row() >= 0 && cell.column() >= 0)
                fillFromRecord(cell.row(), cell.column(), cell, format);
    model->blockSignals(blocked);
    m_loadCounts.clear();
    emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    table->setUpdatesEnabled(true);

    // Missing size records leave their lines at the default size. A zoom or
    // a fit saves sizes under the headers' smallest: shown as saved.
    for (int c = 0; c < columns; ++c) {
        const int width = c < widths.size() ? widths.at(c).width() : kDefaultColumnWidth;
        allowSectionSize(table->horizontalHeader(), width);
        table->setColumnWidth(c, width);
    }
    for (int r = 0; r < rows; ++r) {
        const int height = r < heights.size() ? heights.at(r).height() : kDefaultRowHeight;
        allowSectionSize(table->verticalHeader(), height);
        table->setRowHeight(r, height);
    }
    saveColumnWidths();
    saveRowHeights();
    // Before the counters are worked out again: those stored are what the page read.
    const ZylBddCartoManager::CartoGrid shownCells = cellsAsShown(cells);

    connect(table, &QTableWidget::cellChanged, m_grid, &ZylCartoMainTable::countCellTypes);
    m_grid->countCellTypes(rows, columns);
    // Shown all the same, but a save would put defaults in place of what was not read.
    if (!whole)
        qCWarning(lcMap) << "the map of the analysis" << idAnalyse << "was read in part: it is not written over";
    m_heldAnalyse = whole ? idAnalyse : -1;
    if (whole)
        m_read = ZylBddCartoMerge::Map{cells, widths, heights, spans, shownCells, stored.map.ties};
    holdLineIds(m_read);
    markWritten();
    // Counters stored out of date (another session's types) are the page's to write.
    for (const QVector<ZylCartoCell> &line : shownCells) {
        for (const ZylCartoCell &cell : line) {
            const QTableWidgetItem *counter = cell.row() == 1 && cell.column() < kBand ? table->item(1, cell.column())
                                                                                      : nullptr;
            if (whole && counter && counter->text() != cell.value().toString())
                m_changedSinceWrite = true;
        }
    }
    return whole;
}

ZylBddCartoManager::CartoGrid ZylCartoSpreadsheet::cellsAsShown(const ZylBddCartoManager::CartoGrid &cells) const
{
    ZylBddCartoManager::CartoGrid shown = cells;
    FormatTexts formats;
    for (QVector<ZylCartoCell> &line : shown) {
        for (ZylCartoCell &cell : line) {
            const QTableWidgetItem *item = table->item(cell.row(), cell.column());
            if (!item)
                continue;
            const qint64 revision = cell.revision();
            cell = recordFromItem(*item, cell.row(), cell.column(), formats);
            cell.setRevision(revision);
        }
    }
    return shown;
}

// A line stored without a size record is known by its place (-1 - place).
void ZylCartoSpreadsheet::holdLineIds(const ZylBddCartoMerge::Map &map)
{
    m_rowIds.resize(table->rowCount());
    m_columnIds.resize(table->columnCount());
    for (int r = 0; r < m_rowIds.size(); ++r)
        m_rowIds[r] = r < map.heights.size() ? map.heights.at(r).id() : -1 - r;
    for (int c = 0; c < m_columnIds.size(); ++c)
        m_columnIds[c] = c < map.widths.size() ? map.widths.at(c).id() : -1 - c;
    m_storedRowIds = m_rowIds;
    m_storedColumnIds = m_columnIds;
}

bool ZylCartoSpreadsheet::readStoredTies(QVector<ZylCartoLineTie> *stored) const
{
    if (!holdsCurrentMap())
        return false;
    // A line the page knows by its place may have been given its record by
    // another session's save since: found by the cells it held, which takes
    // reading every cell; lines known by their records need only the ties.
    const auto byPlace = [](const QVector<qint64> &ids) {
        return std::any_of(ids.cbegin(), ids.cend(), [](qint64 id) { return id < 0; });
    };
    const bool read = byPlace(m_storedRowIds) || byPlace(m_storedColumnIds)
                          ? ZylBddCartoMerge::tiesOnLinesRead(m_heldAnalyse, m_read, stored)
                          : ZylBddCartoTies::onLines(m_heldAnalyse, stored);
    if (read)
        return true;
    qCWarning(lcMap) << "the scenario ties of the analysis" << m_heldAnalyse << "were not read again";
    return false;
}

// What the page knew and still stands, and the scenarios its dialog or
// editor tied, wherever the store placed them. A tie it knew and no longer
// stored is gone, whichever session undid it: made there again, it is
// another session's, as is any tie made meanwhile on the page's lines.
void ZylCartoSpreadsheet::learnScenariosTied(const QVector<int> &ids)
{
    QVector<ZylCartoLineTie> stored;
    if (!readStoredTies(&stored))
        return;
    const QSet<int> made(ids.cbegin(), ids.cend());
    QSet<QPair<int, QPair<qint64, qint64>>> known;
    for (const ZylCartoLineTie &tie : qAsConst(m_read.ties))
        known.insert(qMakePair(tie.id, qMakePair(tie.row, tie.column)));
    m_read.ties.clear();
    for (const ZylCartoLineTie &tie : qAsConst(stored))
        if (made.contains(tie.id) || known.contains(qMakePair(tie.id, qMakePair(tie.row, tie.column))))
            m_read.ties.append(tie);
}

void ZylCartoSpreadsheet::learnScenarioWritten(int scenario)
{
    learnScenariosTied({scenario});
}

// After the page's own unlink dialog: a tie the page knew at the cell and
// no longer stored is gone, and a tie made there again is another session's.
void ZylCartoSpreadsheet::forgetUntiedAt(int row, int column)
{
    QVector<ZylCartoLineTie> stored;
    if (!readStoredTies(&stored))
        return;
    const ZylCartoCellLines lines = cellLines(row, column);
    const auto atCell = [&lines](const ZylCartoLineTie &tie) {
        return tie.row == lines.row && tie.column == lines.column;
    };
    QSet<int> still;
    for (const ZylCartoLineTie &tie : qAsConst(stored))
        if (atCell(tie))
            still.insert(tie.id);
    m_read.ties.erase(std::remove_if(m_read.ties.begin(), m_read.ties.end(),
                                     [&](const ZylCartoLineTie &tie) { return atCell(tie) && !still.contains(tie.id); }),
                      m_read.ties.end());
}

// A tie goes by its cell's lines, which must be stored; and a cut saved
// after it would untie what it tied. The save may read the map again,
// with another session's lines: the cell is found by its lines there.
bool ZylCartoSpreadsheet::storeLinesFirst(int *row, int *column)
{
    if (!holdsCurrentMap() || (m_storedRowIds == m_rowIds && m_storedColumnIds == m_columnIds && m_tieSteps.isEmpty()))
        return true;
    const QString name = cellName(*row, *column);
    FollowedCell cell{*row, *column, cellLines(*row, *column)};
    m_followed = &cell;
    const bool saved = saveByUserSlot();
    m_followed = nullptr;
    if (!saved)
        return false;
    if (cellPlace(cell.lines, row, column))
        return true;
    qCInfo(lcMap) << "the cell" << name << "is gone after the save before a scenario window";
    auto *box = new QMessageBox(QMessageBox::Information, tr("Cartographie"),
                                tr("La cellule %1 n'est plus dans la cartographie : une autre session a supprimé sa "
                                   "ligne ou sa colonne, ou la cartographie a été rechargée sans elle.")
                                    .arg(name),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
    return false;
}

// Not held: a refused map is never written over.
bool ZylCartoSpreadsheet::refuseOversizedMap(int idAnalyse, qint64 rows, qint64 columns)
{
    qCWarning(lcMap) << "the map of the analysis" << idAnalyse << "is too large to show:" << rows << "x" << columns;
    table->setRowCount(0);
    table->setColumnCount(0);
    markWritten();
    auto *box = new QMessageBox(
        QMessageBox::Warning, tr("Cartographie"),
        tr("La cartographie enregistrée de cette analyse (%1 lignes, %2 colonnes) dépasse la plus grande que le "
           "programme affiche (%3 lignes ou colonnes, %4 cellules au plus) : elle n'est pas ouverte.")
            .arg(rows)
            .arg(columns)
            .arg(ZylCartoExtent::kMaxLines)
            .arg(ZylCartoExtent::kMaxCells),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
    return false;
}

void ZylCartoSpreadsheet::createEmptyTable(int rows, int columns)
{
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    m_grid->stopCounting();
    undoStack->clear();
    m_tieSteps.clear();
    m_grid->clearAllSpans();
    table->clearContents();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table->itemOrCreate(r, c);
    ZylCartoLinkCounts::refresh(table, ZylCurrentSession::currentAnalyseId().toInt());
    connect(table, &QTableWidget::cellChanged, m_grid, &ZylCartoMainTable::countCellTypes);
    m_grid->countCellTypes(rows, columns);
    // An empty map made for the current analysis replaces its map at the next save.
    // Compared with the stored map as it stands now, read whole.
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    if (idAnalyse >= 0 && m_heldAnalyse != idAnalyse && ZylBddCartoMerge::read(idAnalyse, &m_read))
        m_heldAnalyse = idAnalyse;
    m_shownAnalyse = idAnalyse;
    holdLineIds(m_read);
    m_rowIds.fill(0, rows);
    m_columnIds.fill(0, columns);
    m_changedSinceWrite = true;
}

// ---------------------------------------------------------------- saving

bool ZylCartoSpreadsheet::hasUnsavedChanges() const
{
    return m_changedSinceWrite || !undoStack->isClean() || lineSizes(Qt::Horizontal) != m_writtenWidths
           || lineSizes(Qt::Vertical) != m_writtenHeights;
}

QVector<int> ZylCartoSpreadsheet::lineSizes(Qt::Orientation orientation) const
{
    const bool columns = orientation == Qt::Horizontal;
    const int count = columns ? table->columnCount() : table->rowCount();
    QVector<int> sizes;
    sizes.reserve(count);
    for (int i = 0; i < count; ++i)
        sizes.append(columns ? table->columnWidth(i) : table->rowHeight(i));
    return sizes;
}

void ZylCartoSpreadsheet::markWritten()
{
    undoStack->setClean();
    m_changedSinceWrite = false;
    m_writtenWidths = lineSizes(Qt::Horizontal);
    m_writtenHeights = lineSizes(Qt::Vertical);
}

// False only when changes to the map of the current analysis could not be
// written: an unchanged page writes nothing (nor stamps the analysis), and a
// page that shows no map of the current analysis has nothing to write.
QString ZylCartoSpreadsheet::pageName()
{
    return tr("la page du tableau de la cartographie des situations dangereuses");
}

bool ZylCartoSpreadsheet::saveToBdd()
{
    return saveChanges(true) == Saved::Done;
}

ZylCartoSpreadsheet::Saved ZylCartoSpreadsheet::saveChanges(bool mayAsk)
{
    if (!hasUnsavedChanges())
        return Saved::Done;
    if (!holdsCurrentMap()) {
        if (m_shownAnalyse < 0 || m_shownAnalyse != ZylCurrentSession::currentAnalyseId().toInt())
            return Saved::Done;
        qCWarning(lcMap) << "the map of the analysis" << m_shownAnalyse << "was read in part: not written over";
        return Saved::Failed;
    }
    if (!closeIndexWindow())
        return Saved::Cancelled;
    const QScopedValueRollback<bool> telling(m_mayTell, mayAsk);
    Saved saved = Saved::Failed;
    switch (writeMerged(false)) {
    case Merged::Written:
        return Saved::Done;
    case Merged::Clash:
        saved = settleClash(mayAsk);
        break;
    case Merged::Failed:
        break;
    }
    // Another session deleted the analysis, or replaced it by an import, or
    // took the user's write right: said as every page says it, the page's
    // values kept to be exported or copied.
    if (saved == Saved::Failed
        && ZylOtherSessionPrompt::tellIfRefused(pageName(),
                                                mayAsk && !property("automaticSave").toBool()))
        return Saved::AnalyseGone;
    return saved;
}

ZylCartoSpreadsheet::Saved ZylCartoSpreadsheet::settleClash(bool mayAsk)
{
    if (m_asking) // a backup while the user answers: the answer decides
        return Saved::Cancelled;
    if (!mayAsk) {
        qCWarning(lcMap) << "another session changed cells of the analysis" << m_heldAnalyse
                         << "that the map page changed too: not written over";
        ZylOtherSessionPrompt::tellNotWritten(pageName(), m_clashText);
        return Saved::Failed;
    }
    m_asking = true;
    const OtherSessionChoice choice = askAfterOtherSession();
    m_asking = false;
    switch (choice) {
    case OtherSessionChoice::KeepMine:
        switch (writeMerged(true)) {
        case Merged::Written:
            // Another session's ties beside the clash, shown as a reload shows them.
            if (!ZylCartoLinkCounts::refresh(table, m_heldAnalyse))
                qCWarning(lcMap) << "the scenario ties of the analysis" << m_heldAnalyse << "were not counted again";
            return Saved::Done;
        case Merged::Clash:
        case Merged::Failed:
            break;
        }
        return Saved::Failed;
    case OtherSessionChoice::Reload:
        return populateFromBdd() ? Saved::Done : Saved::Failed;
    case OtherSessionChoice::Cancel:
        break;
    }
    return Saved::Cancelled;
}

ZylCartoSpreadsheet::OtherSessionChoice ZylCartoSpreadsheet::askAfterOtherSession()
{
    switch (ZylOtherSessionPrompt::choose(this, tr("Cartographie modifiée ailleurs"),
                    byAutomaticSave() + tr("Des cellules, des tailles ou des fusions que vous avez modifiées l'ont aussi été par une "
                       "autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de "
                       "données) depuis que la cartographie a été lue.\n\n"
                       "« Garder mes modifications » enregistre les vôtres à leur place. "
                       "« Recharger » affiche la cartographie enregistrée : les modifications faites ici depuis le "
                       "dernier enregistrement sont alors perdues.")
                       + (m_clashText.isEmpty() ? QString() : QStringLiteral("\n\n") + m_clashText))) {
    case ZylOtherSessionPrompt::Choice::KeepMine:
        return OtherSessionChoice::KeepMine;
    case ZylOtherSessionPrompt::Choice::Reload:
        return OtherSessionChoice::Reload;
    case ZylOtherSessionPrompt::Choice::Cancel:
        break;
    }
    return OtherSessionChoice::Cancel;
}

QString ZylCartoSpreadsheet::byAutomaticSave() const
{
    if (!property("automaticSave").toBool())
        return QString();
    return tr("Cette question vient de l'enregistrement automatique de la cartographie, toutes les deux minutes.")
           + QStringLiteral("\n\n");
}

bool ZylCartoSpreadsheet::saveByUserSlot()
{
    QString failure;
    if (!holdsCurrentMap()) {
        failure = tr("La cartographie de cette analyse n'a pas été lue en entier : elle n'est pas enregistrée, pour "
                     "ne pas remplacer la cartographie enregistrée par ce qui en a été lu.\n"
                     "Quittez la page puis revenez-y pour la lire de nouveau.");
    } else {
        const Saved saved = saveChanges(true);
        if (saved == Saved::Cancelled || saved == Saved::AnalyseGone)
            return false;
        if (saved == Saved::Failed)
            failure = tr("La cartographie n'a pas pu être enregistrée.");
    }
    if (failure.isEmpty())
        return true;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Cartographie"), failure, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
    return false;
}

void ZylCartoSpreadsheet::tellLeftOut(int dropped, int shrunk, const QString &untied)
{
    QStringList texts;
    if (dropped > 0) {
        qCWarning(lcMap) << dropped << "changes of the map had their row or column deleted by another session";
        texts << tr("%n modification(s) n'ont pas été enregistrées : une autre session a supprimé ou déplacé la ligne "
                    "ou la colonne où vous les aviez faites. La cartographie affichée est celle enregistrée.",
                    nullptr, dropped);
    }
    if (shrunk > 0)
        texts << tr("%n fusion(s) que vous avez faite(s) couvrent moins de lignes ou de colonnes : une autre session a "
                    "supprimé une partie de celles qu'elles couvraient.",
                    nullptr, shrunk);
    if (!untied.isEmpty())
        texts << untied;
    if (texts.isEmpty())
        return;
    if (!m_mayTell) {
        // Nobody is left to answer a box (the page ending): said through
        // the store's status, which the main window shows.
        ZylBddStatus::tell(ZylBddStatus::OthersKept, texts.join(QStringLiteral("\n\n")));
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, tr("Cartographie"), texts.join(QStringLiteral("\n\n")),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
}

bool ZylCartoSpreadsheet::writeMap()
{
    return writeMerged(false) == Merged::Written;
}

ZylBddCartoMerge::Map ZylCartoSpreadsheet::shownMap() const
{
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    ZylBddCartoMerge::Map map;
    map.cells.reserve(rows);
    FormatTexts formats;
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> line;
        line.reserve(columns);
        for (int c = 0; c < columns; ++c)
            line.append(recordFromItem(*table->itemOrCreate(r, c), r, c, formats));
        map.cells.append(line);
    }
    for (int c = 0; c < columns; ++c) {
        map.widths.append(ZylCartoHeaderSize(table->columnWidth(c), 0, c));
        map.widths.last().setId(m_columnIds.value(c));
    }
    for (int r = 0; r < rows; ++r) {
        map.heights.append(ZylCartoHeaderSize(0, table->rowHeight(r), r));
        map.heights.last().setId(m_rowIds.value(r));
    }
    for (const QRect &block : table->getAllSpanedCells())
        map.spans.append(ZylCartoSpanRect(block.left(), block.top(), block.right(), block.bottom()));
    return map;
}

// Only what the page changed since it read the map is written. Another
// session's changes elsewhere stay, and the page then shows them: read
// again, once its own are stored.
ZylCartoSpreadsheet::Merged ZylCartoSpreadsheet::writeMerged(bool keepMine)
{
    if (!holdsCurrentMap()) {
        qCDebug(lcMap) << "the page holds no map of the current analysis: nothing written";
        return Merged::Failed;
    }
    ZylBddCartoMerge merge(m_heldAnalyse, m_read, shownMap());
    // The counters are worked out from the types shown, and again once
    // another session's are: never a reason to ask.
    for (int c = 0; c < kBand; ++c)
        merge.markDerived(1, c);
    merge.setUntied(m_untiedTies);
    merge.setCellSteps(m_tieSteps.steps());
    ZylBddGridTransaction transaction;
    const ZylBddCartoMerge::Outcome outcome = merge.write(keepMine);
    if (outcome == ZylBddCartoMerge::Outcome::OthersChanged) {
        transaction.rollback();
        m_clashText = clashNames(merge.clashes());
        return Merged::Clash;
    }
    // The index lists follow the header bands as stored: with another
    // session's changes, once the page shows them.
    const bool others = merge.othersChanged();
    const bool ok = outcome == ZylBddCartoMerge::Outcome::Written && (others || writeIndexes());
    if (!transaction.finish(ok)) {
        qCWarning(lcMap) << "the map of the analysis" << m_heldAnalyse << "was not written";
        return Merged::Failed;
    }
    // Named as read, before the page takes what was written.
    const QString untied = tieNames(merge.clashes(), -1);
    m_read = merge.written();
    QVector<ZylCartoLineTie> untiedWithLines = merge.untied();
    m_tieSteps.written(merge.stepsUntied(), &untiedWithLines);
    m_untiedTies += untiedWithLines;
    const QVector<qint64> rowIds = m_rowIds;
    const QVector<qint64> columnIds = m_columnIds;
    const QSet<qint64> rowsRemoved = removedLines(m_storedRowIds, rowIds);
    const QSet<qint64> columnsRemoved = removedLines(m_storedColumnIds, columnIds);
    holdLineIds(m_read);
    if (m_followed && !m_followed->stored) {
        // Still at its place: the lines as stored now, new ones included.
        m_followed->lines = cellLines(m_followed->row, m_followed->column);
        m_followed->stored = true;
    }
    m_tieSteps.renameLines(rowIds, columnIds);
    ZylCartoTieSteps::followWrittenLines(&m_untiedTies, rowIds, m_rowIds, columnIds, m_columnIds);
    const QHash<qint64, qint64> rowsRenamed = ZylCartoTieSteps::renamed(rowIds, m_rowIds);
    const QHash<qint64, qint64> columnsRenamed = ZylCartoTieSteps::renamed(columnIds, m_columnIds);
    if (!rowsRenamed.isEmpty() || !columnsRenamed.isEmpty())
        emit linesRenamed(rowsRenamed, columnsRenamed);
    if (!rowsRemoved.isEmpty() || !columnsRemoved.isEmpty())
        emit linesRemoved(rowsRemoved, columnsRemoved);
    markWritten();
    tellLeftOut(merge.dropped(), merge.shrunk(),
                untied.isEmpty() ? QString()
                                 : tr("Ne sont plus associés à la cartographie : %1.").arg(untied));
    if (others && !(populateFromBdd() && saveIndexes()))
        qCWarning(lcMap) << "the map of the analysis" << m_heldAnalyse
                         << "was written, but another session's changes are not all shown";
    // The counters of what is now shown, once.
    if (others && !m_writingCounts && hasUnsavedChanges()) {
        m_writingCounts = true;
        const Merged counted = writeMerged(false);
        m_writingCounts = false;
        if (counted != Merged::Written)
            qCWarning(lcMap) << "the counters of the map of the analysis" << m_heldAnalyse << "were not written";
    }
    return Merged::Written;
}

QSet<qint64> ZylCartoSpreadsheet::removedLines(const QVector<qint64> &stored, const QVector<qint64> &shown)
{
    QSet<qint64> removed(stored.cbegin(), stored.cend());
    removed.subtract(QSet<qint64>(shown.cbegin(), shown.cend()));
    removed.remove(0);
    return removed;
}

// The band text of a row (its danger) or a column (its system), as read
// for a line the page no longer shows.
QString ZylCartoSpreadsheet::bandText(bool row, int place, bool asRead) const
{
    if (asRead) {
        const ZylBddCartoManager::CartoGrid &cells = m_read.cells;
        const int r = row ? place : 0;
        const int c = row ? 0 : place;
        return r < cells.size() && c < cells.at(r).size() ? cells.at(r).at(c).value().toString() : QString();
    }
    const QRect block = row ? table->cellBlock(place, 0) : table->cellBlock(0, place);
    const QTableWidgetItem *cell = table->item(block.top(), block.left());
    return cell ? cell->text() : QString();
}

// A cell with the texts of its bands' blocks; a line alone where the other
// is another session's new one.
QString ZylCartoSpreadsheet::cellName(int row, int column, bool asRead) const
{
    if (row < 0 || column < 0)
        return row >= 0 ? tr("la ligne %1").arg(row + 1) : tr("la colonne %1").arg(column + 1);
    QString name = tr("la cellule ligne %1, colonne %2").arg(row + 1).arg(column + 1);
    const QString danger = bandText(true, row, asRead);
    const QString system = bandText(false, column, asRead);
    if (!danger.isEmpty() || !system.isEmpty())
        name += QStringLiteral(" (%1 / %2)").arg(danger, system);
    return name;
}

// A scenario by its line in the scenario table, its cell as the page read
// it (a line it deleted) or shows it (a cell it cut or cleared).
QString ZylCartoSpreadsheet::tieNames(const QVector<ZylBddCartoMerge::Clash> &clashes, int shown) const
{
    QVector<ZylCartoTiedScenario> scenarios;
    QStringList names;
    for (const ZylBddCartoMerge::Clash &clash : clashes) {
        if (clash.kind != ZylBddCartoMerge::Clash::Tie || names.size() == shown)
            continue;
        if (scenarios.isEmpty() && !ZylBddCartoTies::scenarios(m_heldAnalyse, &scenarios))
            qCWarning(lcMap) << "the scenarios of the analysis" << m_heldAnalyse << "were not read to be named";
        int line = 0;
        while (line < scenarios.size() && scenarios.at(line).id != clash.scenario)
            ++line;
        const QString scenario = line < scenarios.size() ? tr("le scénario %1 du tableau des scénarios").arg(line + 1)
                                                         : tr("un scénario");
        // A cell cut or cleared is still shown; a deleted line's, as read.
        names << (clash.deletedHere ? tr("%1, associé par l'autre session à %2 que vous avez supprimée")
                                    : tr("%1, associé par l'autre session à %2 que vous avez vidée"))
                     .arg(scenario, cellName(clash.row, clash.column, clash.deletedHere));
    }
    return names.join(QStringLiteral(" ; "));
}

// The first of what clashed, numbered as the grid shows its lines.
QString ZylCartoSpreadsheet::clashNames(const QVector<ZylBddCartoMerge::Clash> &clashes) const
{
    const int shown = 5;
    QStringList names;
    for (int i = 0; i < clashes.size() && i < shown; ++i) {
        const ZylBddCartoMerge::Clash &clash = clashes.at(i);
        const bool asRead = clash.deletedHere;
        const auto band = [&](bool row, int place) {
            const QString text = bandText(row, place, asRead);
            return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
        };
        QString name;
        switch (clash.kind) {
        case ZylBddCartoMerge::Clash::Cell:
            name = cellName(clash.row, clash.column, false);
            break;
        case ZylBddCartoMerge::Clash::Tie:
            name = tieNames({clash}, 1);
            break;
        case ZylBddCartoMerge::Clash::Row:
            name = (asRead ? tr("la ligne %1 que vous avez supprimée") : tr("la ligne %1")).arg(clash.row + 1)
                   + band(true, clash.row);
            break;
        case ZylBddCartoMerge::Clash::Column:
            name = (asRead ? tr("la colonne %1 que vous avez supprimée") : tr("la colonne %1")).arg(clash.column + 1)
                   + band(false, clash.column);
            break;
        case ZylBddCartoMerge::Clash::Block:
            name = tr("la fusion en ligne %1, colonne %2").arg(clash.row + 1).arg(clash.column + 1);
            break;
        }
        if (clash.deletedThere)
            name += tr(", dont l'autre session a supprimé la ligne ou la colonne");
        names << name;
    }
    if (names.isEmpty())
        return QString();
    if (clashes.size() > shown)
        names << tr("et %n autre(s)", nullptr, clashes.size() - shown);
    return tr("Modifié des deux côtés : %1.").arg(names.join(QStringLiteral(" ; ")));
}

QStringList ZylCartoSpreadsheet::headerNames(bool dangers) const
{
    QStringList names;
    QSet<QString> seen;
    const int count = dangers ? table->rowCount() : table->columnCount();
    for (int i = kBand; i < count; ++i) {
        const int row = dangers ? i : 0;
        const int column = dangers ? 0 : i;
        // A cell inside a merged block speaks with the block's top-left cell.
        const QRect block = table->cellBlock(row, column);
        const QTableWidgetItem *cell = table->item(block.top(), block.left());
        const QString text = cell ? cell->text() : QString();
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            names << text;
        }
    }
    return names;
}

QStringList ZylCartoSpreadsheet::dangerNames() const
{
    return headerNames(true);
}

QStringList ZylCartoSpreadsheet::systemNames() const
{
    return headerNames(false);
}

bool ZylCartoSpreadsheet::writeIndexes()
{
    return ZylBddIndexDangerManager::updateFromCarto(dangerNames())
           && ZylBddIndexSystemeManager::updateFromCarto(systemNames());
}

bool ZylCartoSpreadsheet::saveIndexes()
{
    if (!holdsCurrentMap() || !closeIndexWindow())
        return false;
    ZylBddGridTransaction transaction;
    return transaction.finish(writeIndexes());
}

// What reads the index lists (the index window, the scenario dialogs) shows
// the lists last written when these cannot be: the user is told.
void ZylCartoSpreadsheet::refreshIndexes()
{
    if (!holdsCurrentMap() || saveIndexes())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Index"),
                                tr("Les index des dangers et des systèmes n'ont pas pu être mis à jour d'après la "
                                   "cartographie : ceux affichés sont les derniers enregistrés."),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
}

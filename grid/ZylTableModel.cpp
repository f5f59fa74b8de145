/*
 * Holds a grid of cells and serves it by role: the index gives the row, while the column comes
 * from the role through roleColumns. Edits made with setCellText or setCellData become undo
 * commands, and the stack's clean state tells whether there is something to save. Single row and
 * column changes go through insertRow, insertColumn, removeRow and removeColumn, which call the
 * matching bulk method, renumber and then announce a new layout. Entry i of roleColumns belongs to
 * column i, and column changes have to keep it so.
 */
#include "ZylTableModel.h"

#include "ZylExport.h"
#include "ZylUndoRedoValue.h"

#include <QUndoStack>

namespace {

// New cells hold one space, so they do not compare equal to an empty string.
const QVariant blankCell = QStringLiteral(" ");

} // namespace

ZylTableModel::ZylTableModel(QObject *parent)
    : QAbstractTableModel(parent), undoStack(new QUndoStack(this))
{
    connect(undoStack, &QUndoStack::canRedoChanged, this, &ZylTableModel::canRedoChangedSignal);
    connect(undoStack, &QUndoStack::canUndoChanged, this, &ZylTableModel::canUndoChangedSignal);
}

ZylTableModel::~ZylTableModel()
{
    delete exporter;
    // The stack is also a child of this object. Deleting it here removes it from the children, so
    // QObject does not delete it a second time.
    delete undoStack;
}

bool ZylTableModel::saveOnLeave()
{
    // The result is kept for savedOnLeave, which also asks for a clean stack: an edit made after a
    // successful save turns its answer to false.
    leftSaved = saveToBdd();
    // Every edit goes through the undo stack: its clean state is what the store holds.
    if (leftSaved)
        undoStack->setClean();
    return leftSaved;
}

bool ZylTableModel::hasUnsavedEdits() const
{
    return !undoStack->isClean();
}

bool ZylTableModel::savedOnLeave() const
{
    return leftSaved && undoStack->isClean();
}

// A table: its cells have no children.
int ZylTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cells.size();
}

int ZylTableModel::columnCount(const QModelIndex &parent) const
{
    // The first row stands for the others, so rows must have equal lengths. A grid without rows
    // has no columns.
    return parent.isValid() || cells.isEmpty() ? 0 : cells.first().size();
}

int ZylTableModel::rowCount() const
{
    return rowCount(QModelIndex());
}

int ZylTableModel::columnCount() const
{
    return columnCount(QModelIndex());
}

bool ZylTableModel::isInside(int col, int row) const
{
    // The row is tested first because cells.at(row) needs a valid one. The order of arguments is
    // column, then row.
    return row >= 0 && row < cells.size() && col >= 0 && col < cells.at(row).size();
}

QVariant ZylTableModel::data(const QModelIndex &index, int role) const
{
    // The index's own column is ignored: with a role bound to column 2, an index at row 3, column
    // 0 reads row 3, column 2. A role without a column gives -1, which isInside refuses.
    const int col = columnForRole(role);
    if (!isInside(col, index.row()))
        return QVariant();
    return cells.at(index.row()).at(col).value();
}

bool ZylTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int col = columnForRole(role);
    if (!isInside(col, index.row()))
        return false;
    // Writes the cell directly and adds nothing to the undo stack, unlike setCellData.
    cells[index.row()][col].setValue(value);
    emit dataChanged(index, index, {});
    return true;
}

QHash<int, QByteArray> ZylTableModel::roleNames() const
{
    return roleNameTable;
}

bool ZylTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to the number of rows appends.
    if (count < 1 || row < 0 || row > cells.size())
        return false;
    // Read before the insertion, when it still describes the existing rows. In an empty grid it is
    // 0, so the new rows get no cells.
    const int columns = columnCount();
    beginInsertRows(parent, row, row + count - 1);
    for (int k = 0; k < count; ++k) {
        ZylGridRow newRow;
        newRow.reserve(columns);
        for (int j = 0; j < columns; ++j)
            newRow.append(ZylCell(blankCell, row + k, j));
        cells.insert(row + k, newRow);
    }
    endInsertRows();
    return true;
}

// One column at `column`, whatever count is.
bool ZylTableModel::insertColumns(int column, int, const QModelIndex &parent)
{
    // An empty grid is refused, as there is no row to hold the new cell. A column equal to the
    // count appends.
    if (cells.isEmpty() || column < 0 || column > columnCount())
        return false;
    beginInsertColumns(parent, column, column);
    for (int r = 0; r < cells.size(); ++r)
        cells[r].insert(column, ZylCell(blankCell, r, column));
    endInsertColumns();
    return true;
}

bool ZylTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (count < 1 || row < 0 || row + count > cells.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    cells.remove(row, count);
    endRemoveRows();
    return true;
}

bool ZylTableModel::removeColumns(int column, int, const QModelIndex &parent)
{
    if (column < 0 || column >= columnCount())
        return false;
    beginRemoveColumns(parent, column, column);
    for (ZylGridRow &r : cells)
        r.remove(column);
    // Roles move with their columns: after column 1 is removed from A, B, C, the role of C stays
    // bound to C, now at column 1. This is done before endRemoveColumns, so views that react to it
    // find matching roles.
    if (column < roleColumns.size())
        roleColumns.removeAt(column);
    renumberRoleColumns();
    endRemoveColumns();
    return true;
}

void ZylTableModel::populate()
{
}

bool ZylTableModel::exportTo(QString)
{
    return false;
}

bool ZylTableModel::runExport(ZylExport *newExporter, const QString &path)
{
    // The model keeps one exporter at a time and takes ownership of the new one, which its
    // destructor deletes. A null one still discards the previous exporter, then reports failure.
    ZylExport::discard(exporter);
    exporter = newExporter;
    if (!exporter)
        return false;
    // Connected before the export starts, so a finish signal sent from inside exportTo is passed
    // on too.
    connect(exporter, &ZylExport::exportFinished, this, &ZylTableModel::exportFinished);
    return exporter->exportTo(path);
}

bool ZylTableModel::saveToBdd()
{
    // Reports success without storing anything, and on that answer saveOnLeave marks the stack
    // clean.
    return true;
}

QVariant ZylTableModel::getCellText(int column, int row) const
{
    if (!isInside(column, row))
        return QVariant();
    return cells.at(row).at(column).value();
}

void ZylTableModel::setCellText(int col, int row, QVariant v)
{
    pushEdit(col, row, v);
}

void ZylTableModel::setCellData(int col, int row, QVariant &v)
{
    pushEdit(col, row, v);
}

// Cells outside the grid and unchanged values create no undo step. The cell is not written here:
// push runs the command's redo at once. The command takes the row before the column, the reverse
// of this method.
void ZylTableModel::pushEdit(int col, int row, const QVariant &v)
{
    if (!isInside(col, row))
        return;
    const QVariant old = getCellText(col, row);
    if (old == v)
        return;
    undoStack->push(new ZylUndoRedoValue(this, row, col, old, v));
}

void ZylTableModel::setCellDataCommand(int col, int row, QVariant &v)
{
    setCellTextCommand(col, row, v);
}

// Changes the cell and notifies views without touching the undo stack, so it does not add a step
// of its own.
void ZylTableModel::setCellTextCommand(int col, int row, QVariant v)
{
    if (!isInside(col, row))
        return;
    cells[row][col].setValue(v);
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {});
}

void ZylTableModel::setVerticalHeadersWidth(int value)
{
    verticalHeadersWidth = value;
}

void ZylTableModel::setVerticalHeadersHeight(QVector<int> value)
{
    verticalHeadersHeight = value;
}

void ZylTableModel::setHorizontalHeadersHeight(int value)
{
    horizontalHeadersHeight = value;
}

void ZylTableModel::setHorizontalHeadersWidth(QVector<int> value)
{
    horizontalHeadersWidth = value;
}

bool ZylTableModel::insertRow(int row, const QModelIndex &parent)
{
    if (!insertRows(row, 1, parent))
        return false;
    // insertRows numbers the new cells but leaves the old numbers on the rows it pushed down.
    renumberCells();
    emit layoutChanged();
    return true;
}

bool ZylTableModel::insertRow(int row)
{
    return insertRow(row, QModelIndex());
}

bool ZylTableModel::insertColumn(int column, int role, const QModelIndex &parent)
{
    if (!insertColumns(column, 1, parent))
        return false;
    // The number is turned into a name: 3 looks up "append_col_3", registered by buildRoleNames. A
    // name not in the table binds the column to role 0.
    const int boundRole = roleByNameTable.value("append_col_" + QByteArray::number(role), 0);
    // The entry goes in at the column's position and pushes later ones along. The list may be
    // shorter than the grid, so the position is limited to its end.
    roleColumns.insert(qMin(column, roleColumns.size()), qMakePair(boundRole, column));
    renumberRoleColumns();
    renumberCells();
    emit layoutChanged();
    return true;
}

bool ZylTableModel::insertColumn(int column, int role)
{
    return insertColumn(column, role, QModelIndex());
}

bool ZylTableModel::removeRow(int row, const QModelIndex &parent)
{
    if (!removeRows(row, 1, parent))
        return false;
    renumberCells();
    emit layoutChanged();
    return true;
}

bool ZylTableModel::removeRow(int row)
{
    return removeRow(row, QModelIndex());
}

bool ZylTableModel::removeColumn(int column, const QModelIndex &parent)
{
    if (!removeColumns(column, 1, parent))
        return false;
    renumberCells();
    emit layoutChanged();
    return true;
}

bool ZylTableModel::removeColumn(int column)
{
    return removeColumn(column, QModelIndex());
}

// Looks at the column numbers in the entries, not at the roles: a column is available when no
// entry points to it.
bool ZylTableModel::isAvailableColumnRole(int col) const
{
    for (const auto &entry : roleColumns) {
        if (entry.second == col)
            return false;
    }
    return true;
}

int ZylTableModel::getAvailableRoleColumn() const
{
    // Returns the lowest free column number: with entries for columns 0, 1 and 2 it gives 3. If
    // none below maxRoleNumber is free, it gives -1.
    for (int n = 0; n < maxRoleNumber; ++n) {
        if (isAvailableColumnRole(n))
            return n;
    }
    return -1;
}

void ZylTableModel::redo()
{
    if (undoStack->canRedo())
        undoStack->redo();
}

void ZylTableModel::undo()
{
    if (undoStack->canUndo())
        undoStack->undo();
}

int ZylTableModel::columnForRole(int role) const
{
    for (const auto &entry : roleColumns) {
        if (entry.first == role)
            return entry.second;
    }
    return -1;
}

// Role numbers start at 1 and columns at 0, so col_1 is bound to column 0. The grid must be filled
// first, because the bindings are made for the columns it has at this moment.
void ZylTableModel::buildRoleNames()
{
    for (int n = 1; n <= maxRoleNumber; ++n) {
        const QByteArray col = "col_" + QByteArray::number(n);
        const QByteArray append = "append_col_" + QByteArray::number(n);
        roleNameTable.insert(firstColRole + n, col);
        roleNameTable.insert(firstAppendColRole + n, append);
        roleByNameTable.insert(col, firstColRole + n);
        roleByNameTable.insert(append, firstAppendColRole + n);
    }
    // Not cleared: a second call adds a second run, and lookups take the first entry.
    for (int i = 0; i < columnCount(); ++i)
        roleColumns.append(qMakePair(firstColRole + 1 + i, i));
}

// Each cell stores its own position, which goes out of date for cells after an inserted or removed
// line.
void ZylTableModel::renumberCells()
{
    for (int i = 0; i < cells.size(); ++i) {
        for (int j = 0; j < cells.at(i).size(); ++j) {
            cells[i][j].setRow(i);
            cells[i][j].setColumn(j);
        }
    }
}

// Binds each entry to the column at its own position in the list. Entries past the last column
// keep their old number.
void ZylTableModel::renumberRoleColumns()
{
    const int n = qMin(columnCount(), roleColumns.size());
    for (int i = 0; i < n; ++i)
        roleColumns[i].second = i;
}

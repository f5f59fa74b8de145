/*
 * Checks a table model through small grids whose values tell where each cell began, so a test can
 * see whether data, roles and undo steps followed a cell that moved. GridModel fills the inherited
 * cells directly and opens up the role members for the tests. Cells are reached in two ways: by
 * position, with the column given before the row, or by role, where the role alone picks the
 * column. Edits made with setCellText go on the undo stack, while setData and the row and column
 * changes do not.
 */
#include "ZylTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// A model over a fixed grid: id column then text columns.
class GridModel : public ZylTableModel
{
public:
    // GridModel(2, 3) holds 100, "r0c1", "r0c2" and then 101, "r1c1", "r1c2". The numbers in a
    // text stay those of the starting position, whatever is inserted or removed later.
    GridModel(int rows, int columns)
    {
        for (int r = 0; r < rows; ++r) {
            ZylGridRow row;
            row.append(ZylCell(100 + r, r, 0));
            for (int c = 1; c < columns; ++c)
                row.append(ZylCell(QStringLiteral("r%1c%2").arg(r).arg(c), r, c));
            cells.append(row);
        }
        // A grid without rows gets no roles, which emptyModelHasNoRoles depends on.
        if (rowCount() > 0)
            buildRoleNames();
    }
    using ZylTableModel::buildRoleNames;
    using ZylTableModel::roleColumns;

    // The index can stay at column 0 because the role decides which column answers.
    QVariant byRole(int row, int role) const { return data(index(row, 0), role); }
    // Each cell stores its own row and column. Inserting or removing must renumber the cells that
    // moved, or their stored position no longer matches their place in the grid.
    bool cellsNumbered() const
    {
        for (int i = 0; i < cells.size(); ++i)
            for (int j = 0; j < cells.at(i).size(); ++j)
                if (cells.at(i).at(j).row() != i || cells.at(i).at(j).column() != j)
                    return false;
        return true;
    }
};

class TestTableModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModelHasNoRoles();
    void rolesReadTheirColumns();
    void outsideTheGridIsInvalid_data();
    void outsideTheGridIsInvalid();
    void editIsUndoable();
    void equalValueIsNoEdit();
    void setDataIsNotUndoable();
    void undoAfterRowInsertedAboveEditsTheSameCell();
    void undoAfterColumnInsertedBeforeEditsTheSameCell();
    void undoOfARemovedRowDoesNothing();
    void insertRowAddsBlankCells();
    void insertRowIntoEmptyModelHasNoCells();
    void insertColumnBindsAppendRole();
    void insertColumnOutsideRolesBindsRoleZero();
    void removeColumnDropsItsRole();
    void outOfRangeStructureChangesAreRefused_data();
    void outOfRangeStructureChangesAreRefused();
    void availableRoleColumn();
    void buildingRolesTwiceKeepsAnswers();
    void cellsHaveNoChildren();
};

void TestTableModel::emptyModelHasNoRoles()
{
    GridModel model(0, 0);
    QVERIFY(model.roleNames().isEmpty());
    QCOMPARE(model.columnCount(), 0);
    // On an empty model index(0, 0) is an invalid index, so data() has to cope with one.
    QVERIFY(!model.data(model.index(0, 0), ZylTableModel::firstColRole + 2).isValid());
}

void TestTableModel::rolesReadTheirColumns()
{
    GridModel model(3, 3);
    const QHash<int, QByteArray> names = model.roleNames();
    // Role 256 + n is named col_n and role 756 + n append_col_n, for n from 1 to 500. At the start
    // column c answers to role 257 + c, so col_1 reads column 0.
    QCOMPARE(names.value(257), QByteArray("col_1"));
    QCOMPARE(names.value(756), QByteArray("col_500"));
    QCOMPARE(names.value(757), QByteArray("append_col_1"));
    QCOMPARE(names.value(1256), QByteArray("append_col_500"));
    QCOMPARE(model.byRole(1, 257), QVariant(101));               // col_1 is the id
    QCOMPARE(model.byRole(1, 258), QVariant(QStringLiteral("r1c1")));
    // The view's column does not matter, only the role.
    QCOMPARE(model.data(model.index(1, 2), 258), QVariant(QStringLiteral("r1c1")));
    // Column 0 of row 2, so the id 100 + 2. The order is the reverse of index(), which takes the
    // row first.
    QCOMPARE(model.getCellText(0, 2), QVariant(102));
}

void TestTableModel::outsideTheGridIsInvalid_data()
{
    // The columns follow the argument order of getCellText, column before row. In a 3 by 3 grid
    // the valid positions are 0 to 2, so 3 and -1 are the nearest values outside.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("row past the end") << 1 << 3;
    QTest::newRow("negative row") << 1 << -1;
    QTest::newRow("column past the end") << 3 << 0;
    QTest::newRow("negative column") << -1 << 0;
}

void TestTableModel::outsideTheGridIsInvalid()
{
    QFETCH(int, column);
    QFETCH(int, row);
    GridModel model(3, 3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.getCellText(column, row).isValid());
    model.setCellText(column, row, QStringLiteral("x"));
    model.setCellTextCommand(column, row, QStringLiteral("x"));
    QVERIFY(!model.undoStackObject()->canUndo());
    QCOMPARE(changed.count(), 0);
    // Roles beyond the last column and plain display roles answer nothing.
    QVERIFY(!model.byRole(0, 257 + 3).isValid());
    QVERIFY(!model.byRole(0, Qt::DisplayRole).isValid());
    QVERIFY(!model.setData(model.index(0, 0), 1, 257 + 3));
}

void TestTableModel::editIsUndoable()
{
    GridModel model(2, 3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy canUndo(&model, &ZylTableModel::canUndoChangedSignal);
    QSignalSpy canRedo(&model, &ZylTableModel::canRedoChangedSignal);
    model.setCellText(2, 1, QStringLiteral("new"));
    QCOMPARE(model.getCellText(2, 1), QVariant(QStringLiteral("new")));
    QCOMPARE(changed.count(), 1);
    // The signal must name the edited cell itself, row 1 and column 2, although the edit was given
    // as (2, 1).
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(1, 2));
    QCOMPARE(canUndo.count(), 1);
    QCOMPARE(canUndo.at(0).at(0).toBool(), true);
    model.undo();
    QCOMPARE(model.getCellText(2, 1), QVariant(QStringLiteral("r1c2")));
    // Only the last state counts here, so the signal may come more than once.
    QVERIFY(canRedo.count() >= 1);
    QCOMPARE(canRedo.last().at(0).toBool(), true);
    model.redo();
    QCOMPARE(model.getCellText(2, 1), QVariant(QStringLiteral("new")));
    // The stack holds a single command. This redo changes nothing, the next undo brings back
    // "r1c2", and the undo after it finds an empty history.
    model.redo(); // nothing left to redo
    model.undo();
    model.undo(); // nothing left to undo
    QCOMPARE(model.getCellText(2, 1), QVariant(QStringLiteral("r1c2")));
}

void TestTableModel::equalValueIsNoEdit()
{
    GridModel model(1, 2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setCellText(1, 0, QStringLiteral("r0c1"));
    model.setCellText(0, 0, QStringLiteral("100")); // "100" equals the number 100
    QCOMPARE(changed.count(), 0);
    // Without the comparison the user would get an undo step that changes nothing.
    QVERIFY(!model.undoStackObject()->canUndo());
}

void TestTableModel::setDataIsNotUndoable()
{
    GridModel model(1, 2);
    // Role 258 selects column 1 even though the index names column 0, which is why the value is
    // read back from column 1.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("direct"), 258));
    QCOMPARE(model.getCellText(1, 0), QVariant(QStringLiteral("direct")));
    QVERIFY(!model.undoStackObject()->canUndo());
}

void TestTableModel::undoAfterRowInsertedAboveEditsTheSameCell()
{
    GridModel model(3, 3);
    model.setCellText(1, 1, QStringLiteral("edited"));
    QVERIFY(model.insertRow(0));
    QCOMPARE(model.getCellText(1, 2), QVariant(QStringLiteral("edited")));
    // The insertion is not a step of its own, so this undo reaches the edit. The command has to
    // follow its cell from row 1 to row 2; with the old position it would overwrite "r0c1".
    model.undo();
    QCOMPARE(model.getCellText(1, 2), QVariant(QStringLiteral("r1c1")));
    QCOMPARE(model.getCellText(1, 1), QVariant(QStringLiteral("r0c1"))); // the row now at 1 is untouched
    model.redo();
    QCOMPARE(model.getCellText(1, 2), QVariant(QStringLiteral("edited")));
}

void TestTableModel::undoAfterColumnInsertedBeforeEditsTheSameCell()
{
    GridModel model(2, 3);
    model.setCellText(2, 0, QStringLiteral("edited"));
    QVERIFY(model.insertColumn(1, 1));
    model.undo();
    // The edited cell moved from column 2 to 3, and "r0c1" moved from 1 to 2, where an undo at the
    // old position would have hit it.
    QCOMPARE(model.getCellText(3, 0), QVariant(QStringLiteral("r0c2")));
    QCOMPARE(model.getCellText(2, 0), QVariant(QStringLiteral("r0c1")));
}

void TestTableModel::undoOfARemovedRowDoesNothing()
{
    GridModel model(2, 2);
    model.setCellText(1, 1, QStringLiteral("edited"));
    QVERIFY(model.removeRow(1));
    // The edited cell went with its row. The undo must neither bring the row back nor write into
    // the remaining one.
    model.undo();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getCellText(1, 0), QVariant(QStringLiteral("r0c1")));
}

void TestTableModel::insertRowAddsBlankCells()
{
    GridModel model(2, 3);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QVERIFY(model.insertRow(0));
    QCOMPARE(model.rowCount(), 3);
    // A blank cell holds one space rather than an empty string, and this includes the id column.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(model.getCellText(c, 0), QVariant(QStringLiteral(" ")));
    QCOMPARE(model.getCellText(0, 1), QVariant(100));
    QVERIFY(model.cellsNumbered());
    QCOMPARE(layout.count(), 1);
}

void TestTableModel::insertRowIntoEmptyModelHasNoCells()
{
    GridModel model(0, 0);
    QVERIFY(model.insertRow(0));
    QCOMPARE(model.rowCount(), 1);
    // The width of a new row comes from the existing grid, so with no columns the row has no
    // cells.
    QCOMPARE(model.columnCount(), 0);
}

void TestTableModel::insertColumnBindsAppendRole()
{
    GridModel model(2, 3);
    QVERIFY(model.isAvailableColumnRole(3));
    // The first argument is the position, the second the number of the append role: the new column
    // stands at 1 and answers to append_col_3, role 759. The old columns 1 and 2 move to 2 and 3
    // but keep roles 258 and 259, so a view bound to a role keeps showing the same data.
    QVERIFY(model.insertColumn(1, 3));
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.byRole(0, 756 + 3), QVariant(QStringLiteral(" ")));       // append_col_3
    QCOMPARE(model.byRole(0, 258), QVariant(QStringLiteral("r0c1")));        // col_2 followed its data
    QCOMPARE(model.byRole(0, 259), QVariant(QStringLiteral("r0c2")));
    QVERIFY(!model.isAvailableColumnRole(3));
    QVERIFY(model.cellsNumbered());
    QCOMPARE(model.getAvailableRoleColumn(), 4);
}

void TestTableModel::insertColumnOutsideRolesBindsRoleZero()
{
    GridModel model(1, 2);
    QVERIFY(model.insertColumn(0, 0));
    // Number 0 lies outside 1 to 500, so the new column is bound to role 0. The id column, now at
    // 1, still answers to 257.
    QCOMPARE(model.roleColumns.first().first, 0);
    QCOMPARE(model.byRole(0, 257), QVariant(100));
}

void TestTableModel::removeColumnDropsItsRole()
{
    GridModel model(2, 3);
    QVERIFY(model.removeColumn(1));
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.getCellText(1, 0), QVariant(QStringLiteral("r0c2")));
    // Roles stay with their data: 259 now reads column 1, while 258 went with the removed column
    // and is not handed to its neighbour.
    QCOMPARE(model.byRole(0, 259), QVariant(QStringLiteral("r0c2"))); // col_3 now answers at column 1
    QVERIFY(!model.byRole(0, 258).isValid());
    QVERIFY(model.cellsNumbered());
}

void TestTableModel::outOfRangeStructureChangesAreRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("at");
    QTest::newRow("remove row -1") << "removeRow" << -1;
    QTest::newRow("remove row past end") << "removeRow" << 2;
    // Insertion reaches one place further than removal, because inserting at the count appends.
    // With two rows, 2 is therefore listed for removeRow only, and the first bad value for
    // insertRow is 3.
    QTest::newRow("insert row past end") << "insertRow" << 3;
    QTest::newRow("remove column -1") << "removeColumn" << -1;
    QTest::newRow("remove column past end") << "removeColumn" << 3;
    QTest::newRow("insert column past end") << "insertColumn" << 4;
}

void TestTableModel::outOfRangeStructureChangesAreRefused()
{
    QFETCH(QString, operation);
    QFETCH(int, at);
    GridModel model(2, 3);
    bool ok = true;
    if (operation == QLatin1String("removeRow"))
        ok = model.removeRow(at);
    else if (operation == QLatin1String("insertRow"))
        ok = model.insertRow(at);
    else if (operation == QLatin1String("removeColumn"))
        ok = model.removeColumn(at);
    else
        ok = model.insertColumn(at, 1);
    QVERIFY(!ok);
    // A refused call must leave the grid as it was, not merely return false.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
}

void TestTableModel::availableRoleColumn()
{
    GridModel full(1, 500);
    // With all 500 columns in use there is no number left to give, which is reported as -1.
    QCOMPARE(full.getAvailableRoleColumn(), -1);
    GridModel some(1, 4);
    QCOMPARE(some.getAvailableRoleColumn(), 4);
}

void TestTableModel::buildingRolesTwiceKeepsAnswers()
{
    GridModel model(2, 5);
    model.buildRoleNames();
    // The constructor has already built the roles once, so the second call adds another five
    // entries to the first five. Lookups must still find the right column: role 261 is column 4.
    // The names stay at 1000 because they are keyed by role.
    QCOMPARE(model.roleColumns.size(), 10);
    QCOMPARE(model.byRole(1, 261), QVariant(QStringLiteral("r1c4")));
    QCOMPARE(model.roleNames().size(), 1000);
}

// A table model: the tester asks every cell for children and must find none,
// through edits and structure changes alike.
void TestTableModel::cellsHaveNoChildren()
{
    GridModel model(3, 3);
    // The tester checks the model again whenever it signals a change, so the calls below are tests
    // even without a QVERIFY on the contents. In this mode its findings count as failures of the
    // running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex cell = model.index(1, 1);
    QCOMPARE(model.rowCount(cell), 0);
    QCOMPARE(model.columnCount(cell), 0);
    // Called through the base class, where hasChildren is public, since QAbstractTableModel makes
    // its own override private.
    QVERIFY(!static_cast<const QAbstractItemModel &>(model).hasChildren(cell));
    model.setCellText(1, 1, QStringLiteral("x"));
    QVERIFY(model.insertRow(1));
    QVERIFY(model.insertColumn(2, 4));
    QVERIFY(model.removeRow(0));
    QVERIFY(model.removeColumn(1));
    // The edited cell went from row 1 to 2 and back to 1, and was then removed with column 1, so
    // this undo runs for a cell that no longer exists.
    model.undo();
}

QTEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"

#include "GridState.h"
#include "StoreFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddStatus.h"
#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoCellPainter.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoCommentsText.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightTable.h"
#include "ZylElidedPushButton.h"
#include "ZylNativePrinter.h"
#include "ZylSerialisationBackup.h"
#include "../support/ZylModalGuard.h"
#include "../support/ZylRowsRead.h"
#include "../support/ZylStatementsRun.h"

#include <QAction>
#include <QDjango.h>
#include <QDialog>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFile>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QQuickView>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// The page with its windows taken instead of shown.
class TestPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::ZylCartoSpreadsheet;
    using ZylCartoSpreadsheet::chooserAction;
    using ZylCartoSpreadsheet::cut;
    using ZylCartoSpreadsheet::deleteContents;
    using ZylCartoSpreadsheet::deleteEntireColumns;
    using ZylCartoSpreadsheet::deleteEntireRows;
    using ZylCartoSpreadsheet::dragDropSlot;
    using ZylCartoSpreadsheet::exportationSlot;
    using ZylCartoSpreadsheet::insertColumns;
    using ZylCartoSpreadsheet::insertCommentaire;
    using ZylCartoSpreadsheet::insertRows;
    using ZylCartoSpreadsheet::menuBar;
    using ZylCartoSpreadsheet::menuToolBar;
    using ZylCartoSpreadsheet::paste;
    using ZylCartoSpreadsheet::removeCommentaire;
    using ZylCartoSpreadsheet::backAction;
    using ZylCartoSpreadsheet::fusion;
    using ZylCartoSpreadsheet::closeRequired;
    using ZylCartoSpreadsheet::scenarioTableAction;
    using ZylCartoSpreadsheet::indexSlot;
    using ZylCartoSpreadsheet::deleteRowsAction;
    using ZylCartoSpreadsheet::deleteColumnsAction;
    using ZylCartoSpreadsheet::insertColumnsAction;
    using ZylCartoSpreadsheet::insertRowsAction;
    using ZylCartoSpreadsheet::saveAction;

    QStringList shown;
    bool realWindows = false; // windows shown as the program shows them
    QStringList reachQuestions;
    bool reachAnswer = true; // to a deletion that reaches unselected lines
    QStringList modal;
    QStringList messages; // texts of the message boxes among them
    QString pdfPath;
    QStringList calls;        // main-window members asked for
    int leaveQuestions = 0;
    bool leaveAnswer = false; // the answer to the failed-save question
    int otherSessionQuestions = 0;
    QStringList questionOrigins; // the first words of each question
    OtherSessionChoice otherSessionAnswer = OtherSessionChoice::Cancel;

protected:
    OtherSessionChoice askAfterOtherSession() override
    {
        ++otherSessionQuestions;
        questionOrigins << byAutomaticSave();
        return otherSessionAnswer;
    }
    bool confirmLeaveAfterFailedSave() override
    {
        ++leaveQuestions;
        return leaveAnswer;
    }
    bool callMainWindow(const char *member) override
    {
        calls << QString::fromLatin1(member);
        return true;
    }
    void runModal(QDialog *dialog) override
    {
        modal << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            messages << box->text();
        delete dialog;
    }
    void showWindow(QWidget *window) override
    {
        shown << QString::fromLatin1(window->metaObject()->className());
        if (realWindows)
            ZylCartoSpreadsheet::showWindow(window);
        else
            delete window;
    }
    bool confirmDeletionBeyondSelection(const QString &text) override
    {
        reachQuestions << text;
        return reachAnswer;
    }
    void showSubQmlWindow(QString path) override { shown << path; }
    void previewExport(QTableView &view, QString &type) override
    {
        shown << type;
        ZylNativePrinter printer(&view, nullptr, false, true, true);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfPath);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        printer.printInSinglePageSlot(&pdf);
    }
};

QString pdfInfo(const QString &path, const QString &key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(10000))
        return QString();
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + ":"))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

QString text(ZylBaseTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}

void select(ZylBaseTableWidget *grid, const QRect &block)
{
    selectBlock(*grid, block);
}

QStringList notes(ZylBaseTableWidget *grid, int row, int column)
{
    QStringList texts;
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role; ++role)
        texts << grid->itemOrCreate(row, column)->data(role).toString();
    return texts;
}

void setNotes(ZylBaseTableWidget *grid, int row, int column, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        grid->itemOrCreate(row, column)->setData(ZylExtendedItem::Note1Role + i,
                                                 texts.value(i).isNull() ? QStringLiteral("") : texts.at(i));
}

void edit(ZylCartoSpreadsheet &page, int row, int column, const QString &value)
{
    QString oldText = text(page.cartoTable(), row, column);
    QString newText = value;
    page.cellDataChangedSlot(row, column, oldText, newText);
}

QString storedText(int idAnalyse, int row, int column)
{
    const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    return row < cells.size() && column < cells.at(row).size() ? cells.at(row).at(column).value().toString()
                                                               : QStringLiteral("<missing>");
}

// Cells (3, 3) and (4, 4), widths of columns 4 and 5, the rows of cells and the blocks stored.
QString storedShort(int idAnalyse)
{
    const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(idAnalyse);
    const auto width = [&widths](int column) {
        return column < widths.size() ? QString::number(widths.at(column).width()) : QStringLiteral("<missing>");
    };
    return QStringList({storedText(idAnalyse, 3, 3), storedText(idAnalyse, 4, 4), width(4), width(5),
                        QString::number(ZylBddCartoManager::getCartoCells(idAnalyse).size()),
                        QString::number(ZylBddCartoManager::getCartoSpans(idAnalyse).size())})
        .join('/');
}

// The stored map in short: its cells, merged blocks and line sizes.
QString storedMap(int idAnalyse)
{
    QStringList parts;
    int cells = 0;
    for (const QVector<ZylCartoCell> &line : ZylBddCartoManager::getCartoCells(idAnalyse))
        cells += line.size();
    parts << QStringLiteral("%1 cells").arg(cells);
    QStringList blocks;
    for (const ZylCartoSpanRect &span : ZylBddCartoManager::getCartoSpans(idAnalyse))
        blocks << QStringLiteral("%1,%2-%3,%4")
                      .arg(span.topLeftX())
                      .arg(span.topLeftY())
                      .arg(span.bottomRightX())
                      .arg(span.bottomRightY());
    parts << QStringLiteral("blocks ") + blocks.join(QLatin1Char(' '));
    QStringList widths;
    for (const ZylCartoHeaderSize &size : ZylBddCartoManager::getCartoHheaders(idAnalyse))
        widths << QString::number(size.width());
    parts << QStringLiteral("widths ") + widths.join(QLatin1Char(' '));
    QStringList heights;
    for (const ZylCartoHeaderSize &size : ZylBddCartoManager::getCartoVheaders(idAnalyse))
        heights << QString::number(size.height());
    parts << QStringLiteral("heights ") + heights.join(QLatin1Char(' '));
    return parts.join(QStringLiteral("; "));
}

// What the map shows in short: every cell's text, fill and notes, merged
// blocks and line sizes.
QString shownMap(ZylCartoMainTable &grid)
{
    QStringList parts;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem *cell = grid.item(r, c);
            line << (cell ? cell->text() + "|" + cell->data(ZylExtendedItem::FillColorRole).value<QColor>().name()
                                + "|" + notes(&grid, r, c).join("/")
                          : QStringLiteral("-"));
        }
        parts << line.join(' ') + " h" + QString::number(grid.rowHeight(r));
    }
    QStringList widths;
    for (int c = 0; c < grid.columnCount(); ++c)
        widths << QString::number(grid.columnWidth(c));
    parts << widths.join(' ');
    QStringList blocks;
    for (const QRect &block : grid.getAllSpanedCells())
        blocks << QStringLiteral("%1,%2 %3x%4").arg(block.top()).arg(block.left()).arg(block.height()).arg(block.width());
    blocks.sort();
    parts << blocks.join(' ');
    return parts.join('\n');
}

// Another client of the same database: another user, or another instance of
// the program, with its own connection and its own clock.
class OtherClient
{
public:
    OtherClient()
    {
        m_db = QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("otherClient"));
        m_db.open();
    }
    ~OtherClient()
    {
        if (m_locked)
            m_db.rollback();
        if (!m_timeout.isEmpty())
            ZylStoreTestDatabase::exec(QStringLiteral("SET statement_timeout = '%1'").arg(m_timeout));
        if (m_moved)
            ZylStoreTestDatabase::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                           .arg(StoreFixture::q(m_table + QStringLiteral("_away")),
                                                StoreFixture::q(m_table)));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otherClient"));
    }
    bool isOpen() const { return m_db.isOpen(); }

    // Reads of the table fail until this client goes: on a server it holds
    // the table locked past a short statement timeout; SQLite readers wait
    // on no lock, so there the table is moved out of reach.
    bool makeUnreadable(const QString &table)
    {
        m_table = table;
        if (!ZylStoreTestDatabase::onPostgres()) {
            m_moved = ZylStoreTestDatabase::exec(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                    .arg(StoreFixture::q(table), StoreFixture::q(table + QStringLiteral("_away"))));
            return m_moved;
        }
        m_timeout = ZylStoreTestDatabase::scalar(QStringLiteral("SHOW statement_timeout")).toString();
        m_locked = m_db.transaction()
                   && QSqlQuery(m_db).exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE")
                                               .arg(StoreFixture::q(table)));
        return m_locked && ZylStoreTestDatabase::exec(QStringLiteral("SET statement_timeout = 300"));
    }

    // Saves a cell of the map and stamps the analysis, as the program does.
    bool saveCell(int idAnalyse, int row, int column, const QString &value)
    {
        return write(idAnalyse,
                     QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = ? AND %6 = ?")
                         .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("text"), StoreFixture::q("revision"),
                              StoreFixture::q("analyse_id"), StoreFixture::q("row"), StoreFixture::q("column")),
                     {value, idAnalyse, row, column});
    }

    // A write of the map's rows (raising their revisions, as the program
    // does), then the analysis stamped. The store holds an SQLite file for
    // itself alone: there the other session's writes go through the store's
    // connection, unknown to the store.
    bool write(int idAnalyse, const QString &sql, const QVariantList &values)
    {
        const QSqlDatabase db = ZylStoreTestDatabase::onPostgres() ? m_db : QDjango::database();
        QSqlQuery rows(db);
        rows.prepare(sql);
        for (const QVariant &value : values)
            rows.addBindValue(value);
        QSqlQuery stamp(db);
        // The date as this program's own last save left it: only the revision tells.
        stamp.prepare(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = ?")
                          .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("revision"), StoreFixture::q("id")));
        stamp.addBindValue(idAnalyse);
        const bool done = rows.exec() && rows.numRowsAffected() > 0 && stamp.exec();
        if (!done)
            qWarning() << "the other client could not save:" << rows.lastError().text() << stamp.lastError().text()
                       << rows.numRowsAffected();
        return done;
    }

private:
    QSqlDatabase m_db;
    QString m_table;
    QString m_timeout;
    bool m_moved = false;
    bool m_locked = false;
};

} // namespace

class TestCartoPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    void init()
    {
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
    }
    void cleanup() { m_store.reset(); }

    void pageOffersTheMapActions()
    {
        TestPage page;
        QCOMPARE(page.backAction->text(), QStringLiteral("&Revenir à la page Cartographie des SD"));
        QStringList menus;
        for (QAction *menu : page.menuBar->actions()) {
            if (menu->text() == QStringLiteral("Scénarios") || menu->text() == QStringLiteral("Dénombrement")) {
                QStringList entries;
                for (QAction *entry : menu->menu()->actions())
                    entries << entry->text();
                menus << menu->text() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
            }
        }
        QCOMPARE(menus, QStringList({QStringLiteral("Scénarios: Associer un nouveau scénario, Associer un Scénario "
                                                    "existant, Voir les Scénarios associés, Supprimer un Scénario associé"),
                                     QStringLiteral("Dénombrement: Par Dangers Génériques et par Système, Par Dangers "
                                                    "Spécifiques et par Sous-systèmes")}));

        // After the menu bar: a 45-pixel spacer, then five actions each followed by a separator.
        const QList<QAction *> bar = page.menuToolBar->actions();
        int spacer = -1;
        for (int i = 0; i < bar.size(); ++i) {
            auto *label = qobject_cast<QLabel *>(page.menuToolBar->widgetForAction(bar.at(i)));
            if (label && label->width() == 45 && i > 0)
                spacer = i;
        }
        QVERIFY(spacer > 0);
        QStringList tail;
        for (int i = spacer + 1; i < bar.size(); ++i)
            tail << (bar.at(i)->isSeparator() ? QStringLiteral("|") : bar.at(i)->text());
        QCOMPARE(tail, QStringList({"Afficher les Index", "|", "Afficher la base système", "|",
                                    "Afficher la base des Dangers", "|", "Afficher le Référentiel d'Acceptabilité",
                                    "|", "Afficher le tableau des Scénarios", "|"}));
    }

    // The header rows of a new map are tall enough for their own texts: the
    // names written upwards read whole, not "F…".
    void newMapShowsItsHeaderTextsWhole()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QStringList cut;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QModelIndex index = grid->model()->index(row, column);
                if (text(grid, row, column).isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.rect = QRect(QPoint(0, 0), grid->visualRect(index).size());
                const auto region = column < 3 ? ZylCartoCellPainter::Region::DangerBand
                                               : ZylCartoCellPainter::Region::SystemBand;
                if (ZylCartoCellPainter::isTextCut(region, option, index))
                    cut << QStringLiteral("(%1, %2) %3").arg(row).arg(column).arg(text(grid, row, column));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    void loadShowsTheStoredMapOnGridAndPanes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 13);
        QCOMPARE(text(grid, 0, 0), QStringLiteral("Titre"));
        QCOMPARE(text(grid, 1, 2), QStringLiteral("p10 = 0"));
        // Counters and danger titles are not editable; the other header cells are.
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid->item(r, c)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
        QVERIFY(grid->item(5, 5)->flags() & Qt::ItemIsEditable);
        // Spans reach the panes; no scenario is linked yet.
        QCOMPARE(grid->columnSpan(0, 3), 4);
        for (QTableView *pane : {static_cast<QTableView *>(grid->topLeftTable()),
                                 static_cast<QTableView *>(grid->topRightTable()),
                                 static_cast<QTableView *>(grid->bottomLeftTable())}) {
            QCOMPARE(pane->model(), grid->model());
            QCOMPARE(pane->selectionModel(), grid->selectionModel());
            QCOMPARE(pane->columnSpan(0, 3), 4);
            QCOMPARE(pane->rowSpan(3, 0), 4);
        }
        QCOMPARE(grid->item(5, 5)->data(ZylExtendedItem::PageIntRole).toInt(), -1);
        QCOMPARE(page.getUndoStack()->count(), 0);
        QCOMPARE(page.heldAnalyse(), m_analyse);
    }

    void saveAndLoadKeepTheMap()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(4, 4)->setText(QStringLiteral("10"));
        QFont font(QStringLiteral("Arial"), 14);
        font.setItalic(true);
        grid->setCellFont(4, 5, font);
        grid->setCellForeground(4, 5, QBrush(QColor("#123456")));
        grid->setCellAlignment(5, 4, int(Qt::AlignLeft | Qt::AlignVCenter));
        grid->setCellAlignment(5, 5, int(Qt::AlignRight | Qt::AlignVCenter));
        grid->item(6, 6)->setData(ZylExtendedItem::BorderLeftRole, true);
        grid->item(6, 6)->setData(ZylExtendedItem::BorderBottomRole, true);
        grid->item(6, 7)->setData(ZylExtendedItem::BorderAllRole, true);
        grid->item(6, 7)->setData(ZylExtendedItem::BorderWidthRole, 1.5f);
        setNotes(grid, 7, 7, {"remarque", "sous-système", "item", "situation"});
        grid->item(8, 8)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#123456")));
        grid->item(0, 3)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#80ff0000")));
        grid->setSpan(9, 9, 2, 3);
        grid->setColumnWidth(8, 57);
        grid->setRowHeight(10, 44);
        // Scenario counts are worked out at each load, not stored: none here;
        // an empty cell comes back with an empty text.
        for (int r = 0; r < 15; ++r) {
            for (int c = 0; c < 13; ++c) {
                if (r >= 3 && c >= 3)
                    grid->item(r, c)->setData(ZylExtendedItem::PageIntRole, -1);
                if (grid->item(r, c)->text().isEmpty())
                    grid->item(r, c)->setText(QStringLiteral(""));
                setNotes(grid, r, c, notes(grid, r, c));
            }
        }
        const QString before = gridState(*grid);
        QVERIFY(page.writeMap());

        TestPage again;
        QVERIFY(again.populateFromBdd());
        const QString after = gridState(*again.cartoTable());
        if (after != before) {
            const QStringList a = after.split('\n'), b = before.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a.at(i) != b.at(i))
                    qWarning("%s\n%s", qPrintable(b.at(i)), qPrintable(a.at(i)));
        }
        QCOMPARE(after, before);
        QCOMPARE(again.cartoTable()->cellFont(4, 5).pointSize(), 14);
        QCOMPARE(again.cartoTable()->cellForeground(4, 5).color(), QColor("#123456"));
        QCOMPARE(again.cartoTable()->item(6, 7)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 1.5f);
        QCOMPARE(text(again.cartoTable(), 1, 2), QStringLiteral("p10 = 1"));
    }

    void missingSizeRecordsGiveDefaultSizes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        for (int c = 0; c < 13; ++c)
            page.cartoTable()->setColumnWidth(c, 50);
        for (int r = 0; r < 15; ++r)
            page.cartoTable()->setRowHeight(r, 40);
        QVERIFY(page.writeMap());
        const QString where = StoreFixture::q("analyse_id") + " = ? AND " + StoreFixture::q("position") + " >= ?";
        QVERIFY(ZylStoreTestDatabase::exec("DELETE FROM " + StoreFixture::q("zylbddcartohheader") + " WHERE " + where,
                                           {m_analyse, 10}));
        QVERIFY(ZylStoreTestDatabase::exec("DELETE FROM " + StoreFixture::q("zylbddcartovheader") + " WHERE " + where,
                                           {m_analyse, 12}));
        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(again.cartoTable()->columnWidth(9), 50);
        QCOMPARE(again.cartoTable()->columnWidth(10), 100);
        QCOMPARE(again.cartoTable()->columnWidth(12), 100);
        QCOMPARE(again.cartoTable()->rowHeight(11), 40);
        QCOMPARE(again.cartoTable()->rowHeight(14), 30);
    }

    void pageWritesOnlyTheMapItLoadedForTheCurrentAnalysis()
    {
        const int defaultCells = StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse);
        TestPage unloaded;
        QVERIFY(!unloaded.writeMap());
        unloaded.closeRequired();
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse), defaultCells);

        TestPage loaded;
        QVERIFY(loaded.populateFromBdd());
        loaded.cartoTable()->item(3, 3)->setText(QStringLiteral("1"));
        const int other = m_store->createAnalyse(QStringLiteral("Autre")); // the user moves on
        QVERIFY(!loaded.writeMap());
        QVERIFY(!loaded.saveIndexes());
        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(other);
        QCOMPARE(cells.at(3).at(3).value().toString(), QString());
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).at(3).at(3).value().toString(), QString());
        m_store->setCurrent(m_analyse);
        QVERIFY(loaded.writeMap());
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).at(3).at(3).value().toString(), QStringLiteral("1"));
    }

    // A map read in part (a read failed: on a server, a table that another
    // client holds locked past the statement timeout) is shown but never
    // written over the stored one, also once the table can be read again: the
    // user's save says so, leaving after an edit asks, the flush of the
    // backup and the page's end write nothing.
    void mapReadInPartIsNeverWrittenOverTheWhole_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("cells (nothing shown)") << "zylbddcartocell";
        QTest::newRow("column sizes") << "zylbddcartohheader";
        QTest::newRow("row sizes") << "zylbddcartovheader";
        QTest::newRow("merged blocks") << "zylbddcartospan";
    }
    void mapReadInPartIsNeverWrittenOverTheWhole()
    {
        QFETCH(QString, table);
        {
            TestPage page;
            QVERIFY(page.populateFromBdd());
            for (int c = 0; c < page.cartoTable()->columnCount(); ++c)
                page.cartoTable()->setColumnWidth(c, 250);
            for (int r = 0; r < page.cartoTable()->rowCount(); ++r)
                page.cartoTable()->setRowHeight(r, 45);
            QVERIFY(page.writeMap());
        }
        const QString stored = storedMap(m_analyse);
        QVERIFY2(stored.contains(QStringLiteral("widths 250 ")), qPrintable(stored));

        QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        auto page = std::make_unique<TestPage>();
        {
            OtherClient other;
            QVERIFY(other.isOpen());
            QVERIFY(other.makeUnreadable(table));
            QVERIFY(!page->populateFromBdd());
        }
        QCOMPARE(page->heldAnalyse(), -1);
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::ReadFailed);

        page->saveAction->trigger();
        QCOMPARE(page->messages.size(), 1);
        QVERIFY2(page->messages.first().contains(QStringLiteral("n'a pas été lue en entier")),
                 qPrintable(page->messages.first()));
        if (page->cartoTable()->rowCount() > 3) {
            edit(*page, 3, 3, QStringLiteral("1"));
            QVERIFY(!page->saveToBdd());
            page->backAction->trigger();
            QCOMPARE(page->leaveQuestions, 1);
            QVERIFY(page->calls.isEmpty());
        } else {
            QVERIFY(page->saveToBdd()); // nothing typed, nothing to lose: the page may be left
        }
        page.reset();
        QCOMPARE(storedMap(m_analyse), stored);
    }

    // A save writes only what changed since the map was read or written: an
    // unchanged page leaves the stored rows and the analysis's date as they
    // were, so that nothing unchanged is backed up again.
    void saveWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("rows"); // written on SQLite, the stamp included; -1: some
        QTest::newRow("nothing") << "" << false << 0;
        QTest::newRow("typed text, and the counter it changes") << "typed" << true << 5;
        QTest::newRow("note, outside the undo history") << "note" << true << 3;
        QTest::newRow("column width, by hand") << "width" << true << 2;
        QTest::newRow("merged block") << "merge" << true << -1;
        QTest::newRow("new table") << "table" << true << -1;
    }
    void saveWritesOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        QFETCH(int, rows);
        StoreFixture::age(m_analyse);
        const QDateTime aged = StoreFixture::modified(m_analyse);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // The index lists of a new analysis take their places from the map once.
        QVERIFY(page.saveIndexes());
        ZylCartoMainTable *grid = page.cartoTable();
        if (change == QLatin1String("typed")) {
            edit(page, 5, 5, QStringLiteral("1"));
        } else if (change == QLatin1String("note")) {
            select(grid, QRect(5, 5, 1, 1));
            QString note = QStringLiteral("remarque");
            grid->commentTextChanged(note); // as the note editor writes it
        } else if (change == QLatin1String("width")) {
            grid->setColumnWidth(4, 77);
        } else if (change == QLatin1String("merge")) {
            select(grid, QRect(4, 4, 2, 1));
            page.fusion();
        } else if (change == QLatin1String("table")) {
            page.createEmptyTable(5, 5);
        }
        QCOMPARE(page.hasUnsavedChanges(), written);

        {
            ZylStatementsRun run;
            page.saveAction->trigger();
            // The rows that changed, no other.
            if (run.isCounting() && rows >= 0)
                QVERIFY2(run.rowsWritten() == rows, run.writeTexts().constData());
            if (run.isCounting())
                QCOMPARE(run.rowsWritten() > 0, written);
        }
        QVERIFY(page.messages.isEmpty());
        QCOMPARE(StoreFixture::modified(m_analyse) != aged, written);
        // Written, the page is unchanged again.
        QVERIFY(!page.hasUnsavedChanges());
        const QDateTime saved = StoreFixture::modified(m_analyse);
        QVERIFY(page.saveToBdd());
        QCOMPARE(StoreFixture::modified(m_analyse), saved);
        QCOMPARE(page.otherSessionQuestions, 0);
    }

    // No lock is taken on a shared database. Two sessions changing
    // different cells, sizes or blocks of one map both keep their changes,
    // silently, and the page then shows the other's; what the other deleted
    // stays deleted. The page's own successive saves never ask.
    void twoSessionsKeepTheirOwnChanges_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        // Cells (3, 3) and (4, 4), widths of columns 4 and 5, rows, blocks.
        QTest::addColumn<QString>("after");
        QTest::newRow("different cells") << "cell 4 4" << "cell 3 3" << "1/2/100/100/15/9";
        QTest::newRow("different widths") << "width 5" << "width 4" << "//77/88/15/9";
        QTest::newRow("a line the other deleted") << "last row" << "cell 3 3" << "1//100/100/14/7";
        QTest::newRow("a block the other removed") << "block" << "cell 3 3" << "1//100/100/15/8";
        QTest::newRow("a block the other added") << "new block" << "cell 3 3" << "1//100/100/15/10";
    }
    void twoSessionsKeepTheirOwnChanges()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QString, after);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        if (mine == QLatin1String("cell 3 3"))
            edit(page, 3, 3, QStringLiteral("1"));
        else
            grid->setColumnWidth(4, 77);

        OtherClient other;
        QVERIFY(other.isOpen());
        const QString sizes = StoreFixture::q("zylbddcartohheader");
        const QString spans = StoreFixture::q("zylbddcartospan");
        const QString analyse = StoreFixture::q("analyse_id");
        if (theirs == QLatin1String("cell 4 4")) {
            QVERIFY(other.saveCell(m_analyse, 4, 4, QStringLiteral("2")));
        } else if (theirs == QLatin1String("width 5")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("UPDATE %1 SET %2 = 88, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = 5")
                                    .arg(sizes, StoreFixture::q("width"), StoreFixture::q("revision"), analyse,
                                         StoreFixture::q("position")),
                                {m_analyse}));
        } else if (theirs == QLatin1String("last row")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(StoreFixture::q("zylbddcartocell"), analyse, StoreFixture::q("row")),
                                {m_analyse}));
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(StoreFixture::q("zylbddcartovheader"), analyse, StoreFixture::q("position")),
                                {m_analyse}));
            // With the blocks that reached it.
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14")
                                    .arg(spans, analyse, StoreFixture::q("bottomRightY")),
                                {m_analyse}));
        } else if (theirs == QLatin1String("block")) {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 5 AND %4 = 1")
                                    .arg(spans, analyse, StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY")),
                                {m_analyse}));
        } else {
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, 8, 8, 9, 9, 1)")
                                    .arg(spans, analyse, StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY"),
                                         StoreFixture::q("bottomRightX"), StoreFixture::q("bottomRightY"),
                                         StoreFixture::q("revision")),
                                {m_analyse}));
        }

        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedShort(m_analyse), after);
        // The page shows the other session's changes with its own.
        QCOMPARE(QStringList({text(grid, 3, 3), text(grid, 4, 4), QString::number(grid->columnWidth(4)),
                              QString::number(grid->columnWidth(5)), QString::number(grid->rowCount()),
                              QString::number(grid->getAllSpanedCells().size())})
                     .join('/'),
                 after);
        // Nothing of theirs is written back by the next save.
        edit(page, 6, 6, QStringLiteral("10"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedShort(m_analyse), after);
        QCOMPARE(storedText(m_analyse, 6, 6), QStringLiteral("10"));
        QVERIFY(page.messages.isEmpty());
    }

    // Rows or columns another session inserted or deleted since the page
    // read the map: an edit goes to the danger and the system it was made
    // on, never to the cell now at its old place; where that cell's content
    // changed there since, or its line is gone, the page asks, and "keep
    // mine" writes no cell the user did not edit and no lone cell.
    void editsFollowTheirLinesOverAnotherSession_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QPoint>("mine");   // (column, row) edited by the page, as read
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("stored"); // the edited cell's danger row as stored, then the cells around
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("told");        // messages to the page's user
        QTest::newRow("row inserted above") << "insert row 5" << QPoint(5, 10) << 0 << "11,5=1 10,5=a9 12,5=a11" << 16 << 0;
        QTest::newRow("row inserted below") << "insert row 12" << QPoint(5, 10) << 0 << "10,5=1 11,5=a11 14,5=a13" << 16 << 0;
        QTest::newRow("column inserted before") << "insert column 4" << QPoint(5, 10) << 0 << "10,6=1 10,5=" << 15 << 0;
        QTest::newRow("row deleted above") << "delete row 4" << QPoint(5, 10) << 0 << "9,5=1 10,5=a11 8,5=a9" << 14 << 0;
        QTest::newRow("moved cell changed there") << "insert row 5, edit" << QPoint(5, 10) << 1 << "11,5=1 10,5=a9" << 16 << 0;
        QTest::newRow("row of the edit deleted") << "delete row 14" << QPoint(5, 14) << 1 << "13,5=a13 14,0=<none> 14,5=<none>" << 14 << 1;
        QTest::newRow("both inserted rows") << "insert row 5" << QPoint(5, 10) << 1 << "11,5=a10 10,5=a9" << 16 << 1;
    }
    void editsFollowTheirLinesOverAnotherSession()
    {
        QFETCH(QString, theirs);
        QFETCH(QPoint, mine);
        QFETCH(int, questions);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(int, told);
        {
            TestPage made; // a situation column that tells its rows apart
            QVERIFY(made.populateFromBdd());
            for (int r = 3; r < 15; ++r)
                made.cartoTable()->item(r, 5)->setText(QStringLiteral("a%1").arg(r));
            QVERIFY(made.writeMap());
        }
        TestPage other;
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(other.populateFromBdd());
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = other.cartoTable();
        const int line = theirs.section(' ', 2, 2).remove(',').toInt();
        if (theirs.startsWith("insert row")) {
            select(grid, QRect(4, line, 1, 1));
            other.insertRows();
        } else if (theirs.startsWith("insert column")) {
            select(grid, QRect(line, 4, 1, 1));
            other.insertColumns();
        } else {
            select(grid, QRect(4, line, 1, 1));
            other.deleteEntireRows();
        }
        if (theirs.endsWith("edit"))
            edit(other, 11, 5, QStringLiteral("theirs"));
        QVERIFY(other.saveToBdd());
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), rows);

        if (QString(QTest::currentDataTag()) == QLatin1String("both inserted rows")) {
            select(page.cartoTable(), QRect(4, 12, 1, 1));
            page.insertRows();
        }
        edit(page, mine.y(), mine.x(), QStringLiteral("1"));
        const bool placed = QString(QTest::currentDataTag()) != QLatin1String("both inserted rows");
        QCOMPARE(page.saveToBdd(), placed);
        QCOMPARE(page.otherSessionQuestions, questions);
        QCOMPARE(page.messages.size(), told);

        const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(m_analyse);
        QHash<QPair<int, int>, QString> byPlace;
        int storedRows = 0;
        int storedColumns = 0;
        ZylBddCartoManager::extent(cells, &storedRows, &storedColumns);
        for (const QVector<ZylCartoCell> &l : cells) {
            QCOMPARE(l.size(), storedColumns); // no row stored in part
            for (const ZylCartoCell &cell : l)
                byPlace.insert(qMakePair(cell.row(), cell.column()), cell.value().toString());
        }
        QCOMPARE(storedRows, rows);
        QStringList found;
        for (const QString &place : stored.split(' ')) {
            const int row = place.section(',', 0, 0).toInt();
            const int column = place.section(',', 1).section('=', 0, 0).toInt();
            found << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(
                byPlace.value(qMakePair(row, column), QStringLiteral("<none>")));
        }
        QCOMPARE(found.join(' '), stored);
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), rows);
        // The page shows what is stored, once written.
        if (placed) {
            QCOMPARE(page.cartoTable()->rowCount(), rows);
            for (auto it = byPlace.cbegin(); it != byPlace.cend(); ++it)
                QCOMPARE(text(page.cartoTable(), it.key().first, it.key().second), it.value());
        }
        for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger())
            QVERIFY(row.value(1).value().toString() != QLatin1String("1"));
    }

    // Another session inserts a row and commits while this page's save
    // waits for the analysis: the save places the edit by what stands once
    // it may go on, on the row of the danger it was made on.
    void saveWaitingForAnotherSessionsInsertionFollowsItsRow()
    {
        if (!ZylStoreTestDatabase::onPostgres())
            QSKIP("Two connections at once: on the PostgreSQL test server (tst_cartopage_postgres)");
        {
            TestPage made;
            QVERIFY(made.populateFromBdd());
            for (int r = 3; r < 15; ++r)
                made.cartoTable()->item(r, 5)->setText(QStringLiteral("a%1").arg(r));
            QVERIFY(made.writeMap());
        }
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, 10, 5, QStringLiteral("1"));

        // A row inserted at 5 as another program would: cells and row sizes
        // moved down, the new row's cells, the analysis stamped first.
        const QString cells = StoreFixture::q("zylbddcartocell");
        const QString heights = StoreFixture::q("zylbddcartovheader");
        const QString analyse = StoreFixture::q("analyse_id");
        const QString revision = StoreFixture::q("revision");
        QStringList columns;
        QStringList copied;
        for (const QString &column : ZylBddCartoManager::cellColumns()) {
            columns << StoreFixture::q(column);
            copied << (column == QLatin1String("row") ? QStringLiteral("5")
                       : column == QLatin1String("text") ? QStringLiteral("''")
                                                         : StoreFixture::q(column));
        }
        const QString id = QString::number(m_analyse);
        const QStringList statements = {
            QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = %4")
                .arg(StoreFixture::q("zylbddanalyse"), revision, StoreFixture::q("id"), id),
            QStringLiteral("UPDATE %1 SET %2 = %2 + 1, %3 = %3 + 1 WHERE %4 = %5 AND %2 >= 5")
                .arg(cells, StoreFixture::q("row"), revision, analyse, id),
            QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, 1000 FROM %1 WHERE %5 = %6 AND %7 = 4")
                .arg(cells, columns.join(", "), revision, copied.join(", "), analyse, id, StoreFixture::q("row")),
            QStringLiteral("UPDATE %1 SET %2 = %2 + 1, %3 = %3 + 1 WHERE %4 = %5 AND %2 >= 5")
                .arg(heights, StoreFixture::q("position"), revision, analyse, id),
            QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (30, 30, 5, %7, 1000)")
                .arg(heights, StoreFixture::q("width"), StoreFixture::q("height"), StoreFixture::q("position"),
                     analyse, revision, id)};
        const QSqlDatabase mine = QDjango::database();
        const QString driver = mine.driverName();
        const QString host = mine.hostName();
        const QString name = mine.databaseName();
        const QString user = mine.userName();
        const QString password = mine.password();
        const int port = mine.port();
        std::promise<bool> holding;
        std::future<bool> held = holding.get_future();
        std::atomic<bool> committed{false};
        std::thread other([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(driver, QStringLiteral("raceClient"));
                db.setHostName(host);
                db.setDatabaseName(name);
                db.setUserName(user);
                db.setPassword(password);
                db.setPort(port);
                bool ok = db.open() && db.transaction();
                for (const QString &sql : statements) {
                    QSqlQuery query(db);
                    ok = ok && query.exec(sql);
                    if (!ok)
                        qWarning() << "the other session could not write:" << query.lastError().text();
                }
                holding.set_value(ok);
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                committed = ok && db.commit();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("raceClient"));
        });
        const bool writing = held.wait_for(std::chrono::seconds(20)) == std::future_status::ready && held.get();
        const bool saved = writing && page.saveToBdd();
        other.join();
        QVERIFY(writing);
        QVERIFY(committed);
        QVERIFY(saved);
        QCOMPARE(page.otherSessionQuestions, 0);
        QCOMPARE(storedText(m_analyse, 11, 5), QStringLiteral("1"));
        QCOMPARE(storedText(m_analyse, 10, 5), QStringLiteral("a9"));
        QCOMPARE(storedText(m_analyse, 5, 5), QString());
        QCOMPARE(page.cartoTable()->rowCount(), 16);
        QCOMPARE(text(page.cartoTable(), 11, 5), QStringLiteral("1"));
    }

    // A band cell typed into from the grid takes the name typed; a
    // situation cell offers the type codes.
    void bandCellsTakeTypedNames_data()
    {
        QTest::addColumn<QPoint>("cell"); // (column, row)
        QTest::addColumn<bool>("text");
        QTest::newRow("danger") << QPoint(0, 5) << true;
        QTest::newRow("specific danger") << QPoint(1, 9) << true;
        QTest::newRow("system") << QPoint(4, 0) << true;
        QTest::newRow("third level") << QPoint(7, 2) << true;
        QTest::newRow("situation") << QPoint(5, 5) << false;
    }
    void bandCellsTakeTypedNames()
    {
        QFETCH(QPoint, cell);
        QFETCH(bool, text);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        const QModelIndex index = grid->model()->index(cell.y(), cell.x());
        QStyleOptionViewItem option;
        QAbstractItemDelegate *delegate = grid->itemDelegate(index);
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), option, index));
        QVERIFY(editor);
        QCOMPARE(qobject_cast<QLineEdit *>(editor.get()) != nullptr, text);
        if (!text)
            return;
        delegate->setEditorData(editor.get(), index);
        QCOMPARE(qobject_cast<QLineEdit *>(editor.get())->text(), grid->item(cell.y(), cell.x())->text());
        qobject_cast<QLineEdit *>(editor.get())->setText(QStringLiteral("Typed name"));
        delegate->setModelData(editor.get(), grid->model(), index);
        QCOMPARE(grid->item(cell.y(), cell.x())->text(), QStringLiteral("Typed name"));
    }

    // A row stored in part (a cell lost, or written by an older save) shows
    // each cell in its own column, never in the first free one.
    void cellsLoadInTheirOwnColumns()
    {
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.write(m_analyse,
                            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 14 AND %4 <> 5")
                                .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("analyse_id"),
                                     StoreFixture::q("row"), StoreFixture::q("column")),
                            {m_analyse}));
        QVERIFY(other.saveCell(m_analyse, 14, 5, QStringLiteral("1")));
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 13);
        QCOMPARE(text(grid, 14, 5), QStringLiteral("1"));
        QCOMPARE(text(grid, 14, 0), QString());
    }

    // Values the page reads into its own form (an alignment of another
    // program's) count as read: the first save after an import writes the
    // cell edited, and another session's save after it keeps that cell.
    void valuesReadInThePagesFormAreNoEdits()
    {
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.write(m_analyse,
                            QStringLiteral("UPDATE %1 SET %2 = 132 WHERE %3 = ?")
                                .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("align"),
                                     StoreFixture::q("analyse_id")),
                            {m_analyse}));
        TestPage first;
        TestPage second;
        second.otherSessionAnswer = TestPage::OtherSessionChoice::KeepMine;
        QVERIFY(first.populateFromBdd());
        QVERIFY(second.populateFromBdd());
        const auto newest = [this] {
            return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 AND %4 = "
                                                               "(SELECT MAX(%4) FROM %1 WHERE %2 = %3)")
                                                    .arg(StoreFixture::q("zylbddcartocell"),
                                                         StoreFixture::q("analyse_id"), QString::number(m_analyse),
                                                         StoreFixture::q("revision")))
                .toInt();
        };
        edit(first, 5, 5, QStringLiteral("x"));
        QVERIFY(first.saveToBdd());
        QCOMPARE(newest(), 1);
        edit(second, 6, 6, QStringLiteral("y"));
        QVERIFY(second.saveToBdd());
        QCOMPARE(second.otherSessionQuestions, 0);
        QCOMPARE(newest(), 1);
        QCOMPARE(storedText(m_analyse, 5, 5), QStringLiteral("x"));
        QCOMPARE(storedText(m_analyse, 6, 6), QStringLiteral("y"));
        QCOMPARE(text(second.cartoTable(), 5, 5), QStringLiteral("x"));
    }

    // The counters of the header band are worked out from the types: two
    // sessions typing in different cells never clash on them, and what is
    // stored counts what is stored.
    void countersAreNoReasonToAsk()
    {
        TestPage first;
        TestPage second;
        QVERIFY(first.populateFromBdd());
        QVERIFY(second.populateFromBdd());
        edit(first, 5, 5, QStringLiteral("2"));
        QVERIFY(first.saveToBdd());
        QCOMPARE(storedText(m_analyse, 1, 1), QStringLiteral("p2 = 1"));
        edit(second, 6, 6, QStringLiteral("2"));
        QVERIFY(second.saveToBdd());
        QCOMPARE(second.otherSessionQuestions, 0);
        QCOMPARE(text(second.cartoTable(), 1, 1), QStringLiteral("p2 = 2"));
        QCOMPARE(storedText(m_analyse, 1, 1), QStringLiteral("p2 = 2"));
        QCOMPARE(storedText(m_analyse, 5, 5), QStringLiteral("2"));
        QVERIFY(!second.hasUnsavedChanges());
    }

    // A question that the automatic save raises says where it comes from.
    void automaticSaveSaysItAsks()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, 3, 3, QStringLiteral("1"));
        OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.saveCell(m_analyse, 3, 3, QStringLiteral("2")));
        QVERIFY(!page.saveToBdd());
        QTemporaryDir documents;
        ZylSerialisationBackup backup(documents.path());
        ZylSerialisationBackup::setCurrentPageProvider([&page]() -> QObject * { return &page; });
        QVERIFY(QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"));
        ZylSerialisationBackup::setCurrentPageProvider({});
        QCOMPARE(page.questionOrigins.size(), 2);
        QCOMPARE(page.questionOrigins.first(), QString());
        QVERIFY(page.questionOrigins.last().contains(QStringLiteral("automatique")));
        QVERIFY(page.property("automaticSave").isNull());
    }

    // The same cell or size changed by another session since the page read
    // it: the save says so and asks (keep mine, reload, cancel); nothing is
    // written over it unasked. The page's own successive saves, and the
    // other pages of the program, never ask.
    void saveAfterAnotherSessionAsks_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("shown"); // the cell (3, 3) or the width of column 4 afterwards
        QTest::addColumn<QString>("stored");
        QTest::newRow("cell, keep mine") << "cell" << int(TestPage::OtherSessionChoice::KeepMine) << true << "1" << "1";
        QTest::newRow("cell, reload") << "cell" << int(TestPage::OtherSessionChoice::Reload) << true << "2" << "2";
        QTest::newRow("cell, cancel") << "cell" << int(TestPage::OtherSessionChoice::Cancel) << false << "1" << "2";
        QTest::newRow("width, keep mine") << "width" << int(TestPage::OtherSessionChoice::KeepMine) << true << "77"
                                          << "77";
        QTest::newRow("width, cancel") << "width" << int(TestPage::OtherSessionChoice::Cancel) << false << "77"
                                       << "88";
    }
    void saveAfterAnotherSessionAsks()
    {
        QFETCH(QString, thing);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const bool cell = thing == QLatin1String("cell");
        TestPage page;
        page.otherSessionAnswer = TestPage::OtherSessionChoice(answer);
        QVERIFY(page.populateFromBdd());
        edit(page, 5, 5, QStringLiteral("2"));
        QVERIFY(page.saveToBdd());
        // Another page of the program saves, which stamps the analysis too.
        QVERIFY(ZylBddIndexDangerManager::saveIndexDanger(ZylBddIndexDangerManager::getIndexDanger()));
        edit(page, 5, 6, QStringLiteral("1"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(page.otherSessionQuestions, 0);

        ZylCartoMainTable *grid = page.cartoTable();
        OtherClient other;
        QVERIFY(other.isOpen());
        if (cell) {
            edit(page, 3, 3, QStringLiteral("1"));
            QVERIFY(other.saveCell(m_analyse, 3, 3, QStringLiteral("2")));
        } else {
            grid->setColumnWidth(4, 77);
            QVERIFY(other.write(m_analyse,
                                QStringLiteral("UPDATE %1 SET %2 = 88, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = 4")
                                    .arg(StoreFixture::q("zylbddcartohheader"), StoreFixture::q("width"),
                                         StoreFixture::q("revision"), StoreFixture::q("analyse_id"),
                                         StoreFixture::q("position")),
                                {m_analyse}));
        }
        QCOMPARE(page.saveToBdd(), saved);
        QCOMPARE(page.otherSessionQuestions, 1);
        const auto shownNow = [&] { return cell ? text(grid, 3, 3) : QString::number(grid->columnWidth(4)); };
        QCOMPARE(shownNow(), shown);
        QCOMPARE(cell ? storedText(m_analyse, 3, 3) : storedShort(m_analyse).section('/', 2, 2), stored);
        QCOMPARE(storedText(m_analyse, 5, 6), QStringLiteral("1"));

        // Once answered, the page asks again only while its change still
        // meets the other session's.
        edit(page, 6, 6, QStringLiteral("10"));
        QCOMPARE(page.saveToBdd(), saved);
        QCOMPARE(page.otherSessionQuestions, saved ? 1 : 2);
        QVERIFY(page.messages.isEmpty());
    }

    // The page's end (the program closing) saves what it holds, but nobody is
    // left there to answer: another session's change of the same cell stays,
    // the page's edit is not written over it, and the store's status says
    // so; another cell of the other session's is no reason to lose the edit.
    void pageEndNeverWritesOverAnotherSession_data()
    {
        QTest::addColumn<int>("otherCell"); // the column of row 3 the other session saves, -1 for none
        QTest::addColumn<QString>("stored"); // cells (3, 3) and (3, 4) afterwards
        QTest::newRow("no other session") << -1 << "1/";
        QTest::newRow("another session saved another cell") << 4 << "1/2";
        QTest::newRow("another session saved the same cell") << 3 << "2/";
    }
    void pageEndNeverWritesOverAnotherSession()
    {
        QFETCH(int, otherCell);
        QFETCH(QString, stored);
        // A box the page's end opened would be its base class's own, unanswered here.
        ZylModalGuard *guard = ZylModalGuard::install();
        const int closed = guard->closedTexts().size();
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        {
            TestPage page;
            QVERIFY(page.populateFromBdd());
            edit(page, 3, 3, QStringLiteral("1"));
            if (otherCell >= 0) {
                OtherClient other;
                QVERIFY(other.isOpen());
                QVERIFY(other.saveCell(m_analyse, 3, otherCell, QStringLiteral("2")));
            }
        }
        QCOMPARE(guard->closedTexts().size(), closed);
        QCOMPARE(storedText(m_analyse, 3, 3) + "/" + storedText(m_analyse, 3, 4), stored);
        QCOMPARE(told.count(), otherCell == 3 ? 1 : 0);
        if (otherCell == 3)
            QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    }

    // Leaving the map by its back action or for the scenario table saves it;
    // a failed save asks, and only the user's choice to lose it leaves.
    void leavingAfterAFailedSaveAsks_data()
    {
        QTest::addColumn<bool>("toScenarios");
        QTest::newRow("back action") << false;
        QTest::newRow("scenario table") << true;
    }
    void leavingAfterAFailedSaveAsks()
    {
        QFETCH(bool, toScenarios);
        const QStringList leaveCalls = toScenarios ? QStringList{"createGetShowScenarios"}
                                                   : QStringList{"loadCartoPageSignal", "showMainApp"};
        TestPage page;
        QVERIFY(page.populateFromBdd());
        auto leave = [&] {
            if (toScenarios)
                page.scenarioTableAction->trigger();
            else
                page.backAction->trigger();
        };
        leave();
        QCOMPARE(page.leaveQuestions, 0); // saved: no question
        QCOMPARE(page.calls, leaveCalls);

        page.calls.clear();
        page.cartoTable()->item(3, 3)->setText(QStringLiteral("1"));
        QVERIFY(ZylStoreTestDatabase::exec("DROP TABLE " + StoreFixture::q("zylbddcartocell")));
        leave();
        QCOMPARE(page.leaveQuestions, 1);
        QVERIFY(page.calls.isEmpty()); // the user stays, the map as it was edited
        QCOMPARE(text(page.cartoTable(), 3, 3), QStringLiteral("1"));

        page.leaveAnswer = true;
        leave();
        QCOMPARE(page.leaveQuestions, 2);
        QCOMPARE(page.calls, leaveCalls);
    }

    // The index window shows the lists as the header bands stand; when they
    // cannot be written, it says that it shows the lists last written.
    void indexWindowSaysWhenItsListsCannotBeWritten()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.indexSlot();
        QVERIFY(page.modal.isEmpty());
        QVERIFY(ZylStoreTestDatabase::exec("DROP TABLE " + StoreFixture::q("zylbddindexdanger")));
        page.indexSlot();
        QCOMPARE(page.modal, QStringList{QStringLiteral("QMessageBox")});
        QCOMPARE(page.shown.size(), 2); // the window opens all the same
    }

    void indexListsCountEachHeaderNameOnce()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.createEmptyTable(9, 10);
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(0, 3)->setText(QStringLiteral("Pompage"));
        grid->setSpan(0, 3, 1, 3); // one block over three columns
        grid->item(0, 6)->setText(QStringLiteral("Pompage"));
        grid->item(0, 8)->setText(QStringLiteral("pompage"));
        grid->item(0, 9)->setText(QStringLiteral("Stockage"));
        grid->item(3, 0)->setText(QStringLiteral("Incendie"));
        grid->setSpan(3, 0, 3, 1);
        grid->item(7, 0)->setText(QStringLiteral("Incendie"));
        grid->item(8, 0)->setText(QStringLiteral("Explosion"));
        QCOMPARE(page.systemNames(), QStringList({"Pompage", "pompage", "Stockage"}));
        QCOMPARE(page.dangerNames(), QStringList({"Incendie", "Explosion"}));

        QVERIFY(page.saveIndexes());
        QStringList stored;
        for (const ZylGridRow &row : ZylBddIndexSystemeManager::getIndexSysteme())
            stored << row.value(1).value().toString();
        QCOMPARE(stored, page.systemNames());
        stored.clear();
        for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger())
            stored << row.value(1).value().toString();
        QCOMPARE(stored, page.dangerNames());
    }

    void editingAFirstLevelHeaderOpensTheIndex_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("opened");
        QTest::newRow("system header (0, 5)") << 0 << 5 << true;
        QTest::newRow("danger header (7, 0)") << 7 << 0 << true;
        QTest::newRow("system block (0, 7)") << 0 << 7 << true;
        QTest::newRow("second level (1, 5)") << 1 << 5 << false;
        QTest::newRow("specific danger (5, 1)") << 5 << 1 << false;
        QTest::newRow("situation (5, 5)") << 5 << 5 << false;
    }

    void editingAFirstLevelHeaderOpensTheIndex()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, opened);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, row, column, QStringLiteral("Nouveau"));
        QCOMPARE(page.getUndoStack()->count(), 1);
        QCOMPARE(text(page.cartoTable(), row, column), QStringLiteral("Nouveau"));
        QCOMPARE(page.shown.contains(QStringLiteral("QWindowContainer")), opened);
        // A new name reaches the index lists when it heads its block.
        QStringList names;
        for (const ZylGridRow &index : ZylBddIndexSystemeManager::getIndexSysteme())
            names << index.value(1).value().toString();
        for (const ZylGridRow &index : ZylBddIndexDangerManager::getIndexDanger())
            names << index.value(1).value().toString();
        const bool heads = page.cartoTable()->cellBlock(row, column).topLeft() == QPoint(column, row);
        QCOMPARE(names.contains(QStringLiteral("Nouveau")), opened && heads);
    }

    // A rename of a first-level header opens the index window by itself: the
    // keyboard stays on the map, where the user goes on typing.
    void indexOpenedByARenameLeavesTheKeyboardOnTheMap()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs a window system that activates windows (tst_cartopage_focus, on a virtual X server)");
        TestPage page;
        page.realWindows = true;
        QVERIFY(page.populateFromBdd());
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        grid->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));

        edit(page, 0, 5, QStringLiteral("Nouveau"));
        QCOMPARE(page.shown, QStringList{QStringLiteral("QWindowContainer")});
        QWidget *index = nullptr;
        for (QWidget *child : page.findChildren<QWidget *>()) {
            if (child->isWindow() && child->isVisible())
                index = child;
        }
        QVERIFY(index);
        QVERIFY(QTest::qWaitForWindowExposed(index));
        QTest::qWait(200); // the window system's activation, if any, arrives by then
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&page));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        QVERIFY(!QApplication::activeModalWidget()); // the map takes keys

        // A second rename shows the lists again, in one window: the first one,
        // closed, has written what it held.
        edit(page, 7, 0, QStringLiteral("Incendie"));
        QCOMPARE(page.shown.size(), 2);
        int windows = 0;
        for (QWidget *child : page.findChildren<QWidget *>())
            windows += child->isWindow() && child->isVisible();
        QCOMPARE(windows, 1);
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&page));
    }

    void countersCountExactTypeTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("counters");
        QTest::newRow("1") << "1" << QStringList({"p1 = 1", "p2 = 0", "p10 = 0"});
        QTest::newRow("2") << "2" << QStringList({"p1 = 0", "p2 = 1", "p10 = 0"});
        QTest::newRow("10") << "10" << QStringList({"p1 = 0", "p2 = 0", "p10 = 1"});
        QTest::newRow("leading space") << " 1" << QStringList({"p1 = 0", "p2 = 0", "p10 = 0"});
        QTest::newRow("01") << "01" << QStringList({"p1 = 0", "p2 = 0", "p10 = 0"});
    }

    void countersCountExactTypeTexts()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, counters);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        for (const QPoint &cell : {QPoint(3, 3), QPoint(7, 3), QPoint(3, 8)}) {
            edit(page, cell.y(), cell.x(), value);
            page.getUndoStack()->undo();
        }
        edit(page, 8, 3, value);
        QCOMPARE(QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}), counters);
        page.getUndoStack()->undo();
        QCOMPARE(QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}),
                 QStringList({"p1 = 0", "p2 = 0", "p10 = 0"}));
        // Header cells are not counted.
        edit(page, 1, 5, QStringLiteral("1"));
        edit(page, 5, 2, QStringLiteral("1"));
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 0"));
    }

    void countersFollowABlockPasteAndItsUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QMimeData data;
        data.setText(QStringLiteral("1\t2\t10\n1\t1\t1\n"));
        QVERIFY(grid->pasteMimeData(&data, 4, 4));
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 4"));
        QCOMPARE(text(grid, 1, 1), QStringLiteral("p2 = 1"));
        QCOMPARE(text(grid, 1, 2), QStringLiteral("p10 = 1"));
        select(grid, QRect(4, 4, 3, 2));
        page.cut();
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 0"));
        page.getUndoStack()->undo();
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 4"));
    }

    // Whole rows leave and come back: the counters follow without a recount of the map.
    void countersFollowRowDeletionsAndTheirUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QMimeData data;
        data.setText(QStringLiteral("1\t2\t10\n1\t1\t1\n"));
        QVERIFY(grid->pasteMimeData(&data, 4, 4));
        auto counters = [&] { return QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}); };
        select(grid, QRect(4, 4, 1, 1));
        page.deleteEntireRows();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        page.getUndoStack()->undo();
        QCOMPARE(counters(), QStringList({"p1 = 4", "p2 = 1", "p10 = 1"}));
        page.getUndoStack()->redo();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        // An inserted row holds no situation yet.
        select(grid, QRect(4, 6, 1, 1));
        page.insertRows();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        page.getUndoStack()->undo();
        page.getUndoStack()->undo();
        QCOMPARE(counters(), QStringList({"p1 = 4", "p2 = 1", "p10 = 1"}));
    }

    void rowAndColumnInsertions()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(6, 4)->setText(QStringLiteral("moved"));
        select(grid, QRect(4, 5, 1, 1));
        page.insertRows();
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(text(grid, 6, 4), QString());
        QVERIFY(grid->item(6, 4));
        QCOMPARE(text(grid, 7, 4), QStringLiteral("moved"));
        page.getUndoStack()->undo();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(text(grid, 6, 4), QStringLiteral("moved"));
        page.getUndoStack()->redo();
        QCOMPARE(grid->rowCount(), 16);

        select(grid, QRect(5, 4, 1, 1));
        page.insertColumns();
        QCOMPARE(grid->columnCount(), 14);
        page.getUndoStack()->undo();
        QCOMPARE(grid->columnCount(), 13);

        // The header bands take no insertion.
        const int commands = page.getUndoStack()->count();
        for (const QRect &block : {QRect(4, 2, 1, 1), QRect(4, 0, 1, 5), QRect(0, 1, 13, 1)}) {
            select(grid, block);
            page.insertRows();
        }
        for (const QRect &block : {QRect(2, 6, 1, 1), QRect(0, 6, 5, 1)}) {
            select(grid, block);
            page.insertColumns();
        }
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(page.getUndoStack()->count(), commands);
        QCOMPARE(grid->columnCount(), 13);
        grid->clearSelection();
        page.insertRows();
        QCOMPARE(page.getUndoStack()->count(), commands);
    }

    // A line past the largest map would be saved, then never opened again:
    // every way of inserting refuses it and names the limit, up to which it
    // inserts; a paste or a drop past the edge does not grow the map.
    void insertionPastTheLargestMapIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("row"); // or a column
        QTest::addColumn<QSize>("size"); // columns x rows before
        QTest::addColumn<bool>("inserted");
        const QSize tallest(5, 32767);
        const QSize widest(32767, 5);
        const QSize fullest(1024, 1024);
        for (const char *path : {"menu", "shortcut", "grid menu", "band menu"}) {
            QTest::addRow("row past 32 767 rows, %s", path) << path << true << tallest << false;
            QTest::addRow("column past 32 767 columns, %s", path) << path << false << widest << false;
        }
        QTest::newRow("row past 1 048 576 cells") << "grid menu" << true << fullest << false;
        QTest::newRow("column past 1 048 576 cells") << "shortcut" << false << fullest << false;
        QTest::newRow("row up to 32 767 rows") << "menu" << true << QSize(5, 32766) << true;
        QTest::newRow("row up to 1 048 576 cells") << "band menu" << true << QSize(1024, 1023) << true;
        QTest::newRow("column up to 1 048 576 cells") << "menu" << false << QSize(1023, 1024) << true;
        QTest::newRow("two rows pasted on the last row") << "paste" << true << tallest << false;
        QTest::newRow("two cells dropped on the last column") << "drop" << false << widest << false;
    }
    void insertionPastTheLargestMapIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, row);
        QFETCH(QSize, size);
        QFETCH(bool, inserted);
        TestPage page;
        // A grid of that size without its cells: the page holds no stored
        // map, so it leaves without writing one.
        ZylCartoMainTable *grid = page.cartoTable();
        grid->setColumnCount(size.width());
        grid->setRowCount(size.height());
        if (path == "shortcut") {
            page.resize(1280, 800); // room for the whole menu bar, whose menus hold the shortcuts
            page.show();
            page.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&page));
        }
        select(grid, QRect(3, 3, 1, 1));
        const int commands = page.getUndoStack()->count();

        if (path == "menu") {
            (row ? page.insertRowsAction : page.insertColumnsAction)->trigger();
        } else if (path == "shortcut") {
            grid->setFocus();
            QTest::keySequence(grid, QKeySequence(row ? QStringLiteral("Ctrl+Shift+R") : QStringLiteral("Ctrl+Shift+C")));
        } else if (path == "grid menu" || path == "band menu") {
            QMenu *menu = path == "grid menu" ? grid->contextMenu()
                          : row               ? grid->bottomLeftTable()->contextMenu()
                                              : grid->topRightTable()->contextMenu();
            QAction *line = nullptr;
            for (QAction *entry : menu->actions()) {
                if (entry->text() == QLatin1String("Ajouter")) {
                    for (QAction *added : entry->menu()->actions())
                        if (added->text() == QLatin1String(row ? "Ligne" : "Colonne"))
                            line = added;
                }
            }
            QVERIFY(line);
            line->trigger();
        } else if (path == "paste") {
            grid->setCurrentCell(size.height() - 1, 3);
            QApplication::clipboard()->setText(QStringLiteral("a\nb"));
            page.paste();
        } else {
            grid->itemOrCreate(3, 3)->setText(QStringLiteral("1"));
            grid->itemOrCreate(3, 4)->setText(QStringLiteral("2"));
            std::unique_ptr<QMimeData> data(
                grid->model()->mimeData({grid->model()->index(3, 3), grid->model()->index(3, 4)}));
            page.dragDropSlot(*data, 3, size.width() - 1);
        }

        const QSize grown = row ? size + QSize(0, 1) : size + QSize(1, 0);
        QCOMPARE(QSize(grid->columnCount(), grid->rowCount()), inserted ? grown : size);
        if (inserted || path == "paste" || path == "drop") {
            QVERIFY(page.messages.isEmpty());
            return;
        }
        QCOMPARE(page.getUndoStack()->count(), commands);
        QCOMPARE(page.messages.size(), 1);
        const QString message = page.messages.first();
        QVERIFY2(message.contains(QStringLiteral("(32767 lignes ou colonnes, 1048576 cellules au plus)"))
                     && message.contains(row ? QStringLiteral("la ligne n'est pas insérée")
                                             : QStringLiteral("la colonne n'est pas insérée")),
                 qPrintable(message));
    }

    // Lines inserted or deleted at 200 % leave the map's 100 % sizes alone.
    void zoomedLineChangesKeepTheReferenceSizes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->setRowHeight(6, 47);
        grid->setColumnWidth(6, 83);
        page.saveRowHeights();
        page.saveColumnWidths();
        auto sizes = [grid] {
            QList<int> all;
            for (int r = 0; r < grid->rowCount(); ++r)
                all << grid->rowHeight(r);
            all << -1;
            for (int c = 0; c < grid->columnCount(); ++c)
                all << grid->columnWidth(c);
            return all;
        };
        QList<int> expected = sizes();
        const int newHeight = grid->verticalHeader()->defaultSectionSize();
        const int newWidth = grid->horizontalHeader()->defaultSectionSize();

        page.resizeTo200p();
        select(grid, QRect(4, 4, 1, 1));
        page.insertRows();
        QCOMPARE(grid->rowHeight(5), 2 * newHeight);
        select(grid, QRect(4, 4, 1, 1));
        page.insertColumns();
        QCOMPARE(grid->columnWidth(5), 2 * newWidth);
        select(grid, QRect(9, 9, 1, 1));
        page.deleteEntireRows();
        select(grid, QRect(9, 9, 1, 1));
        page.deleteEntireColumns();
        page.resizeTo100p();
        expected.insert(5, newHeight);
        expected.removeAt(9);
        const int columns = expected.indexOf(-1) + 1;
        expected.insert(columns + 5, newWidth);
        expected.removeAt(columns + 9);
        QCOMPARE(sizes(), expected);
    }

    // The map's destructive actions, each undone, saved and loaded again:
    // the store holds the map as it was. Deletions that touch the header
    // bands are refused, with a message, and change nothing.
    void deletionsComeBackWhole_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<bool>("refused");
        QTest::newRow("last row") << "rows" << QRect(2, 11, 1, 1) << false;
        QTest::newRow("two rows") << "rows" << QRect(3, 4, 2, 2) << false;
        QTest::newRow("row through a merged block") << "rows" << QRect(7, 6, 1, 1) << false;
        QTest::newRow("last column") << "columns" << QRect(9, 4, 1, 1) << false;
        QTest::newRow("two columns") << "columns" << QRect(3, 5, 2, 1) << false;
        QTest::newRow("column through header and situation blocks") << "columns" << QRect(5, 8, 1, 1) << false;
        QTest::newRow("header rows 0 to 2") << "rows" << QRect(4, 0, 1, 3) << true;
        QTest::newRow("rows 2 and 3") << "rows" << QRect(6, 2, 1, 2) << true;
        QTest::newRow("counter row") << "rows" << QRect(0, 1, 1, 1) << true;
        QTest::newRow("danger columns 0 to 2") << "columns" << QRect(0, 6, 3, 1) << true;
        QTest::newRow("column 2") << "columns" << QRect(2, 8, 1, 1) << true;
        QTest::newRow("clear a block") << "clear" << QRect(3, 3, 4, 4) << false;
        QTest::newRow("clear the counters") << "clear" << QRect(0, 1, 3, 1) << false;
        QTest::newRow("cut a block") << "cut" << QRect(4, 5, 3, 2) << false;
        QTest::newRow("cut header cells") << "cut" << QRect(0, 3, 3, 2) << false;
    }

    void deletionsComeBackWhole()
    {
        QFETCH(QString, action);
        QFETCH(QRect, selection);
        QFETCH(bool, refused);
        {
            TestPage made;
            QVERIFY(made.populateFromBdd());
            made.createEmptyTable(12, 10);
            ZylCartoMainTable *grid = made.cartoTable();
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 10; ++c)
                    if (r != 1 || c > 2)
                        grid->item(r, c)->setText(QStringLiteral("%1,%2").arg(r).arg(c));
            grid->item(5, 5)->setText(QStringLiteral("1"));
            grid->setSpan(0, 3, 1, 4); // a first-level header over four columns
            grid->setSpan(3, 0, 3, 1); // a generic danger over three rows
            grid->setSpan(5, 4, 2, 2); // situations merged over two rows and columns
            grid->item(0, 3)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#123456")));
            grid->item(5, 4)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::yellow));
            grid->item(4, 5)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#80ff0000")));
            setNotes(grid, 6, 8, {"remarque", "sous-système", "item", "situation"});
            grid->setRowHeight(6, 47);
            grid->setColumnWidth(5, 83);
            QVERIFY(made.writeMap());
        }
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        const QString before = gridState(*grid);
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("p1 = 1"));

        select(grid, selection);
        if (action == "rows")
            page.deleteEntireRows();
        else if (action == "columns")
            page.deleteEntireColumns();
        else if (action == "clear")
            page.deleteContents();
        else
            page.cut();
        if (refused) {
            QCOMPARE(page.modal, QStringList({"QMessageBox"}));
            QCOMPARE(page.getUndoStack()->count(), 0);
        } else {
            QVERIFY(page.modal.isEmpty());
            QVERIFY(gridState(*grid) != before);
            page.getUndoStack()->undo();
        }
        QCOMPARE(gridState(*grid), before);
        // The panes show the grid's merged blocks.
        for (const QRect &block : grid->getAllSpanedCells()) {
            for (QTableView *pane : {static_cast<QTableView *>(grid->topLeftTable()),
                                     static_cast<QTableView *>(grid->topRightTable()),
                                     static_cast<QTableView *>(grid->bottomLeftTable())}) {
                QCOMPARE(pane->rowSpan(block.top(), block.left()), block.height());
                QCOMPARE(pane->columnSpan(block.top(), block.left()), block.width());
            }
        }

        QVERIFY(page.writeMap());
        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(gridState(*again.cartoTable()), before);
    }

    // Lines inserted and deleted on the page are saved as the page shows
    // them: what follows a line moves with it, texts, fills, notes, merged
    // blocks and sizes alike.
    void savedLineEditsComeBackShifted()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 3; r < 15; ++r)
            for (int c = 3; c < 13; ++c)
                grid->item(r, c)->setText(QString::number((r * 13 + c) % 3));
        grid->item(9, 8)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::yellow));
        setNotes(grid, 10, 9, {"remarque", "sous-système", "item", "situation"});
        grid->setSpan(11, 5, 2, 2);
        grid->setRowHeight(12, 47);
        grid->setColumnWidth(9, 83);
        QVERIFY(page.writeMap());

        select(grid, QRect(4, 5, 1, 1));
        page.insertRows();
        select(grid, QRect(6, 4, 1, 1));
        page.insertColumns();
        select(grid, QRect(4, 8, 1, 1));
        page.deleteEntireRows();
        select(grid, QRect(7, 4, 1, 1));
        page.deleteEntireColumns();
        const QString shown = shownMap(*grid);
        QVERIFY(page.saveToBdd());

        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(shownMap(*again.cartoTable()), shown);
    }

    void deletionReachingUnselectedLinesAsksFirst_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("rows"); // else columns
        QTest::addColumn<int>("first"); // lines selected by their headers
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("named"); // the lines the question names; empty: no question
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("removed");
        // Two generic dangers, over rows 4-7 and 8-11 as the user counts them.
        QTest::newRow("one row of a band, no (menu)") << "menu" << true << 6 << 6 << "4-6" << false << 0;
        QTest::newRow("one row of a band, yes (shortcut)") << "shortcut" << true << 6 << 6 << "4-6" << true << 4;
        QTest::newRow("rows across two bands, no (shortcut)") << "shortcut" << true << 5 << 8 << "4-5, 10-11" << false << 0;
        QTest::newRow("rows across two bands, yes (context menu)") << "context" << true << 5 << 8 << "4-5, 10-11" << true << 8;
        QTest::newRow("exactly a band (menu)") << "menu" << true << 3 << 6 << "" << true << 4;
        QTest::newRow("exactly a band (shortcut)") << "shortcut" << true << 7 << 10 << "" << false << 4;
        // Two functions, over columns 4-6 and 7-8.
        QTest::newRow("one column of a function, no (menu)") << "menu" << false << 4 << 4 << "4, 6" << false << 0;
        QTest::newRow("one column of a function, yes (context menu)") << "context" << false << 4 << 4 << "4, 6" << true << 3;
        QTest::newRow("columns across two functions, no (shortcut)") << "shortcut" << false << 5 << 6 << "4-5, 8" << false << 0;
        QTest::newRow("exactly a function (shortcut)") << "shortcut" << false << 6 << 7 << "" << false << 2;
    }

    // A merged block widens a deletion of lines to every line it covers: the
    // user is asked first, told which lines were not selected, and No deletes
    // nothing.
    void deletionReachingUnselectedLinesAsksFirst()
    {
        QFETCH(QString, path);
        QFETCH(bool, rows);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, named);
        QFETCH(bool, answer);
        QFETCH(int, removed);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.createEmptyTable(14, 8);
        ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 3; r < 14; ++r)
            for (int c = 3; c < 8; ++c)
                grid->item(r, c)->setText(QStringLiteral("%1,%2").arg(r).arg(c));
        grid->item(3, 0)->setText(QStringLiteral("Incendie"));
        grid->setSpan(3, 0, 4, 1);
        grid->item(7, 0)->setText(QStringLiteral("Explosion"));
        grid->setSpan(7, 0, 4, 1);
        grid->item(0, 3)->setText(QStringLiteral("Stockage"));
        grid->setSpan(0, 3, 1, 3);
        grid->item(0, 6)->setText(QStringLiteral("Transfert"));
        grid->setSpan(0, 6, 1, 2);
        const QString before = gridState(*grid);
        page.reachAnswer = answer;
        page.resize(1280, 800); // room for the whole menu bar, whose menus hold the shortcuts
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        grid->clearSelection();
        const QModelIndex from = rows ? grid->model()->index(first, 0) : grid->model()->index(0, first);
        const QModelIndex to = rows ? grid->model()->index(last, 0) : grid->model()->index(0, last);
        grid->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select
                                           | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
        if (path == "menu") {
            (rows ? page.deleteRowsAction : page.deleteColumnsAction)->trigger();
        } else if (path == "shortcut") {
            grid->setFocus();
            QTest::keySequence(grid, QKeySequence(rows ? QStringLiteral("Ctrl+Del") : QStringLiteral("Ctrl+Shift+Del")));
        } else {
            QMenu *remove = nullptr;
            for (QAction *action : grid->contextMenu()->actions()) {
                if (action->text() == QLatin1String("Supprimer"))
                    remove = action->menu();
            }
            QVERIFY(remove);
            for (QAction *action : remove->actions()) {
                if (action->text() == (rows ? QLatin1String("Ligne") : QLatin1String("Colonne")))
                    action->trigger();
            }
        }

        if (named.isEmpty()) {
            QVERIFY(page.reachQuestions.isEmpty());
        } else {
            QCOMPARE(page.reachQuestions.size(), 1);
            const QString question = page.reachQuestions.first();
            QVERIFY2(question.contains(rows ? QStringLiteral("lignes") : QStringLiteral("colonnes"))
                         && question.contains(": " + named + "."),
                     qPrintable(question));
        }
        QCOMPARE(rows ? grid->rowCount() : grid->columnCount(), (rows ? 14 : 8) - removed);
        QCOMPARE(page.getUndoStack()->count(), removed ? 1 : 0);
        if (removed)
            page.getUndoStack()->undo();
        QCOMPARE(gridState(*grid), before);
    }

    void commentInsertionAndRemovalUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        const QStringList original({"r", "s", "i", "d"});
        setNotes(grid, 5, 5, original);
        select(grid, QRect(5, 5, 1, 1));

        page.insertCommentaire();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->remarqueEdit()->toPlainText(), QStringLiteral("r"));
        editor->sousSystemeEdit()->setText(QStringLiteral("changed"));
        editor->validateButton()->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(notes(grid, 5, 5), QStringList({"r", "changed", "i", "d"}));
        page.getUndoStack()->undo();
        QCOMPARE(notes(grid, 5, 5), original);

        page.removeCommentaire();
        QCOMPARE(notes(grid, 5, 5), QStringList({"", "", "", ""}));
        page.getUndoStack()->undo();
        QCOMPARE(notes(grid, 5, 5), original);

        // A header cell opens the remark editor of the bands.
        select(grid, QRect(4, 1, 1, 1));
        page.insertCommentaire();
        QVERIFY(grid->commentsText()->isVisible());
        QVERIFY(!editor->isVisible());
        grid->commentsText()->textEdit()->setPlainText(QStringLiteral("titre"));
        grid->commentsText()->validateButton()->click();
        QCOMPARE(grid->item(1, 4)->data(ZylExtendedItem::Note1Role).toString(), QStringLiteral("titre"));
        QVERIFY(!grid->commentsText()->isVisible());
    }

    void noteEditorWritesOutsideTheUndoHistory()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        setNotes(grid, 6, 6, {"r", "s", "i", "d"});
        select(grid, QRect(6, 6, 1, 1));
        grid->showComment();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->sousSystemeEdit()->text(), QStringLiteral("s"));
        QCOMPARE(editor->itemRisqueEdit()->text(), QStringLiteral("i"));
        QCOMPARE(editor->situationRisqueEdit()->text(), QStringLiteral("d"));
        editor->remarqueEdit()->setPlainText(QStringLiteral("nothing"));
        editor->cancelButton()->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(notes(grid, 6, 6), QStringList({"r", "s", "i", "d"}));

        grid->showComment();
        editor->remarqueEdit()->clear();
        editor->sousSystemeEdit()->clear();
        editor->itemRisqueEdit()->clear();
        editor->situationRisqueEdit()->clear();
        editor->validateButton()->click();
        QCOMPARE(notes(grid, 6, 6), QStringList({"", "", "", ""}));
        QCOMPARE(page.getUndoStack()->count(), 0);
        // Without notes there is nothing to see.
        grid->showComment();
        QVERIFY(!editor->isVisible());
    }

    void noteEditorOpensBesideTheCell()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // Tall enough for the whole new map: its last row is near the bottom.
        page.resize(900, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        auto openAt = [&](int row, int column) {
            setNotes(grid, row, column, {"note", "", "", ""});
            select(grid, QRect(column, row, 1, 1));
            grid->showComment();
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            return qMakePair(editor->geometry(), QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
        };
        // In the open: right of the cell, at its own size.
        const auto middle = openAt(4, 4);
        QVERIFY(middle.first.left() > middle.second.right());
        // Near the right edge: left of the cell.
        const auto right = openAt(4, 8);
        QCOMPARE(right.first.size(), QSize(250, 180));
        QVERIFY(right.first.right() < right.second.left());
        // Near the bottom: 180 pixels higher than in the open.
        const auto bottom = openAt(14, 4);
        QCOMPARE(bottom.first.top(), middle.first.top() + (bottom.second.top() - middle.second.top()) - 180);
    }

    // Under the application's style the note editors' fixed 50 x 30 buttons
    // cannot hold "Valider" and "Annuler": the text is cut at its end, not on
    // both sides, and reads whole in a tool tip.
    void noteEditorButtonsCutTheirTextsAtTheEnd()
    {
        QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        TestPage page;
        ZylCartoMainTable *grid = page.cartoTable();
        const QList<QPushButton *> buttons = {grid->commentsText()->validateButton(),
                                              grid->commentsText()->cancelButton(),
                                              grid->commentsBottomRight()->validateButton(),
                                              grid->commentsBottomRight()->cancelButton()};
        for (QPushButton *button : buttons) {
            button->ensurePolished();
            QCOMPARE(button->size(), QSize(50, 30));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) > room.width(), qPrintable(button->text()));

            auto *elided = qobject_cast<ZylElidedPushButton *>(button);
            QVERIFY2(elided, qPrintable(button->text()));
            const QString shown = elided->shownText();
            QVERIFY2(shown.endsWith(QChar(0x2026)) && button->text().startsWith(shown.chopped(1)), qPrintable(shown));
            QToolTip::hideText();
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(button, &tip);
            QCOMPARE(QToolTip::text(), button->text());
            QToolTip::hideText();
        }
        qApp->setStyleSheet(QString());
    }

    void mergingKeepsAFullCellItem()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(5, 5)->setText(QStringLiteral("2"));
        setNotes(grid, 5, 5, {"r", "s", "i", "d"});
        grid->item(5, 5)->setData(ZylExtendedItem::BorderAllRole, true);
        select(grid, QRect(5, 5, 2, 2));
        page.fusion();
        QCOMPARE(grid->rowSpan(5, 5), 2);
        QCOMPARE(grid->topRightTable()->columnSpan(5, 5), 2);
        QVERIFY(dynamic_cast<ZylExtendedItem *>(grid->item(5, 5)));
        QCOMPARE(text(grid, 5, 5), QStringLiteral("2"));
        QCOMPARE(notes(grid, 5, 5), QStringList({"r", "s", "i", "d"}));
        QVERIFY(grid->item(5, 5)->data(ZylExtendedItem::BorderAllRole).toBool());
    }

    void cellDragMovesTheBlock()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(4, 4)->setText(QStringLiteral("1"));
        grid->item(4, 5)->setText(QStringLiteral("2"));
        select(grid, QRect(4, 4, 2, 1));
        std::unique_ptr<QMimeData> data(grid->model()->mimeData(
            {grid->model()->index(4, 4), grid->model()->index(4, 5)}));
        page.dragDropSlot(*data, 8, 6);
        QCOMPARE(text(grid, 8, 6), QStringLiteral("1"));
        QCOMPARE(text(grid, 8, 7), QStringLiteral("2"));
        QCOMPARE(text(grid, 4, 4), QString());
        page.getUndoStack()->undo();
        QCOMPARE(text(grid, 4, 4), QStringLiteral("1"));
        QCOMPARE(text(grid, 8, 6), QString());
        page.getUndoStack()->redo();
        QCOMPARE(text(grid, 8, 7), QStringLiteral("2"));
        // Tree items are for the bands, once those drops exist.
        QMimeData tree;
        tree.setData(QStringLiteral("bdd-danger"), QByteArray());
        const int commands = page.getUndoStack()->count();
        page.dragDropSlot(tree, 5, 0);
        QCOMPARE(page.getUndoStack()->count(), commands);
    }

    void dragsAreAcceptedByFormat_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("grid, cells") << "grid" << "cell" << true;
        QTest::newRow("grid, danger tree") << "grid" << "bdd-danger" << false;
        QTest::newRow("grid, system tree") << "grid" << "bdd-systeme" << false;
        QTest::newRow("row band, danger tree") << "rows" << "bdd-danger" << true;
        QTest::newRow("row band, system tree") << "rows" << "bdd-systeme" << false;
        QTest::newRow("row band, cells") << "rows" << "cell" << true;
        QTest::newRow("column band, system tree") << "columns" << "bdd-systeme" << true;
        QTest::newRow("column band, danger tree") << "columns" << "bdd-danger" << false;
        QTest::newRow("column band, text") << "columns" << "text/plain" << false;
    }

    // A drag from another program has no source object: formats alone decide.
    void dragsAreAcceptedByFormat()
    {
        QFETCH(QString, view);
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QAbstractItemView *target = view == "grid" ? static_cast<QAbstractItemView *>(grid)
                                    : view == "rows" ? static_cast<QAbstractItemView *>(grid->bottomLeftTable())
                                                     : static_cast<QAbstractItemView *>(grid->topRightTable());
        QMimeData data;
        data.setData(format, QByteArray("x"));
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void cursorComesOutFromUnderTheBand()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.resize(700, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        const int scrolled = grid->horizontalScrollBar()->value();
        QVERIFY(scrolled > 0);
        grid->setCurrentCell(6, 6);
        grid->setFocus();
        const int cornerWidth = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
        for (int column = 6; column > 3; --column) {
            QTest::keyClick(grid, Qt::Key_Left);
            QCOMPARE(grid->currentColumn(), column - 1);
            const QRect cell = grid->visualRect(grid->model()->index(6, column - 1));
            QVERIFY2(cell.left() >= cornerWidth, qPrintable(QString::number(cell.left())));
        }
        QCOMPARE(grid->topRightTable()->horizontalScrollBar()->value(), grid->horizontalScrollBar()->value());
    }

    void contextMenusOfferTheMapEntries()
    {
        TestPage page;
        auto titles = [](QMenu *menu) {
            QStringList texts;
            for (QAction *action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
            return texts;
        };
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(titles(grid->contextMenu()), QStringList({"Copier", "Coller", "Ajouter", "Supprimer", "|",
                                                          "Voir commentaire", "Scénarios", "|", "Fusionner",
                                                          "Dé-fusionner", "|"}));
        QCOMPARE(titles(grid->bottomLeftTable()->contextMenu()),
                 QStringList({"Copier", "Coller", "Ajouter", "Supprimer", "|", "Fusionner", "Dé-fusionner", "|",
                              "Voir commentaire"}));
        // The column band's comment removal reaches the page like the row band's.
        QVERIFY(page.populateFromBdd());
        setNotes(grid, 1, 4, {"a", "b", "c", "d"});
        select(grid, QRect(4, 1, 1, 1));
        QMenu *remove = grid->topRightTable()->contextMenu()->actions().at(3)->menu();
        QCOMPARE(titles(remove), QStringList({"Colonne", "Commentaire"}));
        remove->actions().at(1)->trigger();
        QCOMPARE(notes(grid, 1, 4), QStringList({"", "", "", ""}));
    }

    void laterWindowsAreNotYetAvailable()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1)); // the link windows open on a situation cell
        page.chooserAction->trigger();
        QVERIFY(QMetaObject::invokeMethod(&page, "seeScenarioSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "showScenarioSupressorSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "hierarchicalEditorSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "denombrementLevel1OpenSlot"));
        QCOMPARE(page.modal, QStringList({"ZylLinkScenarioWidget", "ZylAssociatedScenarioWidget"}));
        QCOMPARE(page.shown, QStringList({"ZylSupressAssociatedScenarioWidget", "QQuickWidget",
                                          "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml"}));
    }

    void exportPrintsTheWholeMap()
    {
        QTemporaryDir dir;
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.cartoTable()->item(5, 5)->setText(QStringLiteral("1"));
        page.cartoTable()->item(5, 5)->setData(ZylExtendedItem::PageIntRole, 3);
        page.pdfPath = dir.filePath(QStringLiteral("map.pdf"));
        page.exportationSlot(QStringLiteral("pdf_singlepage"));
        QCOMPARE(page.shown, QStringList({"pdf_singlepage"}));
        QCOMPARE(pdfInfo(page.pdfPath, QStringLiteral("Pages")), QStringLiteral("1"));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {"-png", "-r", "72", page.pdfPath, dir.filePath(QStringLiteral("map"))});
        const QImage picture(dir.filePath(QStringLiteral("map-1.png")));
        QVERIFY(!picture.isNull());
        int magenta = 0;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                magenta += color.red() > 200 && color.green() < 60 && color.blue() > 200;
                dark += qGray(color.rgb()) < 100;
            }
        }
        QVERIFY(magenta > 20); // the type-1 situation and the p1 counter
        QVERIFY(dark > 100);   // texts
    }

    // Rows that another user of a shared database could have written: ties
    // and blocks no map holds change nothing the page shows.
    void storedRowsOfAnotherWriter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("tie at row 2^32 + 5, 5 as an int") << "zylbddscenario" << QVariantList{4294967301LL, 5};
        QTest::newRow("tie at column 2^32 + 4, 4 as an int") << "zylbddscenario" << QVariantList{5, 4294967300LL};
        QTest::newRow("block to the largest int") << "zylbddcartospan" << QVariantList{0, 0, 2147483647, 2147483647};
        QTest::newRow("block from the lowest int")
            << "zylbddcartospan" << QVariantList{-2147483647 - 1, -2147483647 - 1, 4, 4};
        QTest::newRow("block at column 2^32 + 9, 9 as an int")
            << "zylbddcartospan" << QVariantList{4294967305LL, 9, 4294967306LL, 9};
    }
    void storedRowsOfAnotherWriter()
    {
        QFETCH(QString, table);
        QFETCH(QVariantList, values);
        for (const QVariant &value : values)
            if (ZylStoreTestDatabase::onPostgres() && value.toLongLong() != qlonglong(int(value.toLongLong())))
                QSKIP("PostgreSQL keeps these columns in 32 bits");
        TestPage before;
        QVERIFY(before.populateFromBdd());
        const QString shown = gridState(*before.cartoTable());

        if (table == QLatin1String("zylbddscenario")) {
            const int id = StoreFixture::scenario(m_analyse, {});
            QVERIFY(id >= 0 && StoreFixture::tieAsStored(id, values.at(0).toLongLong(), values.at(1).toLongLong()));
        } else {
            QVERIFY(ZylStoreTestDatabase::exec(
                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                    .arg(StoreFixture::q(table), StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY"),
                         StoreFixture::q("bottomRightX"), StoreFixture::q("bottomRightY"), StoreFixture::q("analyse_id")),
                values + QVariantList{m_analyse}));
        }
        TestPage after;
        QVERIFY(after.populateFromBdd());
        QCOMPARE(gridState(*after.cartoTable()), shown);
        QVERIFY(after.messages.isEmpty());
    }

    // A map past the largest one is not opened, is said so, and is never written over.
    void mapPastTheLargestIsRefused_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first"); // cells of the first line
#ifndef QUORVANE_SANITIZE_BUILD
        // AddressSanitizer's quarantine takes minutes to free these 92 681 cells.
        QTest::newRow("46 341 cells in row 0, 46 340 one-cell rows") << 46341 << 46341;
#endif
        QTest::newRow("32 768 one-cell rows") << 32768 << 1;
    }
    void mapPastTheLargestIsRefused()
    {
        QFETCH(int, rows);
        QFETCH(int, first);
        ZylBddCartoManager::CartoGrid grid(rows);
        for (int r = 0; r < rows; ++r) {
            grid[r].resize(r == 0 ? first : 1);
            for (int c = 0; c < grid[r].size(); ++c) {
                grid[r][c].setRow(r);
                grid[r][c].setColumn(c);
            }
        }
        QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
        const int stored = StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse);

        TestPage page;
        ZylRowsRead read;
        QVERIFY(!page.populateFromBdd());
        // Refused from two counts, before a single cell is read.
        if (read.isCounting())
            QVERIFY2(read.rows() < 100, qPrintable(QString::number(read.rows())));
        QCOMPARE(page.cartoTable()->rowCount(), 0);
        QCOMPARE(page.cartoTable()->columnCount(), 0);
        QCOMPARE(page.heldAnalyse(), -1);
        QCOMPARE(page.messages.size(), 1);
        QVERIFY2(page.messages.first().contains(QStringLiteral("(%1 lignes, %2 colonnes)").arg(rows).arg(first)),
                 qPrintable(page.messages.first()));
        QVERIFY(page.saveToBdd());
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddcartocell"), m_analyse), stored);
    }

private:
    std::unique_ptr<StoreFixture> m_store;
    int m_analyse = -1;
};

QTEST_MAIN(TestCartoPage)
#include "tst_cartopage.moc"

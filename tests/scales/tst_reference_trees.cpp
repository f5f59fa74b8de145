// The four reference-base pages: files, texts, menus, drag rules, drops of
// their own items, of scenario cells and of map band selections.
#include "ZylBaseTableWidget.h"
#include "ZylBddBandDrop.h"
#include "ZylBddDangerTreeSheet.h"
#include "ZylBddEvtRedouteTreeSheet.h"
#include "ZylBddSystemeTreeSheet.h"
#include "ZylBddTreeDragRules.h"
#include "ZylBddTreeModel.h"
#include "ZylBddTreeView.h"
#include "ZylBddintituleActionTreeSheet.h"
#include "ZylExtendedItem.h"
#include "ZylPageHost.h"

#include <QAction>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

// Objects named like the drag sources the rules know.
class ZylCartoTopRightTable : public QObject { Q_OBJECT };
// The Q_OBJECT macro gives each of these empty classes its own name in the meta-object, and that
// name is all that tells one source from another here.
class ZylCartoBottomLeftTable : public QObject { Q_OBJECT };
class ZylScenarioTable : public QObject { Q_OBJECT };
class ZylCartoMainTable : public QObject { Q_OBJECT };

namespace {

// Stands in for the main window: a map grid and the front page.
class TestHost : public ZylPageHost
{
public:
    // Tests fill this grid and select in it; tree models reach it through cartoGrid() to learn the
    // spans that a drag's payload does not give them.
    ZylBaseTableWidget grid;
    // Counts the returns to the front page, so a test can tell one call from two.
    int frontPageShown = 0;
    ZylBaseTableWidget *cartoGrid() override { return &grid; }
    // Tests create their pages with makePage() or directly, so the host has none to offer.
    QWidget *newTreePage(TreeBase, QWidget *) override { return nullptr; }
    void showMainApp() override { ++frontPageShown; }
};

// Marks every text that goes through the translator.
class EnglishTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // The prefix shows whether a text was looked up at all, without a translation file.
        return QStringLiteral("en:") + QString::fromUtf8(sourceText);
    }
    // The base class reports empty when no file is loaded, and installTranslator() then returns
    // false, which the test's QVERIFY would reject.
    bool isEmpty() const override { return false; }
};

std::unique_ptr<ZylBddTreeSheet> makePage(ZylPageHost::TreeBase base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return std::make_unique<ZylBddDangerTreeSheet>();
    case ZylPageHost::SystemeBase:
        return std::make_unique<ZylBddSystemeTreeSheet>();
    case ZylPageHost::EvtRedouteBase:
        return std::make_unique<ZylBddEvtRedouteTreeSheet>();
    // Leaves the switch for the return below it, so the function gives a page on every path and
    // never a null pointer.
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return std::make_unique<ZylBddintituleActionTreeSheet>();
}

QString readFile(const QString &name)
{
    QFile file(name);
    // A file that cannot be opened gives a null string, so a contains() check on it fails in the
    // normal way.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString &name, const QString &text)
{
    QFile file(name);
    // QVERIFY returns from this helper only: the test is marked as failed but its next lines still
    // run.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text reaches the disk at the latest when the QFILE goes out of scope, so a page created
    // after the call reads all of it.
    file.write(text.toUtf8());
}

// The tree as "text(child, child(...))", for comparisons.
QString shape(const QStandardItem *item)
{
    // An item with an empty text leaves nothing between its commas: R(T1,,T3) has three children,
    // the middle one empty.
    QString out = item->text();
    if (item->rowCount() == 0)
        return out;
    QStringList children;
    for (int r = 0; r < item->rowCount(); ++r)
        children << shape(item->child(r, 0));
    return out + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString shape(const QStandardItemModel *model)
{
    QStringList top;
    // Top-level items are joined by semicolons, so an item that ended up beside the root instead
    // of under it shows in the comparison.
    for (int r = 0; r < model->rowCount(); ++r)
        top << shape(model->item(r, 0));
    return top.join(QLatin1Char(';'));
}

QStandardItemModel *modelOf(ZylBddTreeSheet &page)
{
    // The cast is unchecked and relies on the view showing a QStandardItemModel directly, with no
    // proxy in between.
    return static_cast<QStandardItemModel *>(page.view()->model());
}

// A map band: texts in the cells, "" cells hold empty items.
void fillGrid(ZylBaseTableWidget &grid, int rows, int columns, const QList<QStringList> &texts)
{
    grid.clear();
    // QTableWidget::clear() removes the items but keeps the spans, and spans of a former band
    // would change how the next one is read.
    grid.clearSpans();
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    // Each cell gets an item even where the texts run short, because a cell without an item is a
    // case of its own that tests set up on purpose. The grid owns the items.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid.setItem(r, c, new ZylExtendedItem(r < texts.size() && c < texts[r].size() ? texts[r][c] : QString()));
}

// The payload the grid itself gives for its selection.
QMimeData *dragSelection(ZylBaseTableWidget &grid, const QRect &range)
{
    grid.clearSelection();
    // The QRect counts cells, x and width for columns, y and height for rows: QRect(0, 3, 3, 4)
    // selects columns 0 to 2 of rows 3 to 6. The selection stays in the grid after the call, and
    // the drop may read it.
    grid.setRangeSelected(QTableWidgetSelectionRange(range.top(), range.left(), range.bottom(), range.right()), true);
    // The caller owns the returned object; the tests put it in a unique_ptr.
    return grid.model()->mimeData(grid.selectionModel()->selectedIndexes());
}

void dropOn(ZylBddTreeView *view, QMimeData *data, const QPoint &at, const QObject *source, bool *accepted = nullptr)
{
    // An event made by hand has no drag behind it and so no source of its own, which is why the
    // source is passed to drop() separately.
    QDropEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    view->drop(&event, source);
    if (accepted)
        *accepted = event.isAccepted();
}

QPoint centreOf(ZylBddTreeView *view, const QModelIndex &index)
{
    // Works only for an item that is laid out: under a collapsed parent the rectangle is empty, so
    // callers expand the tree first.
    return view->visualRect(index).center();
}

} // namespace

// Pages read and write their files by bare name in the current directory, so each test runs in a
// temporary one with a new host. Pages are local to the tests and save on closing, which therefore
// happens before cleanup() deletes the host and leaves the directory.
class TestReferenceTrees : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // The directory to go back to after each test, taken once before init() first changes it.
    QString previous;
    TestHost *host = nullptr;

private slots:
    void initTestCase()
    {
        // These two names choose the settings store that init() and the English test write to, so
        // they are set before the first test.
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
        previous = QDir::currentPath();
    }

    void init()
    {
        QVERIFY(QDir::setCurrent(dir.path()));
        // The temporary directory is shared by all the tests, and a base saved by one would
        // otherwise be loaded by the next.
        for (const QString &name : QDir().entryList(QDir::Files))
            QFile::remove(name);
        // The language is kept in the settings beyond a test, so it is put back to 0 here,
        // whatever a former test stored.
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
            .setValue(QStringLiteral("language"), 0);
        host = new TestHost;
        // Registered before a test creates its page, since the back action and the band drops go
        // through the host.
        ZylPageHost::setInstance(host);
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
        QDir::setCurrent(previous);
    }

    void pagesOfTheFourBases_data()
    {
        // The enum travels as an int and is cast back with TreeBase(base), so it needs no
        // registration as a meta type.
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("tip");
        QTest::newRow("dangers") << int(ZylPageHost::DangerBase) << "bdd-danger.xml"
                                 << "Base de données des Dangers" << "Base danger"
                                 << "Retour à la page Cartographie des SD" << "Retourner en arrière";
        QTest::newRow("systems") << int(ZylPageHost::SystemeBase) << "bdd-systeme.xml" << "Base de données Système"
                                 << "Base système" << "Retour à la page Cartographie des SD"
                                 << "Retourner en arrière";
        QTest::newRow("feared events") << int(ZylPageHost::EvtRedouteBase) << "bdd-evt-redoute.xml"
                                       << "Base de données ER/EC/EA" << "Base évenements redoutés"
                                       << "Retour à la page Cartographie des SD" << "Retour aux scénarios";
        QTest::newRow("action titles") << int(ZylPageHost::IntituleActionBase) << "bdd-intitule-action.xml"
                                       << "Base de données des Actions de Maîtrise des Risques"
                                       << "Base intitulé des actions" << "Retour aux scénarios"
                                       << "Retourner en arrière";
    }

    // A missing file gives the root item; the back action writes the file and
    // brings the window to its front page; the page stays open.
    void pagesOfTheFourBases()
    {
        QFETCH(int, base);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, root);
        QFETCH(QString, back);
        QFETCH(QString, tip);
        auto page = makePage(ZylPageHost::TreeBase(base));
        QCOMPARE(page->fileName(), file);
        QCOMPARE(page->title(), title);
        // The shape is the root's text alone: one top-level item with no children.
        QCOMPARE(shape(modelOf(*page)), root);
        QCOMPARE(page->retourAction()->text(), back);
        QCOMPARE(page->backButton()->toolTip(), tip);
        QStringList menus;
        for (QAction *action : page->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, QStringList({"&Retour", "&Editer", "&Importer", "&Exporter"}));
        // The first menu holds exactly this action and nothing else.
        QCOMPARE(page->menuBar()->actions().first()->menu()->actions(), QList<QAction *>({page->retourAction()}));

        // An edit made after loading, so that finding it in the file proves the save took the
        // current tree.
        modelOf(*page)->item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
        page->retourAction()->trigger();
        QCOMPARE(host->frontPageShown, 1);
        // Read while the page is still open, so it is the action that wrote the file and not the
        // closing of the page.
        QVERIFY(readFile(file).contains(QStringLiteral("<leaf>child</leaf>")));
        // The button takes the same way back as the menu action, hence one more call.
        page->backButton()->click();
        QCOMPARE(host->frontPageShown, 2);
    }

    // The root of an empty feared-event base follows the interface language.
    void fearedEventRootIsTranslated()
    {
        EnglishTranslator english;
        QVERIFY(QCoreApplication::installTranslator(&english));
        // Created while the translator is installed, because the root's text is fetched as the
        // tree is built.
        ZylBddEvtRedouteTreeSheet page;
        // Removed before the comparison, which would otherwise leave the test early on failure;
        // the text already in the tree does not change back.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(shape(modelOf(page)), QStringLiteral("en:Base évenements redoutés"));
    }

    // Map and scenario cells dropped on a tree lose the characters its file
    // cannot hold.
    void droppedCellsLoseWhatXmlCannotHold()
    {
        ZylBaseTableWidget &grid = host->grid;
        // The three labels carry a vertical tab, a 0x01 and a form feed, one in each level of the
        // band.
        fillGrid(grid, 4, 4, {{}, {}, {}, {"D\v1", "S\x01", "E\x0c"}});
        std::unique_ptr<QMimeData> band(dragSelection(grid, QRect(0, 3, 3, 1)));
        ZylBddTreeModel dangers(ZylPageHost::DangerBase);
        // A short root text keeps the expected shapes readable; the other model tests do the same.
        dangers.item(0, 0)->setText(QStringLiteral("R"));
        QVERIFY(dangers.dropMimeData(band.get(), Qt::CopyAction, 0, 0, dangers.index(0, 0)));
        // One row of three columns becomes a chain, each label the child of the one to its left,
        // here with its control character gone.
        QCOMPARE(shape(&dangers), QStringLiteral("R(D1(S(E)))"));

        ZylBaseTableWidget scenarios;
        fillGrid(scenarios, 1, 1, {{"Fuite\vde gaz"}});
        std::unique_ptr<QMimeData> cell(dragSelection(scenarios, QRect(0, 0, 1, 1)));
        ZylBddTreeModel feared(ZylPageHost::EvtRedouteBase);
        feared.item(0, 0)->setText(QStringLiteral("R"));
        QVERIFY(feared.dropMimeData(cell.get(), Qt::CopyAction, 0, 0, feared.index(0, 0)));
        // The character is removed and no space takes its place, so the two words join.
        QCOMPARE(shape(&feared), QStringLiteral("R(Fuitede gaz)"));
    }

    void englishDangerPageKeepsItsOwnFile()
    {
        // A French file already in place, to show that the English page neither loads it nor
        // writes over it.
        writeFile(QStringLiteral("bdd-danger.xml"),
                  QStringLiteral("<invisible_root><leaf>Chute</leaf></invisible_root>"));
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
            .setValue(QStringLiteral("language"), 1);
        {
            ZylBddDangerTreeSheet page;
            QCOMPARE(page.fileName(), QStringLiteral("bdd-hazardous.xml"));
            // The default root, not Chute: with no English file yet, the page starts from an empty
            // base instead of borrowing the French one.
            QCOMPARE(shape(modelOf(page)), QStringLiteral("Base danger"));
            modelOf(page)->item(0, 0)->setText(QStringLiteral("Fall"));
        }
        // Read after the inner block, since closing the page is what saves the new text.
        QVERIFY(readFile(QStringLiteral("bdd-hazardous.xml")).contains(QStringLiteral("Fall")));
        QCOMPARE(readFile(QStringLiteral("bdd-danger.xml")),
                 QStringLiteral("<invisible_root><leaf>Chute</leaf></invisible_root>"));
    }

    // Two pages of one base show one tree: the page that saves last no
    // longer writes an old tree over the other's edits.
    void pagesOfOneBaseShareTheirTree()
    {
        auto mainPage = std::make_unique<ZylBddSystemeTreeSheet>();
        {
            ZylBddSystemeTreeSheet window;
            // The same model object, not an equal copy, so an edit in one page is at once in the
            // other.
            QCOMPARE(window.view()->model(), mainPage->view()->model());
            modelOf(window)->item(0, 0)->appendRow(new QStandardItem(QStringLiteral("Pompe")));
        }
        QVERIFY(readFile(QStringLiteral("bdd-systeme.xml")).contains(QStringLiteral("Pompe")));
        // The last page closes and writes the shared tree again, which must still hold the edit
        // made in the other window.
        mainPage.reset();
        QVERIFY(readFile(QStringLiteral("bdd-systeme.xml")).contains(QStringLiteral("Pompe")));
        // Once no page shows the base, the next one reads the file afresh.
        writeFile(QStringLiteral("bdd-systeme.xml"), QStringLiteral("<invisible_root><leaf>S</leaf></invisible_root>"));
        // The base now has no open page, so this one must load the file just replaced and not
        // reuse the former tree.
        ZylBddSystemeTreeSheet again;
        QCOMPARE(shape(modelOf(again)), QStringLiteral("S"));
    }

    void dragRules_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("refused");
        const int danger = ZylPageHost::DangerBase;
        const int systeme = ZylPageHost::SystemeBase;
        const int feared = ZylPageHost::EvtRedouteBase;
        const int action = ZylPageHost::IntituleActionBase;
        // An empty source name leaves the sender null, as for a drag from another program. The
        // danger and system trees take what they have no reason to refuse, while the feared-event
        // and action trees take only their own items and scenario cells among the drags tried
        // here.
        QTest::newRow("danger takes its items") << danger << QStringList{"bdd-danger"} << "" << false;
        QTest::newRow("danger refuses systems") << danger << QStringList{"bdd-systeme"} << "" << true;
        QTest::newRow("danger refuses cartosd-systeme") << danger << QStringList{"cartosd-systeme"} << "" << true;
        // The format cell is shared by all the tables, so only the source tells a system band from
        // a danger band.
        QTest::newRow("danger refuses the system band") << danger << QStringList{"cell"} << "ZylCartoTopRightTable" << true;
        QTest::newRow("danger takes the danger band") << danger << QStringList{"cell"} << "ZylCartoBottomLeftTable" << false;
        QTest::newRow("danger takes the map grid") << danger << QStringList{"cell"} << "ZylCartoMainTable" << false;
        QTest::newRow("danger takes cells of another program") << danger << QStringList{"cell"} << "" << false;
        // The danger tree lets feared events in, whereas the action tree below refuses them.
        QTest::newRow("danger takes feared events") << danger << QStringList{"bdd-evt-redoute"} << "" << false;
        QTest::newRow("system refuses dangers") << systeme << QStringList{"bdd-danger"} << "" << true;
        QTest::newRow("system refuses cartosd-danger") << systeme << QStringList{"cartosd-danger"} << "" << true;
        QTest::newRow("system refuses the danger band") << systeme << QStringList{"cell"} << "ZylCartoBottomLeftTable" << true;
        QTest::newRow("system takes the system band") << systeme << QStringList{"cell"} << "ZylCartoTopRightTable" << false;
        QTest::newRow("system takes the map grid") << systeme << QStringList{"cell"} << "ZylCartoMainTable" << false;
        QTest::newRow("feared takes its items") << feared << QStringList{"bdd-evt-redoute"} << "" << false;
        QTest::newRow("feared takes scenario cells") << feared << QStringList{"cell"} << "ZylScenarioTable" << false;
        QTest::newRow("feared refuses map cells") << feared << QStringList{"cell"} << "ZylCartoMainTable" << true;
        // With no source to recognise, a cell is refused here, although the danger tree takes the
        // same drag.
        QTest::newRow("feared refuses cells of another program") << feared << QStringList{"cell"} << "" << true;
        QTest::newRow("feared refuses action titles") << feared << QStringList{"bdd-intitule-action"} << "" << true;
        QTest::newRow("action takes its items") << action << QStringList{"bdd-intitule-action"} << "" << false;
        QTest::newRow("action takes scenario cells") << action << QStringList{"cell"} << "ZylScenarioTable" << false;
        QTest::newRow("action refuses feared events") << action << QStringList{"bdd-evt-redoute"} << "" << true;
        QTest::newRow("action refuses text") << action << QStringList{"text/plain"} << "" << true;
    }

    void dragRules()
    {
        QFETCH(int, base);
        QFETCH(QStringList, formats);
        QFETCH(QString, source);
        QFETCH(bool, refused);
        QMimeData data;
        for (const QString &format : formats)
            data.setData(format, QByteArray("x"));
        // Stays null when the row names no source.
        std::unique_ptr<QObject> sender;
        if (source == QLatin1String("ZylCartoTopRightTable"))
            sender = std::make_unique<ZylCartoTopRightTable>();
        else if (source == QLatin1String("ZylCartoBottomLeftTable"))
            sender = std::make_unique<ZylCartoBottomLeftTable>();
        else if (source == QLatin1String("ZylScenarioTable"))
            sender = std::make_unique<ZylScenarioTable>();
        else if (source == QLatin1String("ZylCartoMainTable"))
            sender = std::make_unique<ZylCartoMainTable>();
        // The payload is a single byte, so the answer can rest only on the base, the format names
        // and the source.
        QCOMPARE(ZylBddTreeDragRules::refuses(ZylPageHost::TreeBase(base), &data, sender.get()), refused);

        // The view answers a drag enter the same way.
        auto page = makePage(ZylPageHost::TreeBase(base));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        page->treeView()->dragEnter(&enter, sender.get());
        // Only a refusal is compared with the view; the event's state in the other rows is not
        // looked at.
        if (refused)
            QVERIFY(!enter.isAccepted());
    }

    void ownItemsCopyOrMove_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("sameView");
        QTest::addColumn<QString>("expected");
        // The danger tree copies even inside its own view: A keeps its place and a second A with
        // its child follows B. A move leaves one A, after B.
        QTest::newRow("danger copies") << int(ZylPageHost::DangerBase) << true << "R(A(a1),B,A(a1))";
        QTest::newRow("system moves") << int(ZylPageHost::SystemeBase) << true << "R(B,A(a1))";
        QTest::newRow("feared moves") << int(ZylPageHost::EvtRedouteBase) << true << "R(B,A(a1))";
        QTest::newRow("action moves") << int(ZylPageHost::IntituleActionBase) << true << "R(B,A(a1))";
        // The system tree moves its own items, but from another view it copies, since the source
        // page keeps them.
        QTest::newRow("another page copies") << int(ZylPageHost::SystemeBase) << false << "R(A(a1),B,A(a1))";
    }

    // A (with its child) dragged below B, as the view's own drag makes it.
    void ownItemsCopyOrMove()
    {
        QFETCH(int, base);
        QFETCH(bool, sameView);
        QFETCH(QString, expected);
        auto page = makePage(ZylPageHost::TreeBase(base));
        page->resize(600, 400);
        // Shown and given a size so that the rows are laid out and visualRect() gives real
        // positions.
        page->show();
        QStandardItemModel *model = modelOf(*page);
        // Takes away the page's own root, so the tree is exactly R(A(a1),B); the model owns the
        // items appended from here on.
        model->clear();
        auto *root = new QStandardItem(QStringLiteral("R"));
        auto *a = new QStandardItem(QStringLiteral("A"));
        a->appendRow(new QStandardItem(QStringLiteral("a1")));
        root->appendRow(a);
        root->appendRow(new QStandardItem(QStringLiteral("B")));
        model->appendRow(root);
        ZylBddTreeView *view = page->treeView();
        view->expandAll();
        // The selection is what a real drag starts from, so it is set to A alone before the drop.
        view->selectionModel()->select(a->index(), QItemSelectionModel::ClearAndSelect);
        std::unique_ptr<QMimeData> data(model->mimeData({a->index()}));
        // This is the format of Qt's own item drags, the one the damaged payloads below are stored
        // under.
        QVERIFY(data->hasFormat(QStringLiteral("application/x-qstandarditemmodeldatalist")));
        // Below B: the lower edge of its row.
        const QRect target = view->visualRect(root->child(1)->index());
        // Any object other than the view stands for a drag that began on another page.
        QObject other;
        // Two pixels short of the row's end lies in the strip that means below B, not onto B, so A
        // lands beside B under R. The shape is read right after drop(), with no drag loop running,
        // so a move must already have removed the original.
        dropOn(view, data.get(), QPoint(target.center().x(), target.bottom() - 1), sameView ? view : &other);
        QCOMPARE(shape(model), expected);
    }

    // A drag of the base's own format that the checked reader refuses adds
    // nothing; Qt's own reader would crash or reserve what it claims.
    void damagedOwnDragsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // Four bytes make one whole number and a single byte is left, so the second number of the
        // record cannot be read.
        QTest::newRow("five bytes f0 f0 f0 f0 00") << QByteArray::fromHex("f0f0f0f000");
        QByteArray list;
        QDataStream out(&list, QIODevice::WriteOnly);
        // Fixes the layout of the stream, so the hand-written fields match what a QVariant takes
        // in that version.
        out.setVersion(QDataStream::Qt_5_15);
        // Row, column, one role, then a QVariant: its type, its null flag and a list length of
        // 0x7FFFFFFF. Only three numbers, 12 bytes, follow, so a reader that trusted the length
        // would reserve room for over two thousand million values.
        out << qint32(0) << qint32(0) << quint32(1) << qint32(Qt::UserRole) << quint32(QMetaType::QVariantList)
            << qint8(0) << quint32(0x7FFFFFFF) << qint32(0) << qint32(0) << qint32(0);
        QTest::newRow("a list claiming 0x7FFFFFFF values") << list;
        QTest::newRow("empty") << QByteArray();
    }

    void damagedOwnDragsChangeNothing()
    {
        QFETCH(QByteArray, payload);
        ZylBddTreeModel model(ZylPageHost::DangerBase);
        model.item(0, 0)->setText(QStringLiteral("R"));
        QMimeData data;
        data.setData(QStringLiteral("application/x-qstandarditemmodeldatalist"), payload);
        // Marks the drag as coming from this base, so it is the content that gets it refused and
        // not the drag rules.
        data.setData(QStringLiteral("bdd-danger"), QByteArray());
        // Sent as a move: false tells the caller that nothing was taken, so it has no reason to
        // remove the originals.
        QVERIFY(!model.dropMimeData(&data, Qt::MoveAction, 0, 0, model.index(0, 0)));
        QCOMPARE(shape(&model), QStringLiteral("R"));
        QCOMPARE(model.rowCount(), 1);
    }

    void movesThatWouldLoseItemsAreRefused()
    {
        // The system base, because it moves its own items; a copying tree has nothing to lose in
        // these drops.
        ZylBddSystemeTreeSheet page;
        page.resize(600, 400);
        page.show();
        QStandardItemModel *model = modelOf(page);
        auto *root = model->item(0, 0);
        auto *a = new QStandardItem(QStringLiteral("A"));
        a->appendRow(new QStandardItem(QStringLiteral("a1")));
        root->appendRow(a);
        ZylBddTreeView *view = page.treeView();
        view->expandAll();
        const QString before = shape(model);

        // Onto one of its own children.
        view->selectionModel()->select(a->index(), QItemSelectionModel::ClearAndSelect);
        std::unique_ptr<QMimeData> data(model->mimeData({a->index()}));
        bool accepted = true;
        // A would have to become a child of a1, which is inside A, and taking A out would carry
        // the target away with it.
        dropOn(view, data.get(), centreOf(view, a->child(0)->index()), view, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(shape(model), before);

        // A top-level item stays where it is.
        view->selectionModel()->select(root->index(), QItemSelectionModel::ClearAndSelect);
        data.reset(model->mimeData({root->index()}));
        // The target is again below the dragged item: the root holds the whole tree, A included.
        dropOn(view, data.get(), centreOf(view, a->index()), view, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(shape(model), before);
    }

    // A scenario cell becomes a child of the item under it, or of the first
    // top-level item when dropped on the empty area; an empty first cell adds nothing.
    void scenarioCellBecomesAnItem()
    {
        ZylBddEvtRedouteTreeSheet page;
        page.resize(600, 400);
        page.show();
        ZylBaseTableWidget scenarios;
        fillGrid(scenarios, 2, 3, {{"Fuite", "Explosion"}, {"", ""}});
        std::unique_ptr<QMimeData> cells(dragSelection(scenarios, QRect(0, 0, 2, 1)));
        // Five pixels above the bottom of the viewport, below the single row of the tree. Two
        // cells are dragged, but only the first one, Fuite, becomes an item.
        dropOn(page.treeView(), cells.get(), QPoint(50, page.treeView()->viewport()->height() - 5), nullptr);
        QCOMPARE(shape(modelOf(page)), QStringLiteral("Base évenements redoutés(Fuite)"));

        // The new child is under a root that may be collapsed, and the next drops need its
        // position.
        page.treeView()->expandAll();
        const QModelIndex fuite = modelOf(page)->item(0, 0)->child(0)->index();
        delete scenarios.takeItem(0, 1); // the item taken out is ours
        // The selection now begins at the cell with no item, followed by an empty one, and neither
        // may add a child.
        cells.reset(dragSelection(scenarios, QRect(1, 0, 2, 1)));
        dropOn(page.treeView(), cells.get(), centreOf(page.treeView(), fuite), nullptr);
        QCOMPARE(shape(modelOf(page)), QStringLiteral("Base évenements redoutés(Fuite)"));
        scenarios.setItem(0, 1, new ZylExtendedItem(QStringLiteral("Explosion")));
        cells.reset(dragSelection(scenarios, QRect(1, 0, 1, 1)));
        // The index of Fuite is still good, as the drop before it left the tree unchanged.
        dropOn(page.treeView(), cells.get(), centreOf(page.treeView(), fuite), nullptr);
        QCOMPARE(shape(modelOf(page)), QStringLiteral("Base évenements redoutés(Fuite(Explosion))"));
    }

    void bandSelections_data()
    {
        QTest::addColumn<bool>("dangers");
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<QString>("expected");
        // Dangers: D1 over rows 3-6, S1 and S2 over two rows each, E1-E4.
        QTest::newRow("worked example") << true << QRect(0, 3, 3, 4) << "R(D1(S1(E1,E2),S2(E3,E4)))";
        // The first selected column decides the level at which the band begins: S1 and S2 come
        // straight under the target, each with the two labels of its two rows.
        QTest::newRow("from column 1: two levels") << true << QRect(1, 3, 2, 4) << "R(S1(E1,E2),S2(E3,E4))";
        QTest::newRow("from column 2: one level") << true << QRect(2, 3, 1, 4) << "R(E1,E2,E3,E4)";
        // Without a selection the blocks are read from row 0: the fourth label
        // meets D1's block, whose whole height the next levels then walk.
        QTest::newRow("no selection reads from 0, 0") << true << QRect() << "R(D1(S1(E1)),((E2)),(S2(E3)),((E4,),(,)))";
        // Systems: F1 over columns 3-5, sub-systems U1 (two columns) and U2, third level.
        QTest::newRow("system from row 0: three levels") << false << QRect(3, 0, 3, 3) << "R(F1(U1(T1),U2(T3)))";
        // Read as a single level, the band keeps the empty middle cell as an item with no text,
        // while the three-level case above leaves it out under U1.
        QTest::newRow("system from row 2: one level") << false << QRect(3, 2, 3, 1) << "R(T1,,T3)";
    }

    void bandSelections()
    {
        QFETCH(bool, dangers);
        QFETCH(QRect, selection);
        QFETCH(QString, expected);
        ZylBaseTableWidget &grid = host->grid;
        if (dangers) {
            // Three empty rows stand above the band, so the labels start on row 3 and reading from
            // row 0 gives another tree.
            fillGrid(grid, 8, 4, {{}, {}, {}, {"D1", "S1", "E1"}, {"", "", "E2"}, {"", "S2", "E3"}, {"", "", "E4"}});
            // The arguments are row, column, height, width: D1 covers rows 3 to 6, S1 rows 3 and
            // 4, S2 rows 5 and 6.
            grid.setSpan(3, 0, 4, 1);
            grid.setSpan(3, 1, 2, 1);
            grid.setSpan(5, 1, 2, 1);
        } else {
            // T2 under U1's second column is empty: the system tree skips it.
            fillGrid(grid, 4, 7, {{"", "", "", "F1"}, {"", "", "", "U1", "", "U2"}, {"", "", "", "T1", "", "T3"}});
            // The system band lies the other way: levels go down the rows and spans run across, F1
            // over columns 3 to 5 and U1 over 3 and 4.
            grid.setSpan(0, 3, 1, 3);
            grid.setSpan(1, 3, 1, 2);
        }
        std::unique_ptr<QMimeData> data(dragSelection(grid, selection.isNull() ? QRect(0, 3, 3, 4) : selection));
        // Without a selection, payload row 0 is matched with grid row 0. The first three rows meet
        // cells one row high; the fourth meets D1's span of four rows, split by S1 and S2 into two
        // and two, which gives the last part ((E4,),(,)).
        if (selection.isNull())
            grid.clearSelection();
        ZylBddTreeModel model(dangers ? ZylPageHost::DangerBase : ZylPageHost::SystemeBase);
        model.item(0, 0)->setText(QStringLiteral("R"));
        // The target is the root itself, so the first level of the band becomes its children.
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, 0, 0, model.index(0, 0)));
        QCOMPARE(shape(&model), expected);
    }

    // In the danger tree an empty third-level cell is an empty item; a label
    // merged across two levels takes the third level directly.
    void dangerBandEdgeCases()
    {
        ZylBaseTableWidget &grid = host->grid;
        fillGrid(grid, 6, 4, {{}, {}, {}, {"D1", "", "E1"}, {"", "", ""}});
        // Two rows high and two columns wide: D1 also covers the second column, so no second-level
        // label exists for these rows.
        grid.setSpan(3, 0, 2, 2);
        std::unique_ptr<QMimeData> data(dragSelection(grid, QRect(0, 3, 3, 2)));
        ZylBddTreeModel model(ZylPageHost::DangerBase);
        model.item(0, 0)->setText(QStringLiteral("R"));
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, 0, 0, model.index(0, 0)));
        // The comma with nothing after it is the empty cell on the second row, kept as a second
        // child.
        QCOMPARE(shape(&model), QStringLiteral("R(D1(E1,))"));
        // No target item: nothing.
        QVERIFY(!model.dropMimeData(data.get(), Qt::CopyAction, 5, 0, model.index(5, 0)));
    }

    // Rows shorter than a level needs: empty labels in the danger tree, no
    // item in the system tree; payloads of no shape give no rows.
    void payloadsAreReadWithinTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("rows");
        QByteArray negative;
        // The payload starts with its height and then its width, each 32 bits; here the height is
        // below zero.
        QDataStream(&negative, QIODevice::WriteOnly) << qint32(-1) << qint32(3);
        QByteArray huge;
        // 100000 x 100000 is ten thousand million cells, more than a 32-bit product can hold,
        // announced by a payload of eight bytes.
        QDataStream(&huge, QIODevice::WriteOnly) << qint32(100000) << qint32(100000);
        QByteArray cut;
        // One row of one cell, whose record opens with 50 and has only four bytes after it. The
        // row is still counted, but without a cell.
        QDataStream(&cut, QIODevice::WriteOnly) << qint32(1) << qint32(1) << quint32(50) << quint32(0);
        QTest::newRow("empty") << QByteArray() << 0;
        // The length is given because the bytes start with zeros, which would end a plain C string
        // at once. Only the height is there.
        QTest::newRow("sizes only half there") << QByteArray("\0\0\0\1", 4) << 0;
        QTest::newRow("negative height") << negative << 0;
        QTest::newRow("more cells than bytes") << huge << 0;
        QTest::newRow("record cut short") << cut << 1;
        // Rows of no columns take no bytes: the height alone must not be trusted.
        QByteArray noColumns;
        QDataStream(&noColumns, QIODevice::WriteOnly) << qint32(0x7FFFFFFF) << qint32(0);
        QTest::newRow("0x7FFFFFFF rows of no columns") << noColumns << 0;
        QByteArray manyRows;
        // Far below the largest int, so a check against overflow alone would let it through; a
        // list of that many empty rows would still take a great deal of memory.
        QDataStream(&manyRows, QIODevice::WriteOnly) << qint32(134000000) << qint32(0);
        QTest::newRow("134 M rows of no columns") << manyRows << 0;
    }

    void payloadsAreReadWithinTheirBytes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, rows);
        const QList<QStringList> texts = ZylBddBandDrop::textRows(payload);
        // Comes back at once with few or no rows, whatever height the payload announces.
        QCOMPARE(texts.size(), rows);
        for (const QStringList &row : texts)
            QVERIFY(row.isEmpty());

        // A plain grid with no spans and no selection, so the result depends on the payload alone.
        fillGrid(host->grid, 4, 4, {});
        QMimeData data;
        data.setData(QStringLiteral("cell"), payload);
        ZylBddTreeModel dangers(ZylPageHost::DangerBase);
        dangers.item(0, 0)->setText(QStringLiteral("R"));
        // Only the return value is checked for the danger tree, which may add empty labels for the
        // row that was cut short.
        QVERIFY(dangers.dropMimeData(&data, Qt::CopyAction, 0, 0, dangers.index(0, 0)));
        ZylBddTreeModel systems(ZylPageHost::SystemeBase);
        systems.item(0, 0)->setText(QStringLiteral("R"));
        // The system tree takes the drop as handled but adds no item, as the shape below shows.
        QVERIFY(systems.dropMimeData(&data, Qt::CopyAction, 0, 0, systems.index(0, 0)));
        QCOMPARE(shape(&systems), QStringLiteral("R"));
        ZylBddTreeModel feared(ZylPageHost::EvtRedouteBase);
        // The feared-event tree needs the text of a first cell, and none of these payloads gives
        // one, so it reports the drop as not taken.
        QVERIFY(!feared.dropMimeData(&data, Qt::CopyAction, 0, 0, feared.index(0, 0)));
    }
};

QTEST_MAIN(TestReferenceTrees)
#include "tst_reference_trees.moc"

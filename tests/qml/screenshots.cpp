// Takes pictures of the main pages for the documentation: run under a
// virtual X server by tools/screenshots.sh, which chooses the screen size.
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "ZylBddDangerTreeSheet.h"
#include "ZylBddEvtRedouteTreeSheet.h"
#include "ZylBddSystemeTreeSheet.h"
#include "ZylBddintituleActionTreeSheet.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylExtendedItem.h"
#include "ZylInterfaceLanguage.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylCurrentSession.h"
#include "ZylBddFichesManager.h"
#include "ZylFicheRisquesController.h"
#include "ZylFicheSecuriteController.h"
#include "ZylGestionFichesStore.h"
#include "ZylSerialiserTypes.h"
#include "ResultsFixture.h"
#include "ZylResultsEngine.h"
#include "ZylResultsExporter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSignalSpy>
#include <QScrollBar>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QStandardItemModel>
#include <QTreeView>
#include <QQuickWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Set once by main() after the types are registered and deleted at its end. root() and the picture
// helpers dereference it without a check, so none of them may run before the window is made.
ZylMainWindow *window = nullptr;
QString outputDir;
// Ends the name of each picture, so runs with different suffixes can share one folder.
QString suffix;

QQuickItem *root() { return window->qmlWidget()->rootObject(); }

// Walks the visual children depth first, a parent before its children and an earlier sibling
// before a later one; find() relies on that order. The search goes on below a match, so nested
// items of the same name are collected too. isVisible() is the effective visibility: an item under
// a hidden parent is not matched.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name && item->isVisible())
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// Gives the last match in the tree, since names such as passwordField and okButton are used by
// several pages: an item added later beside the page, such as a dialogue, wins over one
// underneath. Null when no visible item has the name.
QQuickItem *find(const QString &name)
{
    QList<QQuickItem *> found;
    collect(root(), name, found);
    return found.isEmpty() ? nullptr : found.last();
}

// Takes the object name of a loader and returns the page it holds now. The pointer is good only
// until the loader's source changes, as the old page goes then; main() fetches the connection page
// again for that reason. Unlike find(), it looks through the QObject tree and ignores visibility.
QQuickItem *page(const char *loader)
{
    QObject *holder = root()->findChild<QObject *>(QLatin1String(loader));
    return qvariant_cast<QQuickItem *>(holder->property("item"));
}

// Waits with the event loop running, so loading and animations go on, where a plain sleep would
// freeze them. The timer measures the whole wait, not the slices: settle(300) ends after about six
// slices of 50 ms, later if handling events takes longer.
void settle(int ms = 2200)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

// Takes nearly three seconds: 600 ms for the page to appear, 50 ms between the pointer moves, then
// the default 2200 ms for hover effects and animations to end. A caller therefore needs no wait of
// its own between changing the page and calling this.
void shoot(const QString &name)
{
    // The pointer rests on an empty corner, away from hover effects.
    settle(600);
    // Five pixels above the lower edge: a height of 1080 gives 1075. The pointer goes to (6, 1074)
    // first and then to (5, 1075), so the last move is a real change of position even when the
    // previous picture left it in this corner.
    const int bottom = window->qmlWidget()->height() - 5;
    QTest::mouseMove(window->qmlWidget(), QPoint(6, bottom - 1));
    QTest::qWait(50);
    QTest::mouseMove(window->qmlWidget(), QPoint(5, bottom));
    settle();
    // The name "login" with the suffix "screen" gives login-screen.png in the output folder.
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!window->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// Opens nothing: the result page exported as a PDF is only read back.
class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    // Called by name through setUrlHandler(), so it has to stay a slot named open with a single
    // QUrl parameter.
    void open(const QUrl &) {}
};

// A result page as its PDF export writes it, turned back into a picture.
void shootResultPdf(const QString &name)
{
    // Registered before the export starts: from then on QDesktopServices::openUrl() on a file URL
    // ends in the empty slot instead of starting a viewer.
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    // Removed with the PDF when the function returns, so the conversion has to be finished by
    // then; QProcess::execute() below blocks until it is.
    QTemporaryDir pdfDir;
    const QString pdf = pdfDir.filePath(QStringLiteral("result.pdf"));
    ZylResultsExporter exporter;
    // Made before the export is started, since a spy records only the signals emitted after it was
    // connected.
    QSignalSpy finished(&exporter, &ZylResultsExporter::exportFinished);
    // The order of the tests matters: wait() runs only if the export was accepted, and the first
    // signal is read only once wait() has seen one within 20 seconds. Its first argument tells
    // whether the export succeeded.
    if (!exporter.analyseGlobale3Export(QUrl::fromLocalFile(pdf).toString()) || !finished.wait(20000)
        || !finished.at(0).at(0).toBool()) {
        qWarning("the result page was not exported");
        return;
    }
    // Without an extension, because pdftoppm adds .png to the name it is given. With -singlefile
    // it converts the first page only and puts no page number in the name.
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix;
    // At 60 dots per inch, a page 10 inches wide becomes a picture 600 pixels wide. The result is
    // the program's exit code, or a negative value if it could not be started or crashed, so the
    // one test also covers a machine without pdftoppm.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf, path}) != 0)
        qWarning("pdftoppm did not convert the PDF");
    else
        qInfo("%s.png", qPrintable(path));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Sends the click to the widget at the centre of the item, not to the item itself: whatever lies
// on top at that point receives it, as with a real pointer. An item 100 by 40 is clicked 50 to the
// right of and 20 below its corner. A null item is ignored, so the result of find() can be passed
// directly.
void clickItem(QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// A map of 40 rows and 30 columns as an engineer fills it: merged header
// blocks, types, notes and borders.
void fillLargeMap(ZylCartoSpreadsheet *page)
{
    // The bounds 40 and 30 in the loops below repeat this size; change them together.
    page->createEmptyTable(40, 30);
    ZylCartoMainTable *grid = page->cartoTable();
    auto put = [grid](int row, int column, const QString &text) { grid->itemOrCreate(row, column)->setText(text); };
    put(0, 0, QStringLiteral("Unité de distillation"));
    grid->setSpan(0, 0, 1, 3);
    put(2, 0, QStringLiteral("DANGERS GENERIQUES"));
    put(2, 1, QStringLiteral("DANGERS SPECIFIQUES"));
    put(2, 2, QStringLiteral("Evénements ou Eléments Dangereux"));
    const QStringList functions = {"Alimentation", "Distillation", "Stockage", "Expédition", "Utilités",
                                   "Maintenance", "Contrôle"};
    // Function f heads four columns from 3 + 4f: the first takes columns 3 to 6. The seventh
    // starts at column 27 and is cut at the edge of the map, so it has three columns, 27 to 29.
    for (int f = 0; f < functions.size(); ++f) {
        const int first = 3 + 4 * f;
        put(0, first, functions.at(f));
        for (int c = first; c < first + 4 && c < 30; ++c) {
            put(1, c, QStringLiteral("Sous-système %1.%2").arg(f + 1).arg(c - first + 1));
            put(2, c, QStringLiteral("Equipement %1").arg(c));
        }
        // The span is cut like the loop above: for the seventh function it is min(4, 30 - 27) = 3
        // columns.
        grid->setSpan(0, first, 1, qMin(4, 30 - first));
    }
    const QStringList dangers = {"Incendie", "Explosion", "Toxique", "Pression", "Thermique", "Electrique",
                                 "Mécanique", "Chimique", "Chute"};
    // Danger d names four rows from 3 + 4d, so the ninth takes rows 35 to 38 and row 39 stays
    // without a name. The limits at 40 would first matter for a tenth danger, which would start at
    // row 39 and get a single row.
    for (int d = 0; d < dangers.size(); ++d) {
        const int first = 3 + 4 * d;
        put(first, 0, dangers.at(d));
        grid->setSpan(first, 0, qMin(4, 40 - first), 1);
        for (int r = first; r < first + 4 && r < 40; ++r) {
            put(r, 1, QStringLiteral("%1 %2").arg(dangers.at(d)).arg(r - first + 1));
            put(r, 2, QStringLiteral("Elément %1").arg(r));
        }
    }
    // The index (5r + 3c) % 7 spreads the types without a visible block. Cell (3, 3) gives 24 % 7
    // = 3, an empty text; (3, 5) gives 30 % 7 = 2, the type "2"; (3, 9) gives 42 % 7 = 0, the type
    // "1". Seven neighbouring cells in a row or column meet each entry once, so three in seven are
    // filled.
    static const char *const types[] = {"1", "", "2", "", "10", "", ""};
    for (int r = 3; r < 40; ++r) {
        for (int c = 3; c < 30; ++c) {
            // Run for empty texts too: the notes and borders below dereference item() without a
            // check, so the cell has to exist by then.
            put(r, c, QString::fromLatin1(types[(r * 5 + c * 3) % 7]));
            // Marks the diagonals where row and column add up to a multiple of 9, starting with
            // (3, 6), (4, 5), (5, 4) and (6, 3). It does not look at the type, so an empty cell
            // such as (3, 6) carries a note as well.
            if ((r + c) % 9 == 0)
                grid->item(r, c)->setData(ZylExtendedItem::Note1Role, QStringLiteral("Voir la procédure"));
        }
    }
    for (int c = 3; c < 12; ++c)
        grid->item(20, c)->setData(ZylExtendedItem::BorderAllRole, true);
    // The f suffix decides the type held by the QVariant: a float here, where 2.0 would store a
    // double.
    grid->item(21, 5)->setData(ZylExtendedItem::BorderWidthRole, 2.0f);
    grid->item(21, 5)->setData(ZylExtendedItem::BorderAllRole, true);
    // Three label columns of 130 pixels and 27 of 60 make 2010 pixels. The horizontal scroll
    // position in main() is counted in these 60-pixel columns.
    for (int c = 0; c < 30; ++c)
        grid->setColumnWidth(c, c < 3 ? 130 : 60);
    grid->setRowHeight(1, 120);
    grid->setRowHeight(2, 120);
}

// A reference base with a few items, shown as the window's page.
void fillTree(ZylBaseTreeSheet *page, const QList<QPair<QString, QStringList>> &items)
{
    // The cast is unchecked: the view has to work directly on a QStandardItemModel, not through a
    // proxy. The model must also hold its top item already, since the new entries are hung under
    // it.
    auto *model = static_cast<QStandardItemModel *>(page->view()->model());
    QStandardItem *root = model->item(0, 0);
    for (const auto &item : items) {
        // appendRow() hands the items over to their parent, and in the end to the model, so
        // nothing is deleted here. The children are attached first, so the view learns of each
        // branch in a single insertion.
        auto *parent = new QStandardItem(item.first);
        for (const QString &child : item.second)
            parent->appendRow(new QStandardItem(child));
        root->appendRow(parent);
    }
    // Done after the filling, because it opens only the branches that exist at the time.
    page->view()->expandAll();
}

// A counting page of the map as the map opens it, at the size of the screen.
void shootCounting(const QString &name, const char *url)
{
    // A window apart from the main one, with an engine of its own that knows none of the main
    // window's context properties. The scale factor is set before the source, since the page's
    // bindings are evaluated while it loads.
    QQuickWidget view;
    view.rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), window->contentScaleFactor());
    // The root item follows the size of the widget, so the geometry set below is what brings the
    // page to the size of the screen.
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.setSource(QUrl(QLatin1String(url)));
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.show();
    QTest::qWaitForWindowExposed(&view);
    settle();
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!view.grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// For functions of the root item with exactly two parameters; the second gets an invalid QVariant.
// QML functions take QVariant arguments, and invokeMethod() matches name, types and number: a
// function of one parameter, as showDashboard is called in main(), would not be found through
// here.
void invoke(const char *function, const QVariant &argument)
{
    QMetaObject::invokeMethod(root(), function, Q_ARG(QVariant, argument), Q_ARG(QVariant, QVariant()));
}

// A few rated sheets of each kind, the first of each with its form filled in.
QPair<int, int> addRatedSheets()
{
    // The value at index i goes to column i + 1 of the sheet's row, as column 0 is kept for the
    // key: these eleven values fill columns 1 to 11. An empty text leaves that field blank.
    const QVariantList reduc[] = {
        {"Action 1", 100, "12/01/2026", "20/02/2026", 75, "12/01/2026", "", 50, "01/03/2026", "", "Vanne doublée"},
        {"Action 2", 50, "03/02/2026", "", 25, "", "", 0, "", "", "Alarme haute à revoir"},
        {"Action 3", 25, "", "", 100, "15/03/2026", "02/04/2026", 75, "", "", ""},
        {"Action 4", 75, "20/04/2026", "", 50, "", "", 25, "", "", "Formation des opérateurs"},
    };
    // Eight values, for columns 1 to 8, placed in the same way as the lists above.
    const QVariantList secu[] = {
        {"Paramètre 1", 75, "10/01/2026", "", 100, "10/01/2026", "28/01/2026", "Pression de tarage"},
        {"Paramètre 2", 25, "", "", 50, "", "", "Débit minimal"},
        {"Paramètre 3", 100, "05/02/2026", "09/02/2026", 75, "", "", ""},
    };
    // In place of the one entry of each kind a new analysis starts with, so
    // the sheets keep the numbers of their names.
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    (void)ZylGestionFichesStore::removeAllEntries(ZylFicheKind::reducRisque(), idAnalyse);
    (void)ZylGestionFichesStore::removeAllEntries(ZylFicheKind::paramSecu(), idAnalyse);
    // Stays -1 if no sheet of the kind could be saved, and is returned like that.
    int firstReduc = -1;
    int firstSecu = -1;
    int position = 0;
    for (const QVariantList &values : reduc) {
        // Column 0 starts empty; after a successful save it is read back as the key of the new
        // sheet.
        ZylGridRow row;
        row.append(ZylCell(QVariant(), position, 0));
        for (int c = 0; c < values.size(); ++c)
            row.append(ZylCell(values.at(c), position, c + 1));
        // The save stands first in the condition so that it runs for each sheet; with the operands
        // swapped, the first success would stop the others from being saved. The position moves on
        // even when a save fails.
        if (ZylBddFichesManager::saveGestionFicheReducRisque(row, position++) && firstReduc < 0)
            firstReduc = row.at(0).value().toInt();
    }
    // Positions are counted from 0 again for the second kind.
    position = 0;
    for (const QVariantList &values : secu) {
        ZylGridRow row;
        row.append(ZylCell(QVariant(), position, 0));
        for (int c = 0; c < values.size(); ++c)
            row.append(ZylCell(values.at(c), position, c + 1));
        if (ZylBddFichesManager::saveGestionFicheParamSecu(row, position++) && firstSecu < 0)
            firstSecu = row.at(0).value().toInt();
    }
    // The form belongs to the first sheet saved above, by its key. main() opens the same key for
    // the picture of the form.
    ZylFicheRisquesController risk;
    risk.setPk(firstReduc);
    risk.setProgramme(QStringLiteral("Unité de distillation"));
    risk.setSousSysteme(QStringLiteral("Colonne C-201"));
    risk.setElement(QStringLiteral("Soupape de sûreté"));
    risk.setRefEtude(QStringLiteral("EDR-2026-014"));
    risk.setResponsable(QStringLiteral("C. Martin"));
    risk.setAuthorite(QStringLiteral("Direction technique"));
    risk.setDescriptionReducRisques(QStringLiteral("Doubler la vanne d'isolement et ajouter une alarme de pression haute."));
    risk.setActionCheck(1);
    // The rates 100, 75 and 50 repeat the three percentages of "Action 1", so the list and the
    // form agree.
    risk.setTauxCov(100);
    risk.setTauxMaitrise(75);
    risk.setTauxActionsRealised(50);
    (void)risk.save();
    ZylFicheSecuriteController safety;
    safety.setPk(firstSecu);
    safety.setProgramme(QStringLiteral("Unité de distillation"));
    safety.setDescriptionsActions(QStringLiteral("Contrôle annuel du tarage de la soupape."));
    safety.setActionCheck(0);
    // Again the percentages of the list: 75 and 100 are those of "Paramètre 1".
    safety.setTauxAvancementRealisation(75);
    safety.setTauxAvancementReducRisques(100);
    (void)safety.save();
    return {firstReduc, firstSecu};
}

// Rated scenarios over four dangers and three systems, each tied to a
// hazardous situation of a small map, for the result pages.
bool addRatedScenarios()
{
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    const QStringList dangers = {"INC", "EXP", "TOX", "PRE"};
    // The indexes come before the map and the scenarios, which refer to them. A failure at any
    // step ends the function with what was written so far left in place.
    if (!ResultsFixture::setDangerIndexes(analyse, dangers)
        || !ResultsFixture::setSystemeIndexes(analyse, {"ALI", "DIS", "STO"}))
        return false;
    // Pairs of row and column. The scenarios below use just these 13 cells, so a cell added there
    // has to be added here as well.
    const QVector<QPair<int, int>> situations = {{3, 3}, {3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 4},
                                                 {5, 5}, {6, 3}, {6, 4}, {6, 5}, {7, 3}, {7, 4}};
    // Rows 3 to 6 and columns 3 to 5 named as the index rows, one each.
    QMap<QPair<int, int>, QString> headers;
    // Gives "Name INC" in row 3 down to "Name PRE" in row 6, in column 0; the systems go the same
    // way into row 0, from column 3 to column 5.
    for (int i = 0; i < dangers.size(); ++i)
        headers.insert({3 + i, 0}, QStringLiteral("Name ") + dangers.at(i));
    const QStringList systems = {"ALI", "DIS", "STO"};
    for (int i = 0; i < systems.size(); ++i)
        headers.insert({0, 3 + i}, QStringLiteral("Name ") + systems.at(i));
    if (!ResultsFixture::setMap(9, 7, situations, headers))
        return false;
    // The first member is a position in the list of dangers, and the last two name the cell of the
    // map. The first entry below is thus a scenario of "INC" tied to cell (3, 3). The second
    // shares that cell, which is how 14 scenarios fit 13 situations.
    struct Row { int danger, gi, vi, gr, vr, row, column; };
    const Row rows[] = {{0, 3, 2, 2, 2, 3, 3}, {0, 4, 3, 4, 1, 3, 3}, {0, 5, 4, 3, 2, 3, 4}, {0, 2, 2, 1, 1, 4, 3},
                        {1, 5, 5, 3, 2, 4, 4}, {1, 4, 4, 2, 2, 4, 5}, {1, 3, 3, 3, 1, 5, 3}, {2, 2, 3, 1, 2, 5, 4},
                        {2, 1, 2, 1, 1, 5, 5}, {2, 4, 2, 2, 2, 6, 3}, {3, 5, 3, 4, 2, 6, 4}, {3, 3, 4, 2, 3, 6, 5},
                        {3, 2, 5, 2, 2, 7, 3}, {3, 4, 5, 0, 0, 7, 4}};
    int position = 0;
    for (const Row &row : rows) {
        // The position picks the system in turn, ALI, DIS, STO and ALI again, and numbers the
        // consequences from 1. It may only be increased after this map is built.
        const QVariantMap fields = {{"indexDanger", dangers.at(row.danger)},
                                    {"indexSysteme", QStringList{"ALI", "DIS", "STO"}.at(position % 3)},
                                    {"consequences", QStringLiteral("Conséquence %1").arg(position + 1)},
                                    {"gi", row.gi}, {"vi", row.vi}, {"gr", row.gr}, {"vr", row.vr},
                                    {"p", 0}, {"e", 0}, {"assoCartoRow", row.row}, {"assoCartoColumn", row.column}};
        // A negative result means that the scenario was not written. The first one stops the loop,
        // and the scenarios before it stay.
        if (StoreFixture::scenario(analyse, fields, position++) < 0)
            return false;
    }
    return true;
}

} // namespace

// Goes through one session from the login to the change of database, and the order is part of the
// result: later pictures need the user, analysis, sheets and scenarios left by earlier steps.
// Failures that are tested for give a warning and the run goes on, so an exit code of 0 does not
// mean that each picture was written.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The organisation and application names decide where a plain QSettings() keeps its values, so
    // they are set before the first one is used below.
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    const QStringList args = app.arguments();
    // Made absolute while the current directory is still the caller's. It changes to a temporary
    // one below, and a relative output path would then lead there and vanish with it.
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));

    // A translation given as third argument shows the translated pages.
    QTranslator translator;
    // Loaded before the directory changes, so a relative path works, and installed before the
    // window exists, so the pages are translated as they are first built. If the file cannot be
    // loaded, the run goes on untranslated.
    if (args.size() > 3 && translator.load(args.at(3))) {
        QCoreApplication::installTranslator(&translator);
        ZylInterfaceLanguage::set(ZylInterfaceLanguage::English);
    }

    // Files written by a relative path during the run land here and are removed when main() ends.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    if (!ZylBddConnection::openDefault())
        qWarning("%s", qPrintable(ZylBddConnection::lastError()));
    zylRegisterSerialiserTypes();
    // QML types have to be registered before a page that imports them is loaded, hence before the
    // window is made.
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    // No window manager under the virtual server: fill the screen ourselves.
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not shown");

    // Login: a wrong password first, to show the hint.
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("wrong"));
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("login"));
    // The password kept in the settings comes first; the literal serves only when that key is
    // missing.
    find(QStringLiteral("passwordField"))->setProperty("text",
        QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString());
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("chooser"));

    // A first analysis, then its dashboards.
    find(QStringLiteral("tiles"))->setProperty("currentIndex", 0);
    shoot(QStringLiteral("create"));
    find(QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Unité de distillation – ligne 2"));
    // From here on an analysis is open. The sheets and scenarios added later are written under the
    // current analysis's id.
    clickItem(find(QStringLiteral("createButton")));
    shoot(QStringLiteral("dashboard"));
    // The map of the new analysis, then a larger one scrolled into its situations.
    window->createGetShowCarto();
    shoot(QStringLiteral("map"));
    ZylCartoSpreadsheet *map = window->cartoSpreadsheet();
    fillLargeMap(map);
    // Lets the table lay out the new cells and update its scroll ranges: setValue() cuts a value
    // at the current maximum, so scrolling too early would stop short.
    QTest::qWait(100);
    // 6 × 60 = 360, six of the 60-pixel columns set by fillLargeMap().
    map->cartoTable()->horizontalScrollBar()->setValue(6 * 60);
    map->cartoTable()->verticalScrollBar()->setValue(8 * 30);
    shoot(QStringLiteral("map-scrolled"));
    shootCounting(QStringLiteral("counting-level1"), "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml");
    shootCounting(QStringLiteral("counting-level2"), "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel2.qml");
    // The four reference bases.
    window->createGetShowBddDanger();
    // findChild() can return the sheet only once the call above has made it; the same order holds
    // for the three bases that follow.
    fillTree(window->findChild<ZylBddDangerTreeSheet *>(),
             {{"Dangers mécaniques", {"Chute de hauteur", "Ecrasement", "Coupure"}},
              {"Dangers thermiques", {"Brûlure", "Incendie", "Explosion"}},
              {"Dangers chimiques", {"Produit toxique", "Produit corrosif"}}});
    shoot(QStringLiteral("tree-dangers"));
    window->createGetShowBddSysteme();
    fillTree(window->findChild<ZylBddSystemeTreeSheet *>(),
             {{"Alimentation", {"Pompe d'alimentation", "Préchauffeur"}},
              {"Distillation", {"Colonne", "Condenseur", "Rebouilleur"}},
              {"Stockage", {"Bac de tête", "Bac de fond"}}});
    shoot(QStringLiteral("tree-systems"));
    window->createGetShowEvtRedouteSpreadsheet();
    fillTree(window->findChild<ZylBddEvtRedouteTreeSheet *>(),
             {{"Perte de confinement", {"Fuite sur bride", "Rupture de ligne"}},
              {"Emballement", {"Montée en pression", "Montée en température"}}});
    shoot(QStringLiteral("tree-feared-events"));
    window->createGetShowIntituleActionSpreadsheet();
    fillTree(window->findChild<ZylBddintituleActionTreeSheet *>(),
             {{"Prévention", {"Inspection périodique", "Consignation"}},
              {"Protection", {"Soupape de sûreté", "Détection gaz"}}});
    shoot(QStringLiteral("tree-actions"));
    window->showMainApp();

    // Called directly, as invoke() would pass a second argument.
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("scenarios")));
    shoot(QStringLiteral("dashboard-scenarios"));
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("utilisateur")));
    shoot(QStringLiteral("dashboard-user"));

    QVariant popup;
    QMetaObject::invokeMethod(root(), "createObject", Q_RETURN_ARG(QVariant, popup),
                              Q_ARG(QVariant, QStringLiteral("qrc:/User/zyluser/qml/ZylChangeLanguage.qml")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(root())));
    shoot(QStringLiteral("language"));
    // The popup was made under the root item, so it would stay over the next pages, and find()
    // could pick its items, if it were not deleted after its picture.
    delete qvariant_cast<QObject *>(popup);

    QVariant message;
    QMetaObject::invokeMethod(root(), "message", Q_RETURN_ARG(QVariant, message),
                              Q_ARG(QVariant, QStringLiteral("Attention")),
                              Q_ARG(QVariant, QStringLiteral("Etes-vous sur de vouloir supprimer mon compte ?")));
    shoot(QStringLiteral("message"));
    delete qvariant_cast<QObject *>(message);

    invoke("showUserPage", QStringLiteral("ZylAddUser.qml"));
    find(QStringLiteral("userNameField"))->setProperty("text", QStringLiteral("Camille"));
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("abc"));
    find(QStringLiteral("confirmationField"))->setProperty("text", QStringLiteral("abc"));
    // Clicked before the picture, which so shows the form's answer to a three-letter password and
    // not only the filled fields.
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("add-user"));
    invoke("showUserPage", QStringLiteral("ZylChangePass.qml"));
    shoot(QStringLiteral("change-password"));
    // A second analysis whose long title holds tags, for the lists.
    const QVariant first = ZylCurrentSession::currentAnalyseId();
    // The first analysis is made current again once the second exists, because the following
    // pictures and entries belong to it. If the creation fails, the second call is not reached and
    // the first simply stays open.
    if (!ZylBddAnalyseManager::createAnalyse(
            QStringLiteral("<b>Atelier</b> de conditionnement des solvants chlorés, bâtiment C, "
                           "deuxième étage, zone de stockage temporaire avant expédition vers le site de traitement"),
            QStringLiteral("Revue annuelle")) || !ZylBddAnalyseManager::setCurrentAnalyseId(first))
        qWarning("the second analysis was not created");

    invoke("showUserPage", QStringLiteral("ZylVersioning.qml"));
    find(QStringLiteral("versionField"))->setProperty("text", QStringLiteral("1"));
    find(QStringLiteral("versionDetailsField"))->setProperty("text", QStringLiteral("Avant travaux"));
    clickItem(find(QStringLiteral("saveVersionButton")));
    shoot(QStringLiteral("versions"));
    // Removes the dialogue left by the save, which would cover the next page. Deleting a null
    // pointer does nothing, so it does not matter here if none was opened.
    delete find(QStringLiteral("modal"));
    invoke("showUserPage", QStringLiteral("ZylLoadAnalyse.qml"));
    shoot(QStringLiteral("load"));
    invoke("showUserPage", QStringLiteral("ZylDeleteAnalyse.qml"));
    shoot(QStringLiteral("delete"));
    invoke("showUserPage", QStringLiteral("ZylModifyAnalyse.qml"));
    shoot(QStringLiteral("rename"));
    invoke("showUserPage", QStringLiteral("ZylChangeRights.qml"));
    shoot(QStringLiteral("rights"));
    // The form offers the connections made before: a value comes in when it is picked.
    {
        // One record serves for both entries: append() stores a copy, and only the database name
        // changes between the two.
        ZylBddConnectParamSerialiser earlier;
        earlier.driver = QStringLiteral("QPSQL");
        earlier.hostName = QStringLiteral("serveur-risques");
        earlier.port = 5432;
        earlier.userName = QStringLiteral("quorvane");
        earlier.owner = ZylCurrentSession::currentUserId().toString();
        QVector<ZylBddConnectParamSerialiser> records;
        for (const char *name : {"risques.db", "risques2.db"}) {
            earlier.databaseName = QString::fromLatin1(name);
            records.append(earlier);
        }
        if (!ZylBddConnection::writeConnections(ZylBddConnectVectorSerialiser(records)))
            qWarning("the earlier connections were not written");
    }
    invoke("showUserPage", QStringLiteral("ZylConnectBdd.qml"));
    shoot(QStringLiteral("database"));
    QQuickItem *databaseBox = find(QStringLiteral("databaseBox"));
    // Both names written above, risques.db and risques2.db, begin with this text.
    databaseBox->setProperty("editText", QStringLiteral("risques"));
    QList<QQuickItem *> listButton;
    // Searched within this box only, since a search from the root could return the button of
    // another box. value(0) is null when there is none, which clickItem() accepts.
    collect(databaseBox, QStringLiteral("choiceButton"), listButton);
    clickItem(listButton.value(0));
    shoot(QStringLiteral("database-choices"));
    // While a server is tried the page shows that it is busy...
    QQuickItem *connectPage = page("mainDash");
    // Set by hand, with no connection under way, so the busy state lasts as long as the picture
    // needs. It is put back before the real attempt below.
    connectPage->setProperty("connecting", true);
    shoot(QStringLiteral("database-busy"));
    connectPage->setProperty("connecting", false);
    // ...and a refusal names the driver's cause.
    find(QStringLiteral("driverBox"))->setProperty("currentIndex", 3);
    // In order: driver, host, port, database, user and password. Port 1 of the machine itself
    // normally has no server behind it, so the attempt is refused without any outside server.
    connectPage->setProperty("request", QVariantList{QStringLiteral("PostgreSQL"), QStringLiteral("127.0.0.1"), 1,
                                                     QStringLiteral("risques"), QStringLiteral("quorvane"), QString()});
    // A direct call: connectNow has returned before the picture is taken, instead of waiting in
    // the event queue.
    QMetaObject::invokeMethod(connectPage, "connectNow", Qt::DirectConnection);
    shoot(QStringLiteral("database-refused"));
    delete find(QStringLiteral("modal"));

    // The project-file pages: the export list, its password question, the import.
    invoke("showUserPage", QStringLiteral("ZylSerialize.qml"));
    shoot(QStringLiteral("export-project"));
    QVariant exportDialogue;
    QMetaObject::invokeMethod(root(), "createObject", Q_RETURN_ARG(QVariant, exportDialogue),
                              Q_ARG(QVariant, QStringLiteral("qrc:/User/zyluser/qml/ZylSerializerDialogue.qml")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(root())));
    find(QStringLiteral("passwordBox"))->setProperty("checked", true);
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("secret"));
    shoot(QStringLiteral("export-project-password"));
    delete qvariant_cast<QObject *>(exportDialogue);
    QVariant importDialogue;
    QMetaObject::invokeMethod(root(), "createObject", Q_RETURN_ARG(QVariant, importDialogue),
                              Q_ARG(QVariant, QStringLiteral("qrc:/User/zyluser/qml/ZylReadSerialisedFileDialogue.qml")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(root())));
    if (QObject *import = qvariant_cast<QObject *>(importDialogue)) {
        QMetaObject::invokeMethod(import, "chooseFile",
                                  Q_ARG(QVariant, QStringLiteral("file:///home/site/Site-nord.quorvane")));
        // The property holds the item that shows the message, not its words. It is made visible by
        // hand, so the picture has it whatever came of the file chosen above.
        if (QObject *error = qvariant_cast<QObject *>(import->property("errorText")))
            error->setProperty("visible", true);
        shoot(QStringLiteral("import-project"));
        delete import;
    }

    // The scale pages and the index page, as the dashboards open them.
    QObject *dashboard = root()->findChild<QObject *>(QStringLiteral("mainDash"));
    // The first text names the picture, the second is the page put into the loader.
    const struct { const char *name, *url; } scalePages[] = {
        {"index", "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"},
        {"impact-targets", "qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml"},
        {"gravity", "qrc:/Echelles/zylechelles/qml/ZylGravite.qml"},
        {"acceptability", "qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml"},
        {"likelihood", "qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml"},
        {"criticity", "qrc:/Echelles/zylechelles/qml/ZylCriticite.qml"},
        {"loss-effort-scales", "qrc:/Echelles/zylechelles/qml/ZylFinancement.qml"},
        {"loss-effort-values", "qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml"},
    };
    for (const auto &scalePage : scalePages) {
        dashboard->setProperty("source", QString::fromLatin1(scalePage.url));
        // Gives the page time to load before its groups are looked for. A page without these
        // groups is left as it is, since find() then returns null.
        settle(300);
        // Open groups show their lines.
        for (const char *group : {"graviteGroup_0", "graviteSynthese", "perteGroup_1", "effortGroup_1"})
            if (QQuickItem *item = find(QString::fromLatin1(group)))
                item->setProperty("opened", true);
        shoot(QString::fromLatin1(scalePage.name));
        if (qstrcmp(scalePage.name, "gravity") == 0) {
            // The export chooser of a table page, every kind offered.
            QObject *exporter = qvariant_cast<QObject *>(dashboard->property("item").value<QObject *>()->property("exporter"));
            // Opened with a null object as argument and closed again after the picture, before the
            // loop replaces the page it belongs to.
            if (exporter) {
                QMetaObject::invokeMethod(exporter, "open", Q_ARG(QVariant, QVariant::fromValue<QObject *>(nullptr)));
                shoot(QStringLiteral("export-chooser"));
                QMetaObject::invokeMethod(exporter, "close");
            }
        }
    }

    // The sheet management pages with a few rated entries, then a form of each kind.
    const QPair<int, int> sheets = addRatedSheets();
    // Opened only after the sheets were saved, so that the page has entries to list.
    window->createGetShowGestionFichesRisques();
    shoot(QStringLiteral("sheets-risk"));
    window->createGetShowGestionFichesSecu();
    shoot(QStringLiteral("sheets-safety"));
    window->showMainApp();
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("scenarios")));
    // Emitted from outside in place of a choice on the management page: the key of the first sheet
    // opens the form filled in by addRatedSheets().
    emit window->loadFichesRisquesSignal(sheets.first);
    shoot(QStringLiteral("sheet-risk-form"));
    // Its date picker, in the interface's language.
    clickItem(find(QStringLiteral("dateButton")));
    shoot(QStringLiteral("sheet-risk-form-date"));
    emit window->loadFichesSecuSignal(sheets.second);
    shoot(QStringLiteral("sheet-safety-form"));

    // The global analysis of rated scenarios, each of its four pages opened from its tile.
    window->showMainApp();
    if (!addRatedScenarios())
        qWarning("the scenarios of the result pages were not written");
    // An engine is made only if the window has none yet. compute() has to follow the writing of
    // the scenarios and precede the result pages.
    if (!window->resultsEngine())
        window->setResultsEngine(new ZylResultsEngine);
    if (!window->resultsEngine()->compute())
        qWarning("the results were not computed");
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats")));
    // In the order of the tiles: tile 2 is photographed as global-synthesis. The loop's limit of 4
    // is the length of this list.
    const char *const globalPages[] = {"global-initial-risks", "global-residual-risks", "global-synthesis",
                                       "global-acceptability"};
    for (int tile = 0; tile < 4; ++tile) {
        // Giving a loader the source it already has changes nothing, so it is emptied first; each
        // tile is then opened from a freshly loaded page.
        dashboard->setProperty("source", QString());
        dashboard->setProperty("source", QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylAnalyseGlobale.qml"));
        settle(300);
        if (tile == 0)
            shoot(QStringLiteral("global-tiles"));
        find(QStringLiteral("globalTiles"))->setProperty("currentIndex", tile);
        shoot(QString::fromLatin1(globalPages[tile]));
    }
    // The export chooser of a result page: pictures and PDF only.
    if (QQuickItem *container = find(QStringLiteral("containerResultats"))) {
        // Works on the page left open by the last tile, and closes the chooser again before the
        // next picture.
        QMetaObject::invokeMethod(container, "openChooser");
        shoot(QStringLiteral("export-chooser-results"));
        QMetaObject::invokeMethod(container, "closeChooser");
    }
    shootResultPdf(QStringLiteral("result-page-pdf"));
    // The macro has to be a quoted string, as QStringLiteral takes only a literal, and an absolute
    // path, as the current directory is the temporary one by now.
    dashboard->setProperty("source", QUrl::fromLocalFile(QStringLiteral(QUORVANE_CHART_GALLERY)));
    shoot(QStringLiteral("chart-gallery"));

    // Last, since the analysis closes: a connection names the database it now works in.
    invoke("showUserPage", QStringLiteral("ZylConnectBdd.qml"));
    // Fetched again: the loader has shown other pages since, and the earlier pointer belongs to a
    // page that is gone.
    connectPage = page("mainDash");
    // Same order as in the refused request; for SQLite only the driver and the database name are
    // filled in.
    connectPage->setProperty("request", QVariantList{QStringLiteral("SQLite"), QString(), 0, QStringLiteral("risques"),
                                                     QString(), QString()});
    QMetaObject::invokeMethod(connectPage, "connectNow", Qt::DirectConnection);
    shoot(QStringLiteral("database-connected"));

    // Nothing else deletes this global pointer. The window has to go while the QApplication still
    // exists, which ends with main().
    delete window;
    return 0;
}

#include "screenshots.moc"

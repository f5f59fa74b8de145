// Takes pictures of the analyses per danger, per system and per impact target
// for the documentation: run under a virtual X server by tools/screenshots.sh,
// which chooses the screen size. The analysis has twenty generic dangers and
// twenty systems, a map with merged header blocks and some hundred rated
// scenarios, each concerning some of the five impact targets.
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "StoreFixture.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddSql.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

ZylMainWindow *window = nullptr;
QString outputDir;
QString suffix;

const char *const dangers[][2] = {
    {"INC", "Incendie"}, {"EXP", "Explosion"}, {"TOX", "Dispersion toxique"}, {"PRE", "Surpression"},
    {"ELE", "Electrisation"}, {"CHU", "Chute de hauteur"}, {"ECR", "Ecrasement"}, {"COU", "Coupure"},
    {"BRU", "Brûlure thermique"}, {"COR", "Produit corrosif"}, {"ASP", "Asphyxie"}, {"BRT", "Bruit"},
    {"VIB", "Vibrations"}, {"RAY", "Rayonnement"}, {"POL", "Pollution des sols"}, {"INO", "Inondation"},
    {"FOU", "Foudre"}, {"SEI", "Séisme"}, {"MAL", "Malveillance"}, {"ERG", "Posture pénible"}};
const char *const systems[][2] = {
    {"ALI", "Alimentation"}, {"PRC", "Préchauffage"}, {"COL", "Colonne"}, {"CON", "Condenseur"},
    {"REB", "Rebouilleur"}, {"REF", "Reflux"}, {"STT", "Stockage de tête"}, {"STF", "Stockage de fond"},
    {"POM", "Pompage"}, {"TOR", "Torche"}, {"VAP", "Vapeur"}, {"EAU", "Eau de refroidissement"},
    {"AIR", "Air instrument"}, {"AZO", "Azote"}, {"ELC", "Electricité"}, {"CTR", "Contrôle commande"},
    {"CHG", "Chargement"}, {"DEC", "Déchargement"}, {"MAI", "Maintenance"}, {"DEM", "Démarrage"}};
const int kCount = 20;

QQuickItem *root() { return window->qmlWidget()->rootObject(); }

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name && item->isVisible())
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

QQuickItem *find(const QString &name)
{
    QList<QQuickItem *> found;
    collect(root(), name, found);
    return found.isEmpty() ? nullptr : found.last();
}

void settle(int ms = 2600)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

void clickItem(QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void shoot(const QString &name)
{
    // The pointer rests on an empty corner, away from hover effects.
    settle(600);
    const int bottom = window->qmlWidget()->height() - 5;
    QTest::mouseMove(window->qmlWidget(), QPoint(5, bottom));
    settle();
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!window->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

bool writeIndexes(int idAnalyse, const QString &table, const char *const rows[][2], bool systeme)
{
    QStringList columns = {"index", "name", "position", "analyse_id"};
    if (systeme)
        columns << "tij";
    if (!ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(ZylBddSql::table(table), ZylBddSql::name(QStringLiteral("analyse_id"))),
                        {idAnalyse}))
        return false;
    for (int i = 0; i < kCount; ++i) {
        QVariantList values = {QString::fromUtf8(rows[i][0]), QString::fromUtf8(rows[i][1]), i, idAnalyse};
        if (systeme)
            values << 1;
        if (!ZylBddSql::run(ZylBddSql::insertStatement(table, columns), values))
            return false;
    }
    return true;
}

// Dangers on two map rows each, systems on one column each but the first
// four, merged two by two; a situation of type "1" on a third of the cells,
// with up to three rated scenarios.
bool buildAnalysis(int idAnalyse)
{
    if (!writeIndexes(idAnalyse, QStringLiteral("zylbddindexdanger"), dangers, false)
        || !writeIndexes(idAnalyse, QStringLiteral("zylbddindexsysteme"), systems, true))
        return false;
    const int rows = 3 + 2 * kCount;
    const int columns = 3 + kCount + 2;
    QVector<int> systemOfColumn;
    QVector<ZylCartoSpanRect> spans;
    for (int s = 0, c = 3; s < kCount; ++s) {
        const int width = s < 2 ? 2 : 1;
        if (width > 1)
            spans.append(ZylCartoSpanRect(c, 0, c + width - 1, 0));
        for (int k = 0; k < width; ++k)
            systemOfColumn.append(s);
        c += width;
    }
    for (int d = 0; d < kCount; ++d)
        spans.append(ZylCartoSpanRect(0, 3 + 2 * d, 0, 4 + 2 * d));
    QRandomGenerator rng(20261214);
    // A generator of its own for the impact levels: the other pictures keep their figures.
    QRandomGenerator levels(20261215);
    ZylBddCartoManager::CartoGrid grid;
    QVector<QPair<int, int>> situations;
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < columns; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            QString text;
            if (r == 0 && c >= 3 && (c == 3 || systemOfColumn.value(c - 3) != systemOfColumn.value(c - 4)))
                text = QString::fromUtf8(systems[systemOfColumn.value(c - 3)][1]);
            else if (c == 0 && r >= 3 && (r - 3) % 2 == 0)
                text = QString::fromUtf8(dangers[(r - 3) / 2][1]);
            else if (r >= 3 && c >= 3 && rng.bounded(3) == 0) {
                text = QStringLiteral("1");
                situations.append({r, c});
            }
            cell.setValue(text);
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
            line.append(cell);
        }
        grid.append(line);
    }
    if (!ZylBddCartoManager::saveCartoCells(grid) || !ZylBddCartoManager::saveCartoSpans(spans))
        return false;
    int position = 0;
    for (const auto &situation : qAsConst(situations)) {
        const int d = (situation.first - 3) / 2;
        const int s = systemOfColumn.value(situation.second - 3, kCount - 1);
        const int count = rng.bounded(3);
        for (int k = 0; k < count; ++k) {
            // Dangers further down the list are rated more severe.
            const int gi = qBound(1, 1 + d / 5 + rng.bounded(3), 5);
            const int vi = 1 + rng.bounded(5);
            const int gr = qMax(1, gi - rng.bounded(2));
            const int vr = qMax(1, vi - rng.bounded(3));
            QVariantMap fields = {{"indexDanger", QString::fromUtf8(dangers[d][0])},
                                        {"indexSysteme", QString::fromUtf8(systems[s][0])},
                                        {"consequences", QStringLiteral("Conséquence %1").arg(position + 1)},
                                        {"gi", gi}, {"vi", vi}, {"gr", gr}, {"vr", vr}, {"p", 0}, {"e", 0},
                                        {"assoCartoRow", situation.first}, {"assoCartoColumn", situation.second}};
            // Each target mostly concerns four dangers of its own, so the
            // targets stand apart; a level of 1 to 3.
            const char *const targets[] = {"lpt", "lpf", "lph", "lpm", "lpe"};
            for (int t = 0; t < 5; ++t) {
                const bool concerned = d / 4 == t || levels.bounded(6) == 0;
                fields.insert(QString::fromLatin1(targets[t]), concerned ? 1 + levels.bounded(3) : 0);
            }
            if (StoreFixture::scenario(idAnalyse, fields, position++) < 0)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    if (!ZylBddConnection::openDefault())
        qWarning("%s", qPrintable(ZylBddConnection::lastError()));
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not shown");

    find(QStringLiteral("passwordField"))->setProperty("text",
        QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString());
    clickItem(find(QStringLiteral("okButton")));
    settle(500);
    find(QStringLiteral("tiles"))->setProperty("currentIndex", 0);
    settle(500);
    find(QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Unité de distillation – ligne 2"));
    clickItem(find(QStringLiteral("createButton")));
    settle(500);

    if (!buildAnalysis(ZylBddSql::currentAnalyseId()))
        qWarning("the analysis of the pictures was not written");
    if (!window->resultsEngine())
        window->setResultsEngine(new ZylResultsEngine);
    if (!window->resultsEngine()->compute())
        qWarning("the results were not computed");
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats")));
    QObject *dashboard = root()->findChild<QObject *>(QStringLiteral("mainDash"));

    const struct
    {
        const char *entry, *prefix;
    } analyses[] = {{"ZylAnalyseDangerGenerique.qml", "dangers"}, {"ZylAnalyseFct.qml", "systems"}};
    const char *const pages[] = {"counts", "kiviat", "farmer", "decision"};
    for (const auto &analysis : analyses) {
        for (int tile = 0; tile < 4; ++tile) {
            dashboard->setProperty("source", QString());
            dashboard->setProperty("source", QStringLiteral("qrc:/Resultats/zylresultats/qml/") +
                                                 QLatin1String(analysis.entry));
            settle(300);
            if (tile == 0)
                shoot(QStringLiteral("%1-tiles").arg(QLatin1String(analysis.prefix)));
            find(QStringLiteral("categoryTiles"))->setProperty("currentIndex", tile);
            shoot(QStringLiteral("%1-%2").arg(QLatin1String(analysis.prefix), QLatin1String(pages[tile])));
        }
    }

    // The impact-target page as its tile opens it: computed, then loaded.
    const char *const sections[] = {"synthesis", "kiviat", "farmer", "decision"};
    for (int section = 0; section < 4; ++section) {
        dashboard->setProperty("source", QString());
        QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("resultats")));
        settle(300);
        find(QStringLiteral("tiles"))->setProperty("currentIndex", 3);
        settle(300);
        if (section == 0)
            shoot(QStringLiteral("cible-sections"));
        find(QStringLiteral("cibleSections"))->setProperty("currentIndex", section);
        shoot(QStringLiteral("cible-%1").arg(QLatin1String(sections[section])));
    }
    delete window;
    return 0;
}

// Pictures of the cost pages for the documentation: the cost view with its two
// tables and settings, the cost radars and the loss and effort distribution
// pages, over a small analysis with rated scenarios linked to their sheets.
// Run under a virtual X server by tools/screenshots.sh, which chooses the size.
#include "CostFixture.h"

#include "ZylContentScale.h"
#include "ZylFinancementCoutView.h"
#include "ZylQmlRegistration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QString outputDir;
QString suffix;

void shoot(WId window, const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 800)
        QTest::qWait(50);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

void shootPage(const QString &page, const QString &name, const QVariantMap &context = {})
{
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("editable"), true);
    view.rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), ZylContentScale::contentScaleFactor());
    view.rootContext()->setContextProperty(QStringLiteral("disableAllAnimations"), true);
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view.rootContext()->setContextProperty(it.key(), it.value());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.setSource(QUrl(QStringLiteral("qrc:/Resultats/zylresultats/qml/") + page));
    for (const QQmlError &error : view.errors())
        qWarning("%s", qPrintable(error.toString()));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("the page was not shown");
    shoot(view.winId(), name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);
    zylRegisterQmlTypes();

    CostFixture db;
    if (db.buildCostAnalyse(0, 60) < 0) {
        qWarning("the analysis could not be built");
        return 1;
    }
    CostFixture::setUncertainties(20, 35);
    const QStringList systemes = {"S1", "S2"};
    const QStringList dangers = {"D1", "INC", "EXP"};
    QVector<int> actions;
    QVector<int> params;
    for (int i = 0; i < 8; ++i)
        actions << db.sheet(CostFixture::ReducRisque, QStringLiteral("Action %1").arg(i + 1), 1.0 + (i % 3) * 0.5, i);
    for (int i = 0; i < 6; ++i)
        params << db.sheet(CostFixture::ParamSecu, QStringLiteral("Paramètre %1").arg(i + 1), 1.0, i);
    // Random levels and links (fixed seed).
    QRandomGenerator rng(20261214);
    for (int i = 0; i < 40; ++i) {
        const int s = db.costScenario(systemes.at(rng.bounded(2)), dangers.at(rng.bounded(3)), 3,
                                      int(rng.bounded(4)), i, int(rng.bounded(4)));
        CostFixture::link(CostFixture::ReducRisque, s, actions.at(rng.bounded(actions.size())));
        if (rng.bounded(2) == 0)
            CostFixture::link(CostFixture::ReducRisque, s, actions.at(rng.bounded(actions.size())));
        if (rng.bounded(3) != 0)
            CostFixture::link(CostFixture::ParamSecu, s, params.at(rng.bounded(params.size())));
    }

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    shootPage(QStringLiteral("ZylFinancementCoutsGraphiques.qml"), QStringLiteral("cost-radars"));
    {
        ZylFinancementCoutView view;
        view.setGeometry(QGuiApplication::primaryScreen()->geometry());
        emit view.populateModelsSignal();
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the cost view was not shown");
        shoot(view.winId(), QStringLiteral("cost-view"));
    }
    shootPage(QStringLiteral("ZylFinancement3.qml"), QStringLiteral("cost-levels"));
    shootPage(QStringLiteral("ZylFinancement4.qml"), QStringLiteral("cost-levels-per-index"), {{"index1OnStart", 1}});
    shootPage(QStringLiteral("ZylFinancement5.qml"), QStringLiteral("cost-dangers-per-level"),
              {{"index1OnStart", 1}, {"index2OnStart", 2}});
    shootPage(QStringLiteral("ZylFinancement5Bis.qml"), QStringLiteral("cost-systems-per-level"),
              {{"index1OnStart", 1}, {"index2OnStart", 2}});
    return 0;
}

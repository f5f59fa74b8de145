// Pictures of the scenario table of the sample analysis of
// tools/sample-analysis and of the report of the check before computing, for
// the documentation: run under a virtual X server by tools/screenshots.sh,
// which chooses the screen size.
#include "ScenarioTestPage.h"
#include "ZylSampleAnalysis.h"
#include "../support/ZylRightsTaken.h"

#include "ZylAnalyseConsistencyCheck.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWebEngineView>

namespace {

QString outputDir;
QString suffix;

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

void shoot(QWidget *widget, const QString &name)
{
    settle(1500);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    // The screen's pixels: the web view draws outside the widget tree.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(widget->winId());
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

// The whole screen: a box stands beside the page's window.
void shootScreen(const QString &name)
{
    settle(1500);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme(); // the report's page is served from it
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    StoreFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }

    // The application's style sheet, as the program applies it.
    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    ScenarioTestPage page;
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.populateFromBdd();
    page.show();
    QTest::qWaitForWindowExposed(&page);
    page.select(2, 3, 1, 6);
    shoot(&page, QStringLiteral("scenarios"));
    // The action columns with their linked-sheet markers.
    page.getTable()->scrollToItem(page.getTable()->item(0, ZylScenarioColumn::GestionsRisques),
                                  QAbstractItemView::PositionAtCenter);
    shoot(&page, QStringLiteral("scenarios-actions"));

    // One scenario not rated yet, at the end: an error of the check.
    StoreFixture::scenario(sample.summary().analyseId,
                           {{"indexDanger", "INC"}, {"situationDanger", QStringLiteral("Dépotage d'un camion d'acétone")}},
                           sample.summary().scenarios);
    ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    QWidget *report = ZylAnalyseConsistencyCheck::showReport(found.warnings, found.errors);
    report->resize(1000, 700);
    report->move(40, 40);
    QTest::qWaitForWindowExposed(report);
    settle(3000);
    shoot(report, QStringLiteral("consistency-report"));
    delete report;

    // A save refused for the rights taken meanwhile: said over the page, as
    // the program's window says the store's news, and the edit stays shown.
    QObject::connect(ZylBddStatus::instance(), &ZylBddStatus::problemFound, &page,
                     [&page](ZylBddStatus::Problem, const QString &message) {
                         auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Base de données"), message,
                                                     QMessageBox::Ok, &page);
                         box->setAttribute(Qt::WA_DeleteOnClose);
                         box->setWindowModality(Qt::WindowModal);
                         box->open();
                     });
    page.select(1, ZylScenarioColumn::Remarques);
    page.edit(1, ZylScenarioColumn::Remarques, QStringLiteral("Vanne de pied doublée"));
    if (!takeWriteRights(sample.summary().analyseId) || page.saveToBdd()) {
        qWarning("the save was not refused");
        return 1;
    }
    shootScreen(QStringLiteral("scenarios-save-refused"));
    return 0;
}

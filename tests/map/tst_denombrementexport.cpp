// The counting page's exports: a new export replaces one still rendering,
// and only the new one's end reaches the page.
#include "ZylDenombrementController.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Nothing is really opened.
class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

} // namespace

class TestDenombrementExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }

    void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000); }

    // The page says what became of the file it asked for last: a replaced
    // export still writes its file but is told to no one.
    void replacedExportTellsNothing_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("written");
        QTest::newRow("second fails while rendering") << "missing/second.pdf" << true << false;
        QTest::newRow("second refused at once") << "missing/second.csv" << false << false;
        QTest::newRow("second written at once") << "second.csv" << true << true;
    }

    void replacedExportTellsNothing()
    {
        QFETCH(QString, second);
        QFETCH(bool, started);
        QFETCH(bool, written);
        ZylDenombrementController counting;
        QSignalSpy finished(&counting, &ZylDenombrementController::exportFinished);
        const QString first = dir.filePath(QStringLiteral("first-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(counting.exportDanger1To(QUrl::fromLocalFile(first).toString()));
        QVERIFY(finished.isEmpty()); // a page renders after the call returns
        const QString path = dir.filePath(second);
        QCOMPARE(counting.exportSysteme1To(QUrl::fromLocalFile(path).toString()), started);
        // Both pages are done once no hidden view is left.
        QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 60000);
        QTest::qWait(200);
        QVERIFY(QFile::exists(first));
        QCOMPARE(QFile::exists(path), written);
        if (!started) {
            QCOMPARE(finished.count(), 0);
            return;
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), written);
        QCOMPARE(finished.at(0).at(1).toString(), path);
    }

private:
    QTemporaryDir dir;
    NoDesktop desktop;
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    TestDenombrementExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_denombrementexport.moc"

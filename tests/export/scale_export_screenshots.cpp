// Pictures of exported scale files for the documentation (tools/screenshots.sh):
// the default gravity scale written as PDF and read back by pdftoppm, and the
// acceptability matrix written as PNG. Usage: scale_export_screenshots <folder>
#include "StoreFixture.h"
#include "ZylAccessibiliteModel.h"
#include "ZylCell.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {

class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

bool exportTable(int type, const QString &path)
{
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    if (!exporter->exportTo(path))
        return false;
    if (finished.isEmpty() && !finished.wait(60000))
        return false;
    const bool written = finished.at(0).at(0).toBool();
    // The capture hands its web page to deleteLater; without a loop to run
    // it, the page would outlive the web profile at exit.
    exporter.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    qmlRegisterType<ZylAccessibiliteModel>("com.zyl.accessibiliteModel", 1, 0, "ZylAccessibiliteModel");
    if (argc < 2) {
        qWarning("usage: scale_export_screenshots <folder>");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    StoreFixture db;
    if (!db.isOpen() || db.createAnalyse(QStringLiteral("Site")) < 0) {
        qWarning("no store: %s", qPrintable(db.error()));
        return 1;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gravite.pdf"));
    if (!exportTable(6, pdf)) {
        qWarning("the gravity scale was not exported");
        return 1;
    }
    // One A4 page at 60 dpi, named without pdftoppm's page number.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       out.filePath(QStringLiteral("export-gravity-pdf"))})
        != 0) {
        qWarning("pdftoppm did not convert the PDF");
        return 1;
    }
    const QString matrix = out.filePath(QStringLiteral("export-acceptability.png"));
    QFile::remove(matrix);
    if (!exportTable(13, matrix)) {
        qWarning("the acceptability matrix was not exported");
        return 1;
    }
    return 0;
}

#include "scale_export_screenshots.moc"

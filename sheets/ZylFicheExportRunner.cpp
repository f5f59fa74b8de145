#include "ZylFicheExportRunner.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylSheetsLog.h"

#include <QUrl>

bool ZylFicheExportRunner::run(ZylExport *&exporter, int type, int entryId, const QString &fileUrl)
{
    delete exporter;
    exporter = ZylExportFactory::createFicheExporter(type, entryId);
    if (!exporter) {
        qCWarning(lcSheets) << "no exporter for sheets of type" << type;
        return false;
    }
    const QUrl url(fileUrl, QUrl::TolerantMode);
    if (!url.isLocalFile()) {
        qCWarning(lcSheets) << "sheet export refused: not a local file:" << fileUrl;
        return false;
    }
    return exporter->exportTo(url.toLocalFile());
}

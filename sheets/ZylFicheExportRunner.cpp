/*
 * Runs one export at a time through the caller's exporter pointer, which is replaced here and so
 * passed by reference.
 */
#include "ZylFicheExportRunner.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylSheetsLog.h"

bool ZylFicheExportRunner::run(ZylExport *&exporter, int type, int entryId, const QString &fileUrl, QObject *owner)
{
    const QString path = ZylExport::localPathOf(fileUrl);
    if (path.isEmpty()) {
        qCWarning(lcSheets) << "sheet export refused: not a local file:" << fileUrl;
        return false;
    }
    // A refused URL has returned by now and leaves the earlier exporter in place.
    ZylExport::discard(exporter);
    exporter = ZylExportFactory::createFicheExporter(type, entryId);
    if (!exporter) {
        qCWarning(lcSheets) << "no exporter for sheets of type" << type;
        return false;
    }
    // Connected before exportTo(), so an end signalled during that call is relayed too.
    QObject::connect(exporter, SIGNAL(exportFinished(bool, QString)), owner, SIGNAL(exportFinished(bool, QString)));
    return exporter->exportTo(path);
}

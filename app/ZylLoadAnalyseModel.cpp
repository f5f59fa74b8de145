#include "ZylLoadAnalyseModel.h"

#include "ZylBddAnalyseManager.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"

#include <QUrl>

namespace {

const int analysesListKind = 15;

// The QML file dialog gives a file URL; a plain path is taken as it is.
QString localPathOf(const QString &filepath)
{
    const QUrl url(filepath);
    return url.isLocalFile() ? url.toLocalFile() : filepath;
}

} // namespace

ZylLoadAnalyseModel::ZylLoadAnalyseModel(QObject *parent)
    : ZylTableModel(parent)
{
    ZylLoadAnalyseModel::populate();
    if (rowCount() > 0)
        buildRoleNames();
}

void ZylLoadAnalyseModel::populate()
{
    cells = ZylBddAnalyseManager::getAnalysesList();
}

bool ZylLoadAnalyseModel::exportTo(QString filepath)
{
    const QString path = localPathOf(filepath);
    if (path.isEmpty())
        return false;
    delete exporter;
    // The exporter of this kind loads the list of analyses itself.
    exporter = ZylExportFactory::create(analysesListKind, &cells);
    return exporter && exporter->exportTo(path);
}

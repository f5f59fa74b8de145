/*
 * Loads the list of analyses into the cells at construction and on each populate(), and exports it
 * through an exporter chosen by kind. An export stops with false when the given location yields no
 * local path.
 */
#include "ZylLoadAnalyseModel.h"

#include "ZylBddAnalyseManager.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"

#include <QUrl>

namespace {

const int analysesListKind = 15;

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
    const QString path = ZylExport::localPathOf(filepath);
    if (path.isEmpty())
        return false;
    // The exporter of this kind loads the list of analyses itself.
    return runExport(ZylExportFactory::create(analysesListKind, &cells), path);
}

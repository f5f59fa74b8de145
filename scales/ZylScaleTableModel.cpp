#include "ZylScaleTableModel.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcScaleModels, "quorvane.scales.models", QtInfoMsg)

ZylScaleTableModel::ZylScaleTableModel(Loader loader, Saver saver, int exportType, QObject *parent)
    : ZylTableModel(parent), loader(loader), saver(saver), exportType(exportType)
{
}

ZylScaleTableModel::~ZylScaleTableModel()
{
    // Models with a save of their own (gravity) write in their own destructor.
    if (saver && !savedOnLeave() && !saver(cells))
        qCWarning(lcScaleModels) << "scale not written back when its page closed";
}

void ZylScaleTableModel::saveUnlessLeft()
{
    if (!savedOnLeave() && !saveToBdd())
        qCWarning(lcScaleModels) << metaObject()->className() << "not written back when its page closed";
}

QString ZylScaleTableModel::localPath(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    if (parsed.scheme().isEmpty() && !url.isEmpty())
        return url;
    return QString();
}

void ZylScaleTableModel::populate()
{
    cells = loader ? loader() : ZylGrid();
}

void ZylScaleTableModel::load(bool rolesEvenWhenEmpty)
{
    beginResetModel();
    populate();
    if (!cells.isEmpty() || rolesEvenWhenEmpty)
        buildRoleNames();
    endResetModel();
}

bool ZylScaleTableModel::saveToBdd()
{
    return saver ? saver(cells) : true;
}

bool ZylScaleTableModel::exportTo(QString filepath)
{
    const QString path = localPath(filepath);
    if (path.isEmpty())
        return false;
    if (!saveToBdd())
        return false;
    return runExporter(exportType, path);
}

bool ZylScaleTableModel::runExporter(int type, const QString &path)
{
    ZylGrid none;
    ZylExport *made = ZylExportFactory::create(type, &none);
    if (!made)
        qCInfo(lcScaleModels) << "no exporter for table type" << type;
    return runExport(made, path);
}

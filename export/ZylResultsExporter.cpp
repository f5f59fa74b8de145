#include "ZylResultsExporter.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResultsExporter, "quorvane.export.results")

ZylResultsExporter::ZylResultsExporter(QObject *parent)
    : QObject(parent)
{
}

void ZylResultsExporter::notYetAvailable(const char *page, const QString &path) const
{
    qCInfo(lcResultsExporter) << page << "not exported to" << path << ": the results exporter is not yet available";
}

void ZylResultsExporter::analyseGlobale1Export(const QString &path)
{
    notYetAvailable("analyseGlobale1", path);
}

void ZylResultsExporter::analyseGlobale3Export(const QString &path)
{
    notYetAvailable("analyseGlobale3", path);
}

void ZylResultsExporter::analyseGlobale4Export(const QString &path)
{
    notYetAvailable("analyseGlobale4", path);
}

void ZylResultsExporter::analyseGlobale5Export(const QString &path)
{
    notYetAvailable("analyseGlobale5", path);
}

void ZylResultsExporter::analyseDanger1Export(const QString &path)
{
    notYetAvailable("analyseDanger1", path);
}

void ZylResultsExporter::analyseDanger2Export(const QString &path)
{
    notYetAvailable("analyseDanger2", path);
}

void ZylResultsExporter::analyseDanger3Export(const QString &path)
{
    notYetAvailable("analyseDanger3", path);
}

void ZylResultsExporter::analyseDanger4Export(const QString &path)
{
    notYetAvailable("analyseDanger4", path);
}

void ZylResultsExporter::analyseFct1Export(const QString &path)
{
    notYetAvailable("analyseFct1", path);
}

void ZylResultsExporter::analyseFct2Export(const QString &path)
{
    notYetAvailable("analyseFct2", path);
}

void ZylResultsExporter::analyseFct3Export(const QString &path)
{
    notYetAvailable("analyseFct3", path);
}

void ZylResultsExporter::analyseFct4Export(const QString &path)
{
    notYetAvailable("analyseFct4", path);
}

void ZylResultsExporter::analyseCibleImpact1Export(const QString &path)
{
    notYetAvailable("analyseCibleImpact1", path);
}

void ZylResultsExporter::analyseCibleImpact2Export(const QString &path)
{
    notYetAvailable("analyseCibleImpact2", path);
}

void ZylResultsExporter::analyseCibleImpact3Export(const QString &path)
{
    notYetAvailable("analyseCibleImpact3", path);
}

void ZylResultsExporter::analyseCibleImpact4Export(const QString &path)
{
    notYetAvailable("analyseCibleImpact4", path);
}

void ZylResultsExporter::analyseFinancement2Export(const QString &path)
{
    notYetAvailable("analyseFinancement2", path);
}

void ZylResultsExporter::analyseFinancement3Export(const QString &path)
{
    notYetAvailable("analyseFinancement3", path);
}

void ZylResultsExporter::analyseFinancement1Export(const QString &path, int, int)
{
    notYetAvailable("analyseFinancement1", path);
}

void ZylResultsExporter::analyseFinancement4Export(const QString &path, int, int)
{
    notYetAvailable("analyseFinancement4", path);
}

void ZylResultsExporter::analyseFinancement5Export(const QString &path, int, int)
{
    notYetAvailable("analyseFinancement5", path);
}

void ZylResultsExporter::analyseFinancement5bisExport(const QString &path, int, int)
{
    notYetAvailable("analyseFinancement5bis", path);
}

/*
 * Writes the acceptability matrix by one of two routes. A spreadsheet is written in one call from
 * the grid read at that moment. The other route hands the scales' matrix page to the results
 * exporter, which draws it later: exportToHtml() returns as soon as rendering has begun, and the
 * outcome reaches pageFinished() through the exportFinished signal connected in the constructor.
 */
#include "ZylReferentielAcceptabiliteExporter.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylResultsExporter.h"

#include <QVariantMap>

namespace {

const int gravities = 5;

} // namespace

ZylReferentielAcceptabiliteExporter::ZylReferentielAcceptabiliteExporter(QObject *parent)
    : ZylExport(parent), resultsExporter(new ZylResultsExporter)
{
    connect(resultsExporter, &ZylResultsExporter::exportFinished, this, &ZylReferentielAcceptabiliteExporter::pageFinished);
}

ZylReferentielAcceptabiliteExporter::~ZylReferentielAcceptabiliteExporter()
{
    // A page still rendering goes with it: no file is written.
    delete resultsExporter;
}

QString ZylReferentielAcceptabiliteExporter::matrixPage()
{
    return QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylAcceptabiliteTable.qml");
}

QStringList ZylReferentielAcceptabiliteExporter::titles()
{
    return {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")};
}

QList<QStringList> ZylReferentielAcceptabiliteExporter::rows(const ZylGrid &grid)
{
    QList<QStringList> table;
    for (const ZylGridRow &row : grid) {
        QStringList classes;
        // Column 0 is skipped and at most five classes are taken; a shorter row gives fewer, so
        // four cells yield three classes.
        for (int c = 1; c <= gravities && c < row.size(); ++c)
            classes << row.at(c).value().toString();
        table << classes;
    }
    return table;
}

bool ZylReferentielAcceptabiliteExporter::exportToSpreadsheet(QString path)
{
    return writeSpreadsheet(path, titles(), rows(ZylBddAcceptabiliteManager::getAcceptabilite()));
}

bool ZylReferentielAcceptabiliteExporter::exportToHtml(QString path)
{
    // The path is passed as it stands, without URL conversion (false).
    QVariantMap none;
    if (!resultsExporter->exportToFile(matrixPage(), path, none, false, matrixSize()))
        return false;
    pageStarted();
    return true;
}

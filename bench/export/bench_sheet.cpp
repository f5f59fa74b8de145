// One A4 sheet to PDF (goal: under 1 s from the export call to the written
// file), against QWebEnginePage::printToPdf of the same page loaded directly,
// measured in the same run. Runs offscreen:
// QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 bench_export_sheet
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddFichesManager.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportWebProfile.h"
#include "ZylFicheParamSecuExporter.h"
#include "ZylFicheRisqueExporter.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>

namespace {

// Contains a tag, ampersands and quotes, so the filled fields carry characters that have a meaning
// in HTML as well as plain text.
const QString longText = QStringLiteral("Texte saisi sur la fiche, sur plusieurs lignes <b>avec</b> des signes & des \"guillemets\". ");

// Saves an otherwise blank sheet named "Fiche" through the grid-row path and returns its id, or -1
// when the save fails. The values stand in the column order of the manager's grid: 12 cells for a
// risk-reduction sheet, 9 for a safety-parameter one.
int addEntry(bool reduc)
{
    ZylGridRow row;
    const QVariantList values = reduc ? QVariantList{QVariant(), "Fiche", 0, "", "", 0, "", "", 0, "", "", ""}
                                      : QVariantList{QVariant(), "Fiche", 0, "", "", 0, "", "", ""};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    const bool saved = reduc ? ZylBddFichesManager::saveGestionFicheReducRisque(row, 0)
                             : ZylBddFichesManager::saveGestionFicheParamSecu(row, 0);
    // Cell 0 goes in null and is read back after the save, which is what gives the new row its id.
    return saved ? row.at(0).value().toInt() : -1;
}

// Every text of the sheet filled: its rows at their largest.
template <typename Sheet>
bool fill(Sheet *sheet, const QStringList &fields)
{
    // main hands over the loader's result unchecked, so a sheet that could not be loaded stops the
    // bench here.
    if (!sheet)
        return false;
    // The names must match declared properties: for an unknown name, setProperty just adds a
    // dynamic property and the text never reaches the sheet. descriptionReducRisques and
    // descriptionsActions get the text four times, the other fields twice.
    for (const QString &field : fields)
        sheet->setProperty(qPrintable(field), longText.repeated(field.startsWith(QLatin1String("description")) ? 4 : 2));
    sheet->setProperty("tauxCov", 50);
    return sheet->save();
}

// Our export, from the call to the written file.
double exportTime(int type, int entry, const QString &path)
{
    return ZylBench::msOf([&] {
        std::unique_ptr<ZylExport> exporter(ZylExportFactory::createFicheExporter(type, entry));
        // The spy is connected before the export starts. Its wait() sees just the signals emitted
        // while it waits, so this relies on exportFinished arriving through the event loop, not
        // from inside exportTo().
        QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
        if (!exporter->exportTo(path) || !finished.wait(60000) || !finished.at(0).at(0).toBool())
            ZylBench::say(QStringLiteral("the sheet was not exported to %1").arg(path));
    });
}

// The same page straight into a web page of the default profile, printed.
double directPrintTime(const QString &html, const QString &path)
{
    return ZylBench::msOf([&] {
        // The page is created and destroyed inside the timed block, as the exporter is on the
        // other side.
        QWebEnginePage page(QWebEngineProfile::defaultProfile());
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        QSignalSpy printed(&page, &QWebEnginePage::pdfPrintingFinished);
        // setHtml() returns before the page is loaded, hence the wait: printing earlier could
        // catch an empty page.
        page.setHtml(html);
        loaded.wait(60000);
        // Zero margins leave any white border to the page's own style.
        page.printToPdf(path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        printed.wait(60000);
    });
}

void measure(const QString &name, int type, int entry, const QString &html, QTemporaryDir &dir)
{
    // A first export warms the web engine up for both sides.
    exportTime(type, entry, dir.filePath(QStringLiteral("warm.pdf")));
    // bestOf does its own timing of the whole call; the figure exportTime returns is dropped here.
    // The runs write to the same path one after another.
    const double ours = ZylBench::bestOf(5, [&] { exportTime(type, entry, dir.filePath(name + QStringLiteral(".pdf"))); });
    const double direct = ZylBench::bestOf(5, [&] { directPrintTime(html, dir.filePath(name + QStringLiteral("-direct.pdf"))); });
    ZylBench::report(name + QStringLiteral(" to PDF vs printToPdf"), ours, direct);
    ZylBench::reportUnder(name + QStringLiteral(" to PDF"), ours, 1000);
}

} // namespace

int main(int argc, char **argv)
{
    // This and the scheme registration must stay ahead of QApplication: Qt applies the attribute
    // when the application is created, and Qt WebEngine expects custom schemes to be registered by
    // then.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    ZylBenchDatabase db;
    if (!db.isOpen() || db.createAnalyse(QStringLiteral("Banc")) < 0) {
        ZylBench::say(QStringLiteral("no store: %1").arg(db.error()));
        return 1;
    }
    QTemporaryDir dir;

    const int risk = addEntry(true);
    std::unique_ptr<ZylBddFicheReducRisques> riskSheet(ZylFicheRisqueExporter::load(risk));
    if (!fill(riskSheet.get(), {"programme", "descriptionReducRisques", "effetSecondaire", "actionMaitrise",
                                "dispositions", "causeNonAppli", "decisions"}))
        return 1;
    const int safety = addEntry(false);
    std::unique_ptr<ZylBddFicheParamSecu> safetySheet(ZylFicheParamSecuExporter::load(safety));
    if (!fill(safetySheet.get(), {"programme", "descriptionsActions", "effetSecondaire", "actionMaitrise",
                                  "dispositionRealisation", "observations"}))
        return 1;

    // Type 16 goes with the risk-reduction sheet and 17 with the safety-parameter one, so type, id
    // and HTML must change together. The HTML is built once, before any timing, from the sheet
    // that fill() has just checked and saved.
    measure(QStringLiteral("risk-reduction sheet"), 16, risk, ZylFicheRisqueExporter::html(*riskSheet), dir);
    measure(QStringLiteral("safety-parameter sheet"), 17, safety, ZylFicheParamSecuExporter::html(*safetySheet), dir);
    return 0;
}

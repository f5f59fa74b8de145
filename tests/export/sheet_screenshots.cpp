// The two A4 sheets as their PDF export writes them, turned back into
// pictures for the documentation (tools/screenshots.sh).
#include "SheetExportFixture.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {

const QVariantMap common{{"programme", "Ligne de pressage 3"}, {"date", "14/12/2026"}, {"numFiche", 3},
                         {"refEtude", "ETU-2026-12"}, {"responsable", "C. Martin"}, {"authorite", "Direction du site"},
                         {"sousSysteme", "Presse hydraulique"}, {"element", "Vérin principal"},
                         {"effetSecondaire", "Temps de cycle allongé de 4 s par pièce."},
                         {"actionMaitrise", "Réglage des temporisations <b>avant</b> la mise en service."}};

// Copies the shared fields and adds those of the risk sheet. The inserted map would win over an
// equal key already present, but the two sets have no key in common.
QVariantMap riskSheet()
{
    QVariantMap fields = common;
    fields.insert({{"descriptionReducRisques",
                    "Pose d'un carter fixe & d'un rideau immatériel devant la zone de pressage ; "
                    "consignation hydraulique avant toute intervention."},
                   {"actionCheck", 2}, {"tauxCov", 75}, {"tauxMaitrise", 50}, {"tauxActionsRealised", 25},
                   {"dispositions", "Réception par le service maintenance, essai du rideau chaque semaine."},
                   {"causeNonAppli", "Arrêt de production nécessaire pour la pose du carter."},
                   {"decisions", "Pose programmée à l'arrêt technique de février."}});
    return fields;
}

QVariantMap safetySheet()
{
    QVariantMap fields = common;
    fields.insert({{"descriptionsActions", "Contrôle mensuel de la pression de tarage du limiteur."},
                   {"actionCheck", 0}, {"tauxAvancementReducRisques", 50}, {"tauxAvancementRealisation", 100},
                   {"dispositionRealisation", "Fiche de contrôle signée par le chef d'équipe."},
                   {"observations", "Aucune dérive constatée sur six mois."}});
    return fields;
}

// Stores one sheet, exports it to pdf and turns that file into a PNG. The picture argument has no
// extension, because pdftoppm adds .png to the name itself.
bool shoot(bool reduc, const QString &pdf, const QString &picture)
{
    // The flag picks both the field set and the exporter number, so the stored sheet and its type
    // (16 with riskSheet, 17 with safetySheet) must change together.
    const int entry = SheetExportFixture::addSheet(reduc, reduc ? riskSheet() : safetySheet());
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::createFicheExporter(reduc ? 16 : 17, entry));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    // The order matters: the spy's first entry can be read only after wait has seen the signal,
    // and its first argument tells whether the file was written.
    if (!exporter->exportTo(pdf) || !finished.wait(60000) || !finished.at(0).at(0).toBool()) {
        qWarning("the sheet was not exported");
        return false;
    }
    // At 80 dpi an A4 page becomes about 661 by 935 pixels. A result other than 0 also covers a
    // pdftoppm that could not be started, for which execute returns -2.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf, picture}) != 0) {
        qWarning("pdftoppm did not convert the PDF");
        return false;
    }
    qInfo("%s.png", qPrintable(picture));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt wants this attribute set before the application object exists, so it cannot move below
    // QApplication.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: sheet_screenshots <output folder>");
        return 2;
    }
    // QApplication has already removed the Qt options it knows from argv, so the first argument
    // left is the folder.
    const QString out = QString::fromLocal8Bit(argv[1]);
    SheetExportFixture db;
    if (!db.isOpen()) {
        qWarning("%s", qPrintable(db.error()));
        return 1;
    }
    // The PDFs go away with this folder when main returns; only the pictures in the output folder
    // stay.
    QTemporaryDir dir;
    // Both results are computed before they are combined, so a failed risk sheet does not stop the
    // safety sheet from being tried.
    const bool risk = shoot(true, dir.filePath(QStringLiteral("risk.pdf")), out + QStringLiteral("/sheet-risk-pdf"));
    const bool safety = shoot(false, dir.filePath(QStringLiteral("safety.pdf")), out + QStringLiteral("/sheet-safety-pdf"));
    return risk && safety ? 0 : 1;
}

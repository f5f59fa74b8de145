#include "ZylFicheRisquesController.h"

#include "ZylExport.h"
#include "ZylFicheExportRunner.h"

ZylFicheRisquesController::ZylFicheRisquesController(QObject *parent)
    : QObject(parent)
    , m_sheet(ZylFicheKind::reducRisque())
{
}

ZylFicheRisquesController::~ZylFicheRisquesController()
{
    // Keeps edits made since the last save, and only those: the management
    // page may have changed the entry's name or rates in the meantime.
    if (m_sheet.isLoaded())
        (void)m_sheet.saveChanges(tr("Action"), pageName(), false);
    delete m_exporter;
}

void ZylFicheRisquesController::setPk(int id)
{
    m_pk = id;
    if (m_sheet.load(id))
        emit pkChanged();
}

QString ZylFicheRisquesController::pageName()
{
    return tr("la fiche du plan d'actions de réduction des risques");
}

bool ZylFicheRisquesController::save()
{
    const ZylFicheRecord::Saved saved = m_sheet.saveChanges(tr("Action"), pageName(), true);
    if (saved == ZylFicheRecord::Saved::Reloaded || saved == ZylFicheRecord::Saved::KeptMine)
        emit pkChanged(); // the form shows what is stored
    // A sheet deleted meanwhile is said by the record and no longer loaded:
    // the form can leave.
    return saved == ZylFicheRecord::Saved::Done || saved == ZylFicheRecord::Saved::KeptMine;
}

bool ZylFicheRisquesController::exportTo(QString filePath)
{
    // The exporter reads the sheet from the database: a failed save would export old values.
    if (m_sheet.isLoaded() && !save())
        return false;
    return ZylFicheExportRunner::run(m_exporter, ZylFicheKind::reducRisque().exportType, m_pk, filePath, this);
}

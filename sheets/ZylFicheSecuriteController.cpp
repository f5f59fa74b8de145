#include "ZylFicheSecuriteController.h"

#include "ZylExport.h"
#include "ZylFicheExportRunner.h"

ZylFicheSecuriteController::ZylFicheSecuriteController(QObject *parent)
    : QObject(parent)
    , m_sheet(ZylFicheKind::paramSecu())
{
}

ZylFicheSecuriteController::~ZylFicheSecuriteController()
{
    // Keeps edits made since the last save, and only those: the management
    // page may have changed the entry's name or rates in the meantime.
    if (m_sheet.isLoaded())
        (void)m_sheet.saveChanges(tr("Paramètre"), pageName(), false);
    delete m_exporter;
}

void ZylFicheSecuriteController::setPk(int id)
{
    m_pk = id;
    m_associatedFiches = ZylFicheRecord::associatedReducRisqueNames(id);
    if (m_sheet.load(id))
        emit pkChanged();
}

QString ZylFicheSecuriteController::pageName()
{
    return tr("la fiche du catalogue des paramètres de sécurité");
}

bool ZylFicheSecuriteController::save()
{
    const ZylFicheRecord::Saved saved = m_sheet.saveChanges(tr("Paramètre"), pageName(), true);
    if (saved == ZylFicheRecord::Saved::Reloaded || saved == ZylFicheRecord::Saved::KeptMine)
        emit pkChanged(); // the form shows what is stored
    // A sheet deleted meanwhile is said by the record and no longer loaded:
    // the form can leave.
    return saved == ZylFicheRecord::Saved::Done || saved == ZylFicheRecord::Saved::KeptMine;
}

bool ZylFicheSecuriteController::exportTo(QString filepath)
{
    // The exporter reads the sheet from the database: a failed save would export old values.
    if (m_sheet.isLoaded() && !save())
        return false;
    return ZylFicheExportRunner::run(m_exporter, ZylFicheKind::paramSecu().exportType, m_pk, filepath, this);
}

/*
 * Gives a test its own SQLite file in a temporary folder, with tables for the registered models,
 * and removes the connection afterwards. The constructor opens the connection, hands it to
 * QDjango, registers the models and creates the tables, in that order. createAnalyse() then saves
 * an analysis, makes it current and fills in its defaults, while the static helpers read or insert
 * rows directly. The current analysis id is shared by the whole process, so it is reset to -1 at
 * both ends of a fixture's life.
 */
#include "StoreFixture.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddEchelleImportance.h"
#include "ZylBddEchelleImportanceManager.h"
#include "ZylBddEchellePerte.h"
#include "ZylBddEchelleVraisemblance.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddGestionFicheParamSecu.h"
#include "ZylBddGestionFicheReducRisque.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDanger.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSysteme.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddPerteEffortGravite.h"
#include "ZylBddPerteEffortSysteme.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddScenario.h"
#include "ZylBddScenariosHheader.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSecuScenarioAsso.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddVraisemblanceManager.h"
#include "ZylCriticiteManager.h"
#include "ZylCurrentSession.h"
#include "ZylEchelleEffortManager.h"
#include "ZylEchellePerteManager.h"
#include "ZylPerteEffortManager.h"

#include <QDateTime>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Must run before QDjango::createTables(), which creates tables for registered models only. A new
// model used by these tests has to be added to the list.
void registerModels()
{
    // Registration belongs to the process and not to a connection, so it is done for the first
    // fixture and skipped for later ones.
    static bool done = false;
    if (done)
        return;
    done = true;
    QDjango::registerModel<ZylBddUser>();
    QDjango::registerModel<ZylBddAnalyse>();
    QDjango::registerModel<ZylBddAnalyseRights>();
    QDjango::registerModel<ZylBddIndexDanger>();
    QDjango::registerModel<ZylBddIndexSysteme>();
    QDjango::registerModel<ZylBddScenario>();
    QDjango::registerModel<ZylBddCartoCell>();
    QDjango::registerModel<ZylBddCartoSpan>();
    QDjango::registerModel<ZylBddCartoVheader>();
    QDjango::registerModel<ZylBddCartoHheader>();
    QDjango::registerModel<ZylBddScenariosHheader>();
    QDjango::registerModel<ZylBddCibleImpact>();
    QDjango::registerModel<ZylBddEchelleImportance>();
    QDjango::registerModel<ZylBddEchelleGravite>();
    QDjango::registerModel<ZylBddEchelleCriticite>();
    QDjango::registerModel<ZylBddRefAccessibilite>();
    QDjango::registerModel<ZylBddEchelleVraisemblance>();
    QDjango::registerModel<ZylBddEchellePerte>();
    QDjango::registerModel<ZylBddEchelleEffort>();
    QDjango::registerModel<ZylBddPerteEffortDanger>();
    QDjango::registerModel<ZylBddPerteEffortSysteme>();
    QDjango::registerModel<ZylBddPerteEffortGravite>();
    QDjango::registerModel<ZylBddGestionFicheParamSecu>();
    QDjango::registerModel<ZylBddGestionFicheReducRisque>();
    QDjango::registerModel<ZylBddFicheParamSecu>();
    QDjango::registerModel<ZylBddFicheReducRisques>();
    QDjango::registerModel<ZylBddSecuScenarioAsso>();
    QDjango::registerModel<ZylBddRisqueScenarioAsso>();
}

// Numbers the connections: the first fixture gets storetables_1, the next storetables_2. Adding a
// connection under a name already in use would replace the earlier one.
int fixtureCounter = 0;

} // namespace

StoreFixture::StoreFixture()
{
    m_connection = QStringLiteral("storetables_%1").arg(++fixtureCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path());
    // On failure m_open stays false, and isOpen() is how a test can tell.
    if (!db.open())
        return;
    QDjango::setDatabase(db);
    registerModels();
    QDjango::createTables();
    // No analysis exists in the new file, so an id left by an earlier test must not stay current.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    m_open = true;
}

StoreFixture::~StoreFixture()
{
    ZylCurrentSession::setCurrentAnalyseId(-1);
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// The file lies in m_dir, which is destroyed after the destructor's body, so the folder goes only
// once the connection has been closed.
QString StoreFixture::path() const
{
    return m_dir.filePath(QStringLiteral("quorvane_bdd.db"));
}

// Returns -1 if the analysis cannot be saved; the current analysis is then left as it was.
int StoreFixture::createAnalyse(const QString &title)
{
    ZylBddAnalyse analyse;
    analyse.setDescription(title);
    analyse.setDateCreated(QDateTime::currentDateTime());
    // An old fixed date, so that a test can see when a later save has stamped the analysis with
    // today's.
    analyse.setDateLastModified(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    analyse.setNbConsequencesNSI(0);
    analyse.setNbScenariosNSI(0);
    analyse.setIncertitudeParamSecu(0);
    analyse.setIncertitudeReducRisque(0);
    if (!analyse.save())
        return -1;
    const int id = analyse.pk().toInt();
    // The createDefault calls take no id, so the new analysis has to be current before they run.
    setCurrent(id);
    // SQLite commits each statement by itself outside a transaction; grouping the many default
    // rows into one commit keeps fixtures quick.
    ZylBddSql::database().transaction();
    ZylBddCartoManager::createDefaultCarto();
    ZylBddIndexDangerManager::createDefaultIndexDanger();
    ZylBddIndexSystemeManager::createDefaultIndexSysteme();
    ZylBddCibleImpactManager::createDefaultCiblesImpact();
    ZylBddEchelleImportanceManager::createDefaultEchelleImportance();
    ZylBddGraviteManager::createDefaultGravite();
    ZylBddAcceptabiliteManager::createDefaultAcceptabilite();
    ZylBddVraisemblanceManager::createDefaultVraisemblance();
    ZylCriticiteManager::createDefaultCriticite();
    ZylEchelleEffortManager::createDefaultEchelleEffort();
    ZylEchellePerteManager::createDefaultEchellePerte();
    ZylPerteEffortManager::createDefaultPerteEffortGravite();
    ZylBddScenariosManager::createDefaultScenariosHheader();
    ZylBddSql::database().commit();
    return id;
}

void StoreFixture::setCurrent(int idAnalyse)
{
    ZylCurrentSession::setCurrentAnalyseId(idAnalyse);
}

// First column of the first row. With no row the result is an invalid QVariant, which toInt()
// turns into 0, so a test that must tell a missing row from a stored 0 has to check isValid().
QVariant StoreFixture::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = ZylBddSql::select(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// A placeholder can stand for a value but not for a table name, hence arg() for the table and a
// bound id. The table must have an analyse_id column.
int StoreFixture::count(const QString &table, int idAnalyse)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE analyse_id = ?").arg(table), {idAnalyse}).toInt();
}

// Inserts a scenario without going through a manager and returns its id, or -1 if the save fails.
int StoreFixture::scenario(int idAnalyse, const QVariantMap &fields, int position)
{
    ZylBddScenario record;
    // The record is its parent and deletes it. Only the key is set, as the link to an existing
    // analysis needs no other field.
    ZylBddAnalyse *analyse = new ZylBddAnalyse(&record);
    analyse->setPk(idAnalyse);
    record.setAnalyse(analyse);
    record.setPosition(position);
    // Keys are Qt property names. A misspelt one raises no error: setProperty() then adds a
    // dynamic property, which is not a column. Being applied last, these values can replace the
    // position set above.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        record.setProperty(it.key().toLatin1().constData(), it.value());
    return record.save() ? record.pk().toInt() : -1;
}

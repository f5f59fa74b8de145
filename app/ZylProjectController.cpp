#include "ZylProjectController.h"

#include "ZylMainWindow.h"
#include "ZylMainWindowHolder.h"

#include "ZylAnalyseConsistencyCheck.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseGone.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddConnection.h"
#include "ZylBddRefusal.h"
#include "ZylBddRights.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylBusyCursor.h"
#include "ZylCurrentSession.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylResultsEngine.h"
#include "ZylSerialiser.h"
#include "ZylSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopedPointer>
#include <QSettings>
#include <QStringList>
#include <QTimer>

namespace {

ZylMainWindow *window()
{
    return ZylMainWindowHolder::instance()->mainWindow();
}

void appendOnce(QStringList &list, const QString &value)
{
    if (!list.contains(value))
        list.append(value);
}

} // namespace

ZylProjectController::ZylProjectController(QObject *parent)
    : QObject(parent)
{
    if (ZylMainWindow *w = window()) {
        connect(w, &ZylMainWindow::loadFichesRisquesSignal, this, &ZylProjectController::loadFichesRisquesSlot);
        connect(w, &ZylMainWindow::loadFichesSecuSignal, this, &ZylProjectController::loadFichesSecuSlot);
    }
    connect(ZylBddRights::instance(), &ZylBddRights::writeRefused, this, &ZylProjectController::reportRefusedWrite);
}

// A refused save says why where its user is: the page that saved tells it.
// What no page told (a save of no page on screen) is said here, once for
// the saves of one pass of the event loop, after they have returned.
void ZylProjectController::reportRefusedWrite()
{
    if (m_refusalQueued)
        return;
    m_refusalQueued = true;
    QTimer::singleShot(0, this, [this]() {
        m_refusalQueued = false;
        if (ZylBddRefusal::isTold() || ZylBddRefusal::reason().isEmpty())
            return;
        const QString reason = ZylOtherSessionPrompt::refusalReason();
        ZylBddRefusal::markTold();
        emit project_failed(reason == ZylBddRights::refusedReason()
                                ? tr("Vos droits d'écriture sur cette analyse vous ont été retirés : "
                                     "la modification n'a pas été enregistrée.")
                                : tr("La modification n'a pas été enregistrée : %1.").arg(reason));
    });
}

bool ZylProjectController::report(bool ok, const QString &failure)
{
    if (!ok)
        emit project_failed(failure);
    return ok;
}

// A write of an analysis row refused for the rights, taken before or while
// it waited: the failure with the reason the store kept.
bool ZylProjectController::reportWrite(bool ok, const QString &failure)
{
    if (ok)
        return true;
    const QString reason = ZylBddRefusal::reason();
    ZylBddRefusal::markTold();
    return report(false, reason.isEmpty() ? failure : tr("%1 Raison : %2.").arg(failure, reason));
}

bool ZylProjectController::addProject(const QString &descriptionRapide, const QString &details)
{
    if (!report(ZylBddAnalyseManager::createAnalyse(descriptionRapide, details),
                tr("L'analyse n'a pas pu être créée.")))
        return false;
    emit project_created();
    return true;
}

bool ZylProjectController::setProject(const QVariant &id)
{
    if (!report(ZylBddAnalyseManager::setCurrentAnalyseId(id), tr("L'analyse n'a pas pu être ouverte.")))
        return false;
    emit project_choosed();
    return true;
}

// Deleting an analysis takes its working copy and all its versions: the
// family of the open analysis would leave the shell on a deleted one.
static bool isOpenFamily(int id)
{
    QScopedPointer<ZylBddAnalyse> current(ZylBddAnalyseManager::getCurrentAnalyse());
    QScopedPointer<ZylBddAnalyse> target(ZylBddAnalyseManager::getAnalyseById(id));
    return current && target && current->uuid() == target->uuid();
}

bool ZylProjectController::deleteProject(const QVariant &id)
{
    if (isOpenFamily(id.toInt())) {
        emit project_failed(tr("L'analyse ouverte ne peut pas être supprimée."));
        return false;
    }
    if (!reportWrite(ZylBddAnalyseManager::deleteAnalyse(id.toInt()), tr("L'analyse n'a pas pu être supprimée.")))
        return false;
    emit project_deleted();
    return true;
}

bool ZylProjectController::deleteVersion(const QVariant &id)
{
    if (!reportWrite(ZylBddAnalyseManager::deleteVersion(id.toInt()), tr("La version n'a pas pu être supprimée.")))
        return false;
    emit project_deleted();
    return true;
}

bool ZylProjectController::saveVersionAnalyse(int version, const QString &details)
{
    if (ZylBddAnalyseManager::saveVersion(version, details))
        return true;
    // A version never outlives its analysis: say so when another session deleted it.
    if (ZylBddAnalyseGone::isOpenGone()) {
        ZylBddRefusal::markTold();
        emit project_failed(tr("La version n'a pas pu être enregistrée : une autre session (un autre utilisateur, "
                               "ou un autre Quorvane VNX ouvert sur la même base de données) a supprimé cette "
                               "analyse, ou l'a remplacée par l'import d'un fichier de projet, depuis qu'elle a été "
                               "ouverte."));
        return false;
    }
    return reportWrite(false, tr("La version n'a pas pu être enregistrée."));
}

bool ZylProjectController::serialize(int idAnalyse, const QString &filePath, const QString &password)
{
    const QString chosen = ZylSerialiser::localFileName(filePath);
    const QString target = ZylSerialiser::fileNameFor(chosen);
    if (!mayReplaceAnotherFile(chosen, target))
        return false;
    ZylSerialiser serialiser(nullptr);
    QString path = filePath;
    QString pass = password;
    bool written = false;
    {
        const ZylBusyCursor busy;
        written = serialiser.serializeAnalyse(idAnalyse, path, pass, true);
    }
    // A value the file cannot hold is named, for the user to mend it.
    const QString failure = serialiser.failure() == ZylSerialiser::ValueDoesNotFit
                                ? tr("L'analyse n'a pas pu être exportée : %1.").arg(serialiser.misfit())
                                : tr("L'analyse n'a pas pu être exportée.");
    if (!report(written, failure))
        return false;
    emit project_serialized_done(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()));
    return true;
}

// A project file is named up to the first dot, so the file written may not be
// the one chosen (whose replacement the file dialog asked about): replacing
// that other file is asked first.
bool ZylProjectController::mayReplaceAnotherFile(const QString &chosen, const QString &target)
{
    const QFileInfo written(target);
    if (QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()) == QDir::cleanPath(written.absoluteFilePath())
        || (!written.exists() && !written.isSymLink()))
        return true;
    QMessageBox box(QMessageBox::Question, tr("Exporter un projet"),
                    tr("Le nom d'un projet s'arrête à son premier point : l'analyse sera exportée dans le fichier "
                       "« %1 », qui existe déjà.\n\nVoulez-vous le remplacer ?")
                        .arg(QDir::toNativeSeparators(written.absoluteFilePath())),
                    QMessageBox::Yes | QMessageBox::No, window());
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

bool ZylProjectController::serialize(int idAnalyse, const QString &filePath)
{
    return serialize(idAnalyse, filePath, QString());
}

bool ZylProjectController::readSerializedFile(const QString &filePath, const QString &password)
{
    ZylSerialiser serialiser(nullptr);
    QString path = filePath;
    QString pass = password;
    if (!serialiser.readSerializedFile(path, pass)) {
        // The import dialog shows why.
        switch (serialiser.failure()) {
        case ZylSerialiser::WrongPassword:
            m_importError = tr("Le mot de passe est incorrect");
            break;
        case ZylSerialiser::Unreadable:
            m_importError = tr("Le fichier ne peut pas être lu : il est absent, incomplet ou endommagé.");
            break;
        case ZylSerialiser::MapTooLarge:
            m_importError = tr("La cartographie du fichier dépasse la plus grande que le programme affiche (%1 lignes "
                               "ou colonnes, %2 cellules au plus) : l'analyse n'est pas importée.")
                                .arg(ZylCartoExtent::kMaxLines)
                                .arg(ZylCartoExtent::kMaxCells);
            break;
        default:
            m_importError = tr("L'analyse n'a pas pu être importée.");
            break;
        }
        return false;
    }
    m_importError.clear();
    emit project_read_serialized_file_done();
    return true;
}

QString ZylProjectController::readSerializedFileError() const
{
    return m_importError;
}

bool ZylProjectController::readSerializedFile(const QString &filePath)
{
    return readSerializedFile(filePath, QString());
}

bool ZylProjectController::connectBdd(const QString &database, const QString &hostName, int port,
                                      const QString &databaseName, const QString &userName,
                                      const QString &password)
{
    // The switch holds the GUI thread until the server answers or its
    // connect timeout ends: the pointer says so meanwhile.
    bool connected = false;
    {
        const ZylBusyCursor busy;
        connected = ZylBddConnection::connectBdd(database, hostName, port, databaseName, userName, password);
    }
    if (!connected) {
        // Nothing of the database left is open any more: the pages follow.
        if (!ZylBddConnection::connectionKept())
            emit project_connect_another_bdd_lost();
        return false;
    }
    // The open analysis belongs to the former database: the user chooses again.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    emit project_connect_another_bdd_done(ZylBddConnection::connectionRemembered());
    return true;
}

QVariantList ZylProjectController::getBddParamsConnections()
{
    QStringList hosts, ports, databases, users;
    ZylBddUser *user = ZylBddUserManager::getCurrentUser();
    if (user) {
        const QString owner = user->pk().toString();
        delete user;
        const auto records = ZylBddConnection::readConnections().vector();
        for (const auto &record : records) {
            if (record.owner != owner)
                continue;
            appendOnce(hosts, record.hostName);
            // The file keeps 16 bits; a port is unsigned.
            appendOnce(ports, QString::number(quint16(record.port)));
            appendOnce(databases, record.databaseName);
            appendOnce(users, record.userName);
        }
    }
    return {hosts, ports, databases, users};
}

QString ZylProjectController::connectionError()
{
    return ZylBddConnection::lastError();
}

QString ZylProjectController::connectionNotice()
{
    return ZylBddConnection::notice();
}

bool ZylProjectController::isLoginRequired()
{
    return ZylBddConnection::userMustLogIn();
}

bool ZylProjectController::isConnectionKept()
{
    return ZylBddConnection::connectionKept();
}

QString ZylProjectController::connectionInUse()
{
    return ZylBddConnection::inUse();
}

void ZylProjectController::loadFichesRisquesSlot(int id)
{
    emit project_fiche_risques_setted(id);
}

void ZylProjectController::loadFichesSecuSlot(int id)
{
    emit project_fiche_secu_setted(id);
}

// Every way it can fail ends in a message: the side menu keeps its mark and
// nothing suggests results that were not computed.
bool ZylProjectController::compute()
{
    ZylMainWindow *w = window();
    if (!w) // only QML with no main window behind it: nothing to compute for
        return false;
    // The check and the computation hold the window for seconds on a large analysis.
    const ZylBusyCursor busy;
    if (!ZylAnalyseConsistencyCheck::check(w)) {
        w->createGetShowScenarios();
        return report(false, tr("Le calcul n'a pas été lancé : des scénarios contiennent des erreurs à corriger."));
    }
    if (!w->resultsEngine())
        w->setResultsEngine(new ZylResultsEngine);
    return report(w->resultsEngine()->compute(), tr("Le calcul des résultats a échoué."));
}

QString ZylProjectController::getAnalyseTitle()
{
    ZylBddAnalyse *analyse = ZylBddAnalyseManager::getCurrentAnalyse();
    if (!analyse)
        return QString();
    const int version = analyse->version();
    const QString suffix = version == 0 ? QStringLiteral(" | ") + tr("Dernière version")
                                        : tr(" | Version ") + QString::number(version);
    const QString title = analyse->description() + suffix;
    delete analyse;
    return title;
}

// The window closes for the language to apply at the next start: not when
// the choice could not be written, which the user is told instead.
bool ZylProjectController::change_language(int language)
{
    const QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QString why;
    if (settings.value(QStringLiteral("language"), 0).toInt() != language
        && !ZylSettingsFile::setValue(QStringLiteral("language"), language, &why))
        return report(false, tr("La langue choisie n'a pas été enregistrée : le fichier des réglages %1 n'a pas pu "
                                "être écrit (%2). Le programme garde sa langue actuelle.")
                                 .arg(QDir::toNativeSeparators(ZylSettingsFile::fileName()), why));
    if (ZylMainWindow *w = window())
        w->close();
    return true;
}

void ZylProjectController::setCurrentTableCartographie()
{
    if (ZylMainWindow *w = window())
        w->createGetShowCarto();
}

void ZylProjectController::setCurrentTableScenarios()
{
    if (ZylMainWindow *w = window())
        w->createGetShowScenarios();
}

void ZylProjectController::setCurrentTableFichesRisques()
{
    if (ZylMainWindow *w = window())
        w->createGetShowGestionFichesRisques();
}

void ZylProjectController::setCurrentTableFichesSecu()
{
    if (ZylMainWindow *w = window())
        w->createGetShowGestionFichesSecu();
}

void ZylProjectController::setBddDanger()
{
    if (ZylMainWindow *w = window())
        w->createGetShowBddDanger();
}

void ZylProjectController::setBddSysteme()
{
    if (ZylMainWindow *w = window())
        w->createGetShowBddSysteme();
}

void ZylProjectController::setBddEvenementRedoute()
{
    if (ZylMainWindow *w = window())
        w->createGetShowEvtRedouteSpreadsheet();
}

void ZylProjectController::setIntituleActionsSetted()
{
    if (ZylMainWindow *w = window())
        w->createGetShowIntituleActionSpreadsheet();
}

void ZylProjectController::setScenariosMajeurs()
{
    if (ZylMainWindow *w = window())
        w->createGetShowMajorScenarios();
}

void ZylProjectController::setResultsCarto()
{
    if (ZylMainWindow *w = window())
        w->createGetShowCartoResultsSpreadsheet();
}

void ZylProjectController::setResultsStatsComplementaires()
{
    if (ZylMainWindow *w = window())
        w->createGetShowStatsSpreadSheet();
}

void ZylProjectController::setFinancementCoutView()
{
    if (ZylMainWindow *w = window())
        w->createGetShowFinancementCoutView();
}

void ZylProjectController::openResultAllocations()
{
    if (ZylMainWindow *w = window())
        w->createGetShowAllocationSpreadsheet();
}

#include "ZylBddAnalyseManager.h"

#include <QDateTime>
#include <QDebug>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QScopedPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <cstring>


#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddAnalyseRow.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddDateDisplay.h"
#include "ZylBddFamilyLock.h"
#include "ZylBddEchelleImportanceManager.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddStatistics.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRights.h"
#include "ZylBddRowReader.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylBddVersionCopier.h"
#include "ZylBddVersionNumber.h"
#include "ZylBddVraisemblanceManager.h"
#include "ZylCriticiteManager.h"
#include "ZylCurrentSession.h"
#include "ZylEchelleEffortManager.h"
#include "ZylEchellePerteManager.h"
#include "ZylPerteEffortManager.h"

namespace {
const QString dateFormat = ZylBddDateDisplay::format();

QDjangoWhere equals(const char *column, const QVariant &value)
{
    return QDjangoWhere(QString::fromLatin1(column), QDjangoWhere::Equals, value);
}

void appendAnalyseRow(ZylGrid &grid, const ZylBddAnalyse &analyse)
{
    const int row = grid.size();
    grid.append({ZylCell(analyse.pk(), row, 0),
                 ZylCell(analyse.dateCreated().toString(dateFormat), row, 1),
                 ZylCell(analyse.dateLastModified().toString(dateFormat), row, 2),
                 ZylCell(analyse.description(), row, 3),
                 ZylCell(analyse.details(), row, 4)});
}

bool insertCreatorRights(ZylBddAnalyse *analyse)
{
    ZylBddUser *user = ZylBddUserManager::getCurrentUser();
    if (!user)
        return false;
    ZylBddAnalyseRights rights;
    rights.setAnalyse(analyse);
    rights.setUser(user);
    rights.setReadOnly(false);
    rights.setReadWrite(true);
    rights.setIsUserTheCreator(true);
    const bool ok = rights.save();
    delete user;
    return ok;
}

// The rights rows of the current user, with their analyses, that the
// filter keeps.
template <class Keep>
ZylGrid listAnalyses(Keep keep)
{
    ZylGrid grid;
    QDjangoQuerySet<ZylBddAnalyseRights> rows = QDjangoQuerySet<ZylBddAnalyseRights>()
                                                    .filter(equals("user__id", ZylCurrentSession::currentUserId()))
                                                    .selectRelated();
    const int n = rows.size();
    ZylBddAnalyseRights rights;
    for (int i = 0; i < n; ++i) {
        if (!rows.at(i, &rights))
            continue;
        ZylBddAnalyse *analyse = rights.analyse();
        if (analyse && analyse->version() == 0 && keep(rights))
            appendAnalyseRow(grid, *analyse);
    }
    return grid;
}

ZylBddAnalyse *loadAnalyse(const QVariant &id)
{
    bool ok = false;
    const int key = id.toInt(&ok);
    if (!ok)
        return nullptr;
    return QDjangoQuerySet<ZylBddAnalyse>().get(equals("pk", key));
}
}

ZylBddAnalyse *ZylBddAnalyseManager::getCurrentAnalyse()
{
    return loadAnalyse(ZylCurrentSession::currentAnalyseId());
}

ZylBddAnalyse *ZylBddAnalyseManager::getAnalyseById(int id)
{
    return loadAnalyse(id);
}

bool ZylBddAnalyseManager::updateDateLastModified()
{
    ZylBddAnalyse *analyse = getCurrentAnalyse();
    if (!analyse)
        return false;
    const int id = analyse->pk().toInt();
    delete analyse;
    // Through the stamp: this program's own write is never taken for another session's.
    return ZylBddSql::stampAnalyse(id);
}

// Some writers do not report a failed insert: a table left without rows
// for the new analysis is a failed step all the same.
static bool defaultsPresent(const QVariant &id)
{
    static const char *const tables[] = {
        "zylbddcartocell",       "zylbddcartohheader",         "zylbddcartovheader",     "zylbddindexdanger",
        "zylbddindexsysteme",    "zylbddcibleimpact",          "zylbddechelleimportance", "zylbddechellegravite",
        "zylbddrefaccessibilite", "zylbddechellevraisemblance", "zylbddechellecriticite", "zylbddechelleeffort",
        "zylbddechelleperte",    "zylbddperteeffortgravite",   "zylbddscenarioshheader"};
    QSqlDatabase db = QDjango::database();
    const QString column = db.driver()->escapeIdentifier(QStringLiteral("analyse_id"), QSqlDriver::FieldName);
    for (const char *table : tables) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                          .arg(db.driver()->escapeIdentifier(QString::fromLatin1(table), QSqlDriver::TableName), column));
        query.addBindValue(id);
        if (!query.exec() || !query.next() || query.value(0).toInt() == 0) {
            qWarning() << "ZylBddAnalyseManager::createAnalyse: no default rows in" << table;
            return false;
        }
    }
    return true;
}

bool ZylBddAnalyseManager::writeDefaults()
{
    return ZylBddCartoManager::createDefaultCarto()
           && ZylBddIndexDangerManager::createDefaultIndexDanger()
           && ZylBddIndexSystemeManager::createDefaultIndexSysteme()
           && ZylBddCibleImpactManager::createDefaultCiblesImpact()
           && ZylBddEchelleImportanceManager::createDefaultEchelleImportance()
           && ZylBddGraviteManager::createDefaultGravite()
           && ZylBddAcceptabiliteManager::createDefaultAcceptabilite()
           && ZylBddVraisemblanceManager::createDefaultVraisemblance()
           && ZylCriticiteManager::createDefaultCriticite()
           && ZylEchelleEffortManager::createDefaultEchelleEffort()
           && ZylEchellePerteManager::createDefaultEchellePerte()
           && ZylPerteEffortManager::createDefaultPerteEffortGravite()
           && ZylBddScenariosManager::createDefaultScenariosHheader()
           && defaultsPresent(ZylCurrentSession::currentAnalyseId());
}

bool ZylBddAnalyseManager::createAnalyse(const QString &description, const QString &details)
{
    const QVariant previousId = ZylCurrentSession::currentAnalyseId();
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    const QDateTime now = QDateTime::currentDateTime();
    ZylBddAnalyse analyse;
    analyse.setDescription(description);
    analyse.setDetails(details);
    analyse.setDateCreated(now);
    analyse.setDateLastModified(now);
    bool ok = analyse.save();
    if (ok) {
        ZylCurrentSession::setCurrentAnalyseId(analyse.pk());
        ok = insertCreatorRights(&analyse) && writeDefaults();
    }
    if (ok) {
        const QString name = tr("A remplir");
        ZylBddGestionFicheParamSecu secu;
        secu.setAnalyse(&analyse);
        secu.setName(name);
        ZylBddGestionFicheReducRisque risque;
        risque.setAnalyse(&analyse);
        risque.setName(name);
        ok = secu.save() && risque.save();
        if (ok) {
            ZylBddFicheParamSecu ficheSecu;
            ficheSecu.setGestion(&secu);
            ZylBddFicheReducRisques ficheRisque;
            ficheRisque.setGestion(&risque);
            ok = ficheSecu.save() && ficheRisque.save();
        }
    }
    if (transaction.finish(ok))
        return true;
    ZylCurrentSession::setCurrentAnalyseId(previousId);
    return false;
}

// One joined read: loading each rights row with its analysis and user through
// the mapper costs a round of objects per row, too slow for long lists. The
// database leaves out saved versions and analyses the user may not open, so
// that only the shown columns are carried over. Each row is handed to visit
// with its two dates as the list shows them; the reader gives the id (column
// 0), the description (3) and the details (4).
template <class Visit>
static void readAnalysesList(Visit visit)
{
    const auto a = [](const char *column) { return QStringLiteral("a.") + ZylBddSql::name(QLatin1String(column)); };
    const auto r = [](const char *column) { return QStringLiteral("r.") + ZylBddSql::name(QLatin1String(column)); };
    const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 r JOIN %7 a ON %1 = %8 "
                                       "WHERE %9 = ? AND COALESCE(%10, 0) = 0 AND (%11 = ? OR %12 = ?) ORDER BY %13")
                            .arg(a("id"), a("dateCreated"), a("dateLastModified"), a("description"), a("details"),
                                 ZylBddSql::table(QStringLiteral("zylbddanalyserights")),
                                 ZylBddSql::table(QStringLiteral("zylbddanalyse")), r("analyse_id"), r("user_id"),
                                 a("version"), r("readWrite"), r("isUserTheCreator"), r("id"));
    ZylBddRowReader rows(sql, {ZylCurrentSession::currentUserId(), true, true});
    ZylBddDateDisplay dates;
    const char *created = nullptr;
    const char *modified = nullptr;
    int createdSize = 0;
    int modifiedSize = 0;
    while (rows.next()) {
        // An analysis never changed shows its creation date twice.
        QString createdText;
        QString modifiedText;
        if (rows.utf8(1, &created, &createdSize) && rows.utf8(2, &modified, &modifiedSize)) {
            createdText = dates.text(created, createdSize);
            modifiedText = modifiedSize == createdSize && std::memcmp(modified, created, createdSize) == 0
                ? createdText
                : dates.text(modified, modifiedSize);
        } else {
            const QVariant createdValue = rows.value(1);
            const QVariant modifiedValue = rows.value(2);
            createdText = dates.text(createdValue);
            modifiedText = modifiedValue == createdValue ? createdText : dates.text(modifiedValue);
        }
        visit(rows, createdText, modifiedText);
    }
}

ZylGrid ZylBddAnalyseManager::getAnalysesList()
{
    ZylGrid grid;
    readAnalysesList([&grid](const ZylBddRowReader &rows, const QString &created, const QString &modified) {
        const int row = grid.size();
        ZylGridRow line;
        line.reserve(5);
        line.append(ZylCell(rows.value(0), row, 0));
        line.append(ZylCell(created, row, 1));
        line.append(ZylCell(modified, row, 2));
        line.append(ZylCell(rows.text(3), row, 3));
        line.append(ZylCell(rows.text(4), row, 4));
        grid.append(line);
    });
    return grid;
}

QList<QStringList> ZylBddAnalyseManager::getAnalysesListTexts()
{
    QList<QStringList> texts;
    readAnalysesList([&texts](const ZylBddRowReader &rows, const QString &created, const QString &modified) {
        texts.append(QStringList{created, modified, rows.text(3), rows.text(4)});
    });
    return texts;
}

ZylGrid ZylBddAnalyseManager::getAnalysesRightsList()
{
    return listAnalyses([](const ZylBddAnalyseRights &rights) {
        if (!rights.readWrite())
            return false;
        if (rights.isUserTheCreator())
            return true;
        const ZylBddUser *user = rights.user();
        return user && user->isSuperUser();
    });
}

// The ids of the open analysis's family: its working copy and every saved
// version, which all share its uuid. Empty when no analysis is open.
static QSet<int> currentFamilyIds()
{
    QSet<int> family;
    ZylBddAnalyse *current = ZylBddAnalyseManager::getCurrentAnalyse();
    if (!current)
        return family;
    QDjangoQuerySet<ZylBddAnalyse> rows = QDjangoQuerySet<ZylBddAnalyse>().filter(equals("uuid", current->uuid()));
    const int n = rows.size();
    ZylBddAnalyse analyse;
    for (int i = 0; i < n; ++i) {
        if (rows.at(i, &analyse))
            family.insert(analyse.pk().toInt());
    }
    family.insert(current->pk().toInt());
    delete current;
    return family;
}

ZylGrid ZylBddAnalyseManager::getDeletableAnalyses()
{
    // Deleting an analysis deletes its whole family: with a version open,
    // its working copy must not be offered either. The list and the family
    // of one state: the open analysis never offered.
    ZylBddReadTransaction oneState;
    const ZylGrid all = getAnalysesList();
    const QSet<int> family = currentFamilyIds();
    ZylGrid grid;
    for (const ZylGridRow &row : all) {
        if (family.contains(row.value(0).value().toInt()))
            continue;
        ZylGridRow copy = row;
        for (ZylCell &cell : copy)
            cell.setRow(grid.size());
        grid.append(copy);
    }
    return grid;
}

bool ZylBddAnalyseManager::isAccessible(int id)
{
    return ZylBddRights::mayOpen(id);
}

bool ZylBddAnalyseManager::setCurrentAnalyseId(const QVariant &id)
{
    bool numeric = false;
    const int key = id.toInt(&numeric);
    if (!numeric || !isAccessible(key)) {
        qWarning() << "ZylBddAnalyseManager::setCurrentAnalyseId: analysis not open to the current user" << id;
        return false;
    }
    ZylCurrentSession::setCurrentAnalyseId(id);
    return true;
}

bool ZylBddAnalyseManager::updateCurrentAnalyse(const QVariantMap &values)
{
    return updateCurrentAnalyse(values, QVariantMap(), true) == ZylBddRevisedSave::Outcome::Written;
}

// One read of the analysis's columns that the page read before, under the
// row's lock: another session's write not committed yet is waited for.
bool ZylBddAnalyseManager::columnsChangedElsewhere(int id, const QVariantMap &values, const QVariantMap &before,
                                                   bool *changed)
{
    *changed = false;
    QStringList columns;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (values.contains(it.key()))
            columns << it.key();
    if (columns.isEmpty())
        return true;
    QHash<int, QVariantList> rows;
    if (!ZylBddAnalyseRow::readLocked({id}, columns, &rows))
        return false;
    const QVariantList stored = rows.value(id);
    for (int i = 0; i < stored.size(); ++i) {
        if (!ZylBddRevisedRows::same(before.value(columns.at(i)), stored.at(i))
            && !ZylBddRevisedRows::same(values.value(columns.at(i)), stored.at(i)))
            *changed = true;
    }
    return true;
}

ZylBddRevisedSave::Outcome ZylBddAnalyseManager::updateCurrentAnalyse(const QVariantMap &values,
                                                                      const QVariantMap &before, bool keepMine)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    if (values.isEmpty())
        return Outcome::Failed;
    const QDjangoMetaModel model = QDjango::registerModel<ZylBddAnalyse>();
    const QByteArray key = model.primaryKey();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QDjangoMetaField field = model.localField(it.key().toLatin1());
        if (!field.isValid() || it.key().toLatin1() == key || it.key() != field.name()) {
            qWarning() << "ZylBddAnalyseManager::updateCurrentAnalyse: not a column" << it.key();
            return Outcome::Failed;
        }
    }
    ZylBddAnalyse *analyse = getCurrentAnalyse();
    if (!analyse)
        return Outcome::Failed;
    ZylBddGridTransaction transaction; // a save of the open analysis: its rights are checked
    const int id = analyse->pk().toInt();
    delete analyse;
    bool changed = false;
    if (!keepMine && !columnsChangedElsewhere(id, values, before, &changed)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    if (changed) {
        transaction.rollback();
        return Outcome::OthersChanged;
    }
    const bool ok = QDjangoQuerySet<ZylBddAnalyse>().filter(equals("pk", id)).update(values) >= 0;
    return transaction.finish(ok && ZylBddSql::stampAnalyse(id)) ? Outcome::Written : Outcome::Failed;
}

// Every title and details of the rows, whatever was read before.
bool ZylBddAnalyseManager::saveAnalysesIntitules(const ZylGrid &cells)
{
    return saveAnalysesIntitules(cells, ZylGrid(), true) == ZylBddRevisedSave::Outcome::Written;
}

namespace {
const int kTitle = 3;
const int kDetails = 4;

QString titleText(const ZylGridRow &row, int column)
{
    return column < row.size() ? row.at(column).value().toString() : QString();
}

// The columns of a row that differ from the row as read (both when none was read).
QVector<int> changedTitles(const ZylGridRow &row, const ZylGridRow *before)
{
    QVector<int> columns;
    for (int c : {kTitle, kDetails})
        if (!before || titleText(row, c) != titleText(*before, c))
            columns << c;
    return columns;
}

QString titleField(int column)
{
    return column == kTitle ? QStringLiteral("description") : QStringLiteral("details");
}
} // namespace

// One read of the stored titles of the analyses whose title or details the
// page changed, under their rows' lock: another session's write not
// committed yet is waited for.
bool ZylBddAnalyseManager::titlesChangedElsewhere(const ZylGrid &cells, const QHash<int, ZylGridRow> &before,
                                                  bool *changed)
{
    *changed = false;
    QVector<int> ids;
    for (const ZylGridRow &row : cells) {
        const auto read = row.size() >= 5 ? before.constFind(row.at(0).value().toInt()) : before.constEnd();
        if (read != before.constEnd() && !changedTitles(row, &*read).isEmpty())
            ids << read.key();
    }
    QHash<int, QVariantList> stored;
    if (!ZylBddAnalyseRow::readLocked(ids, {titleField(kTitle), titleField(kDetails)}, &stored))
        return false;
    for (const ZylGridRow &row : cells) {
        if (row.size() < 5)
            continue;
        const int id = row.at(0).value().toInt();
        const auto read = before.constFind(id);
        const auto now = stored.constFind(id);
        if (read == before.constEnd() || now == stored.constEnd())
            continue;
        for (int c : changedTitles(row, &*read)) {
            const QString value = now->at(c == kTitle ? 0 : 1).toString();
            if (value != titleText(*read, c) && value != titleText(row, c))
                *changed = true;
        }
    }
    return true;
}

// One transaction: the check holds the rows' lock until every title is
// written; each analysis is written in a savepoint of its own, so that one
// refused or gone leaves the others written.
ZylBddRevisedSave::Outcome ZylBddAnalyseManager::saveAnalysesIntitules(const ZylGrid &cells, const ZylGrid &before,
                                                                       bool keepMine)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    QHash<int, ZylGridRow> read;
    for (const ZylGridRow &row : before)
        if (!row.isEmpty())
            read.insert(row.first().value().toInt(), row);
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    bool changed = false;
    if (!keepMine && !titlesChangedElsewhere(cells, read, &changed)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    if (changed) {
        transaction.rollback();
        return Outcome::OthersChanged;
    }
    bool ok = true;
    for (const ZylGridRow &row : cells) {
        if (row.size() < 5)
            continue;
        const int id = row.at(0).value().toInt();
        const auto found = read.constFind(id);
        QVariantMap values;
        for (int c : changedTitles(row, found == read.constEnd() ? nullptr : &*found))
            values.insert(titleField(c), titleText(row, c));
        if (values.isEmpty())
            continue;
        // The rights once the row is locked by its update and stamp, as
        // committed then: a session taking them away is waited for.
        ZylBddGridTransaction analyse(ZylBddGridTransaction::OtherWork);
        const int updated = QDjangoQuerySet<ZylBddAnalyse>().filter(equals("pk", id)).update(values);
        ok = analyse.finish(updated >= 0 && ZylBddSql::stampAnalyse(id) && ZylBddRights::mayStillOpen(id)) && ok;
    }
    return transaction.finish(true) && ok ? Outcome::Written : Outcome::Failed;
}

// The family (uuid) of an analysis, and whether it is stored; false when it
// could not be read.
static bool familyOf(int id, QString *uuid, bool *found)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddanalyse"), {QStringLiteral("uuid")}, {QStringLiteral("id")}),
        {id}, &ok);
    *found = ok && query.next();
    *uuid = *found ? query.value(0).toString() : QString();
    return ok && ZylBddSql::fetched(query);
}

bool ZylBddAnalyseManager::deleteAnalyse(int id)
{
    QString uuid;
    bool found = false;
    if (!familyOf(id, &uuid, &found))
        return false;
    if (!found)
        return true;
    // Another analysis than the open one: its own rights, read once the
    // family is locked, as committed then. A version saved meanwhile is
    // deleted with the rest.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    int rows = 0;
    if (!ZylBddFamilyLock::lockFamily(uuid, &rows))
        return false;
    if (rows == 0)
        return transaction.finish(true); // deleted by another session meanwhile
    if (!ZylBddRights::mayStillOpen(id)) {
        qWarning() << "ZylBddAnalyseManager::deleteAnalyse: analysis not open to the current user" << id;
        return false;
    }
    return transaction.finish(QDjangoQuerySet<ZylBddAnalyse>().filter(equals("uuid", uuid)).remove());
}

ZylGrid ZylBddAnalyseManager::getVersions()
{
    ZylGrid grid;
    ZylBddAnalyse *current = getCurrentAnalyse();
    if (!current)
        return grid;
    QDjangoQuerySet<ZylBddAnalyse> rows = QDjangoQuerySet<ZylBddAnalyse>().filter(equals("uuid", current->uuid()));
    const int n = rows.size();
    ZylBddAnalyse analyse;
    for (int i = 0; i < n; ++i) {
        if (!rows.at(i, &analyse) || analyse.version() == current->version() || analyse.version() == 0)
            continue;
        grid.append({ZylCell(analyse.pk(), 0, 0), ZylCell(analyse.version(), 0, 0),
                     ZylCell(analyse.dateCreated().toString(dateFormat), 0, 0),
                     ZylCell(analyse.dateLastModified().toString(dateFormat), 0, 0),
                     ZylCell(analyse.versionDetails(), 0, 0)});
    }
    delete current;
    return grid;
}

bool ZylBddAnalyseManager::saveVersion(int version, const QString &details)
{
    if (version == 0) {
        qWarning() << "ZylBddAnalyseManager::saveVersion: version 0 is the working copy";
        return false;
    }
    // The version is one state of the analysis: a colleague's save that
    // commits while it is copied is in it whole or not at all. The number
    // is read under a lock, in the transaction that takes it, and the
    // analysis is held against its deletion until the version commits.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::SaveOpenAnalyse, ZylBddGridTransaction::Snapshot);
    if (transaction.isRefused() || !ZylBddVersionNumber::lock()
        || !ZylBddFamilyLock::holdSource(ZylBddSql::openAnalyseId()))
        return false;
    QScopedPointer<ZylBddAnalyse> source(getCurrentAnalyse());
    if (!source)
        return false;
    const int sourceId = source->pk().toInt();
    if (!isAccessible(sourceId)) {
        // A right taken before the request: said with its reason, as one
        // taken while the version waited is at its commit.
        ZylBddRights::tellIfWriteGone();
        return false;
    }
    // Two versions under one number could not be told apart in the list.
    bool taken = true;
    if (!ZylBddVersionNumber::isTaken(source->uuid(), version, &taken))
        return false;
    if (taken) {
        qWarning() << "ZylBddAnalyseManager::saveVersion: version already saved" << version;
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    ZylBddAnalyse copy(*source);
    source.reset();
    copy.setDateCreated(now);
    copy.setDateLastModified(now);
    copy.setVersion(version);
    copy.setVersionDetails(details);
    if (!transaction.finish(copy.save() && insertCreatorRights(&copy)
                            && ZylBddVersionCopier::copy(sourceId, copy.pk().toInt())))
        return false;
    // The copy is saved; a stale plan only makes its next saves slower.
    if (!ZylBddStatistics::refresh(ZylBddStatistics::analysisTables()))
        qCDebug(lcStore) << "version" << version << "saved, its tables not analysed";
    return true;
}

bool ZylBddAnalyseManager::deleteVersion(int id)
{
    // The row locked first, its rights then read as committed: a session
    // taking them away is waited for.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    QHash<int, QVariantList> rows;
    if (!ZylBddAnalyseRow::readLocked({id}, {QStringLiteral("version")}, &rows))
        return false;
    if (!rows.contains(id))
        return transaction.finish(true);
    if (rows.value(id).value(0).toInt() == 0) {
        qWarning() << "ZylBddAnalyseManager::deleteVersion: refusing to delete a working copy" << id;
        return false;
    }
    if (!ZylBddRights::mayStillOpen(id)) {
        qWarning() << "ZylBddAnalyseManager::deleteVersion: analysis not open to the current user" << id;
        return false;
    }
    return transaction.finish(QDjangoQuerySet<ZylBddAnalyse>().filter(equals("pk", id)).remove());
}

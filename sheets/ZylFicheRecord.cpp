/*
 * Holds one sheet in memory between a load and its saves, and writes back only what differs.
 * m_values has the form's edits, while m_saved and m_entrySaved keep what was last read or
 * written, the base for telling the user's changes from another session's. load() must succeed
 * before saveChanges(), which tries write() and, if another session interfered, asks the user and
 * then writes again, reloads or gives up. Row revisions catch a change that slips in between a
 * save's read and its update.
 */
#include "ZylFicheRecord.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylSheetsLog.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");
// Column of the detail record that holds the id of its management entry.
const QString kGestionId = QStringLiteral("gestion_id");
const QString kName = QStringLiteral("name");
const QString kRevision = QStringLiteral("revision");

// An update that raises the row's revision too: the management page and
// another session's form tell this write from their own.
QString revised(const QString &update)
{
    const QString where = QStringLiteral(" WHERE ");
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    QString sql = update;
    // "SET a = ? WHERE id = ?" becomes "SET a = ?, revision = COALESCE(revision, 0) + 1 WHERE id =
    // ?". The added text has no placeholder, so the order of bound values stays the same.
    sql.insert(sql.indexOf(where), QStringLiteral(", %1 = COALESCE(%1, 0) + 1").arg(revision));
    return sql;
}
} // namespace

ZylFicheRecord::ZylFicheRecord(const ZylFicheKind &kind)
    : m_kind(kind)
{
}

bool ZylFicheRecord::load(int entryId)
{
    m_entryId = entryId;
    // Dropped before the checks, so that after a failed load saveChanges() answers Failed.
    m_loaded = false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0 || entryId < 0)
        return false;

    // Only a sheet of the open analysis is read, with its entry's name and
    // rates as one state: the save compares them with what is stored then.
    ZylBddReadTransaction transaction;
    // The name must stay first: below, index 0 is read as text and the rates from index 1 as
    // integers.
    QStringList entryColumns = {kName};
    for (const ZylFicheKind::Rate &rate : m_kind.rates)
        entryColumns << rate.entryColumn;
    QVariantList entryRead;
    // Not kept, because write() reads the revision again inside its own transaction.
    qint64 revision = 0;
    bool found = false;
    if (!readStored(m_kind.entryTable, entryColumns, {kId, kAnalyseId}, {entryId, idAnalyse}, &entryRead, &revision,
                    &found)
        || !found)
        return false;

    bool ok = false;
    QSqlQuery detail = ZylBddSql::select(ZylBddSql::selectStatement(m_kind.detailTable, m_kind.detailFields,
                                                                    {kGestionId}),
                                         {entryId}, &ok);
    if (!ok || !detail.next())
        return false;
    QVariantMap values;
    for (int i = 0; i < m_kind.detailFields.size(); ++i) {
        const QString &field = m_kind.detailFields.at(i);
        values.insert(field, normalised(field, detail.value(i)));
    }
    // Updates find the detail record by gestion_id alone, so a second one would be written along
    // with it.
    if (detail.next()) {
        qCWarning(lcSheets) << "more than one sheet for entry" << entryId << "in" << m_kind.detailTable;
        return false;
    }

    // A number never set (or 0) is derived; it is stored at the next save,
    // the closing one included, which writes only what differs from the
    // stored values: the derived number and the name it gives count as
    // changed until then.
    m_saved = values;
    // With 0 stored for the third entry of the analysis, m_values gets 3 while m_saved keeps 0, so
    // changedFields() lists numFiche.
    if (values.value(QStringLiteral("numFiche")).toInt() <= 0)
        values.insert(QStringLiteral("numFiche"), creationNumber(m_kind, idAnalyse, entryId));

    m_entrySaved.clear();
    m_entrySaved.insert(kName, ZylBddSql::text(entryRead.value(0)));
    for (int i = 1; i < entryColumns.size(); ++i)
        m_entrySaved.insert(entryColumns.at(i), entryRead.value(i).toInt());
    m_analyseId = idAnalyse;
    m_values = values;
    m_loaded = true;
    return true;
}

// Counts rows up to the entry: among ids 4, 7 and 9, entry 7 gives 2. Were 4 deleted, it would
// give 1, so the place is steady only once stored as numFiche. An entry that is not in the list
// gives 1 too.
int ZylFicheRecord::creationNumber(const ZylFicheKind &kind, int idAnalyse, int entryId)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kind.entryTable, {kId}, {kAnalyseId}, {kId}),
                                        {idAnalyse}, &ok);
    int place = 0;
    while (ok && query.next()) {
        ++place;
        if (query.value(0).toInt() == entryId)
            return place;
    }
    return 1;
}

// Follows the order of detailFields; a value set under a name outside that list is never written.
QStringList ZylFicheRecord::changedFields() const
{
    QStringList fields;
    for (const QString &field : m_kind.detailFields) {
        if (m_values.value(field) != m_saved.value(field))
            fields << field;
    }
    return fields;
}

// Gives stored and edited values the same type before they are compared. A NULL integer reads as
// 0, so it does not count as a change against 0.
QVariant ZylFicheRecord::normalised(const QString &field, const QVariant &stored) const
{
    return m_kind.isInteger(field) ? QVariant(stored.toInt()) : QVariant(ZylBddSql::text(stored));
}

ZylFicheRecord::Saved ZylFicheRecord::saveChanges(const QString &namePrefix, const QString &page, bool mayAsk)
{
    if (!m_loaded)
        return Saved::Failed;
    // Taken once and used for both attempts: a failed write leaves m_saved as it was, so the same
    // fields are still due.
    const QStringList fields = changedFields();
    if (fields.isEmpty())
        return Saved::Done;
    // Nothing is left to write then: the form may go.
    const auto gone = [&] {
        tellGone(page);
        // Further saves then return Failed without repeating the message, and the controller's
        // destructor skips its own.
        m_loaded = false;
        return Saved::Gone;
    };
    Written written;
    if (write(fields, namePrefix, false, &written))
        return Saved::Done;
    if (written.gone)
        return gone();
    if (!written.othersChanged)
        return Saved::Failed;
    // The controller's destructor comes this way, as it passes false; the edits are then in
    // m_values only.
    if (!mayAsk) {
        qCWarning(lcSheets) << "another session changed sheet" << m_entryId << "since it was read: not written over";
        ZylOtherSessionPrompt::tellNotWritten(page);
        return Saved::OthersKept;
    }
    switch (ZylOtherSessionPrompt::ask(nullptr, page, {ZylOtherSessionPrompt::quoted(title(namePrefix))})) {
    case ZylOtherSessionPrompt::Choice::KeepMine:
        // Skips the comparison but reads the revisions afresh. Yet another write landing between
        // that read and the update makes this attempt Failed, with no second question.
        if (write(fields, namePrefix, true, &written))
            // The form shows what is stored: its own fields and the others' kept.
            return load(m_entryId) ? Saved::KeptMine : Saved::Failed;
        return written.gone ? gone() : Saved::Failed;
    case ZylOtherSessionPrompt::Choice::Reload:
        // Replaces m_values, so the user's unsaved edits are dropped.
        return load(m_entryId) ? Saved::Reloaded : Saved::Failed;
    case ZylOtherSessionPrompt::Choice::Cancel:
        break;
    }
    // The edits stay in m_values, and the next save tries them again.
    return Saved::Cancelled;
}

void ZylFicheRecord::tellGone(const QString &page)
{
    // The entry went with its analysis: that is what the user is told.
    if (ZylOtherSessionPrompt::tellIfRefused(page))
        return;
    qCWarning(lcSheets) << "the entry of the sheet was deleted by another session: not written";
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       QCoreApplication::translate("ZylFicheRecord",
                                                   "Les modifications de %1 n'ont pas été enregistrées : une autre "
                                                   "session a supprimé cette fiche, avec ses liens vers les "
                                                   "scénarios, depuis qu'elle a été ouverte.")
                           .arg(page));
}

QString ZylFicheRecord::title(const QString &namePrefix) const
{
    // Prefix "Action" and number 3 give "Action 3".
    return namePrefix + QLatin1Char(' ') + QString::number(integer(QStringLiteral("numFiche")));
}

QVariantMap ZylFicheRecord::entryColumns(const QStringList &fields, const QString &namePrefix) const
{
    // The map sorts by key, so keys() and values() line up: changed numFiche and tauxCov give
    // cover, then name. A field that feeds no entry column, such as actionCheck, adds nothing, and
    // the map may be empty.
    QVariantMap columns;
    if (fields.contains(QStringLiteral("numFiche")))
        columns.insert(kName, title(namePrefix));
    for (const ZylFicheKind::Rate &rate : m_kind.rates) {
        if (fields.contains(rate.detailField))
            columns.insert(rate.entryColumn, integer(rate.detailField));
    }
    return columns;
}

bool ZylFicheRecord::readStored(const QString &table, const QStringList &columns, const QStringList &where,
                                const QVariantList &keys, QVariantList *values, qint64 *revision, bool *found)
{
    *found = false;
    values->clear();
    bool ok = false;
    // The revision comes after the columns, at index columns.size(). With no columns it is read
    // alone, which still shows whether the row exists. A NULL revision reads as 0, matching the
    // COALESCE in updateAt().
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(table, QStringList(columns) << kRevision, where), keys, &ok);
    if (!ok)
        return false;
    if (query.next()) {
        *found = true;
        for (int i = 0; i < columns.size(); ++i)
            values->append(query.value(i));
        *revision = query.value(columns.size()).toLongLong();
    }
    // next() is false both without a row and on an error, so it cannot give the answer here.
    return ZylBddSql::fetched(query);
}

bool ZylFicheRecord::updateAt(const QString &table, const QStringList &columns, const QVariantList &values,
                              const QStringList &where, const QVariantList &keys, qint64 revision, bool *lost)
{
    *lost = false;
    const QString revisionName = ZylBddSql::name(kRevision);
    // If revision 4 was read, the update sets 5 only where 4 is still stored. If another session
    // has already made it 5, no row matches and the write counts as lost.
    const QString sql = revised(ZylBddSql::updateStatement(table, columns, where))
                        + QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(revisionName);
    QSqlQuery query(ZylBddSql::database());
    if (!query.prepare(sql))
        return false;
    // Bound by position: new values, then keys, then the revision, as their placeholders stand in
    // the statement.
    for (const QVariant &value : values + keys)
        query.addBindValue(value);
    query.addBindValue(revision);
    if (!query.exec()) {
        qCWarning(lcSheets) << "sheet write failed:" << query.lastError().text();
        return false;
    }
    // Another session wrote the row between this save's read and its write.
    *lost = query.numRowsAffected() != 1;
    return !*lost;
}

bool ZylFicheRecord::write(const QStringList &fields, const QString &namePrefix, bool keepMine, Written *result)
{
    *result = Written();
    // Each way out from here goes through finish(), with false when nothing is to be kept.
    ZylBddGridTransaction transaction;
    // The entry must still be the one read, in the analysis it was read from;
    // its name and rates are compared as the sheet's fields are.
    const QVariantMap columns = entryColumns(fields, namePrefix);
    const QStringList entryKeys = {kId, kAnalyseId};
    QVariantList entryStored;
    qint64 entryRevision = 0;
    bool found = false;
    // Read even when no entry column is to be written, since this is how a deleted entry is
    // noticed.
    if (!readStored(m_kind.entryTable, columns.keys(), entryKeys, {m_entryId, m_analyseId}, &entryStored,
                    &entryRevision, &found))
        return transaction.finish(false);
    if (!found) {
        result->gone = true;
        return transaction.finish(false);
    }
    QVariantList detailStored;
    qint64 detailRevision = 0;
    if (!readStored(m_kind.detailTable, fields, {kGestionId}, {m_entryId}, &detailStored, &detailRevision, &found))
        return transaction.finish(false);
    if (!found) {
        result->gone = true;
        return transaction.finish(false);
    }
    if (!keepMine) {
        // A conflict needs a stored value that differs from both the one read and the one to
        // write. With 20 read and 40 to write, a stored 30 is a conflict, while 20 is untouched
        // and 40 is the same change made twice.
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant stored = normalised(fields.at(i), detailStored.at(i));
            if (stored != m_saved.value(fields.at(i)) && stored != m_values.value(fields.at(i)))
                result->othersChanged = true;
        }
        // Steps along with the map, because entryStored was read in the order of columns.keys().
        int i = 0;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it, ++i) {
            // Its type picks the comparison: rates were kept as integers and the name as text,
            // while entryStored holds raw database values.
            const QVariant &read = m_entrySaved.value(it.key());
            const QVariant stored = read.type() == QVariant::Int ? QVariant(entryStored.at(i).toInt())
                                                                 : QVariant(ZylBddSql::text(entryStored.at(i)));
            if (stored != read && stored != it.value())
                result->othersChanged = true;
        }
        if (result->othersChanged)
            return transaction.finish(false);
    }

    QVariantList values;
    for (const QString &field : fields) {
        const QVariant value = m_values.value(field);
        values << (m_kind.isInteger(field) ? QVariant(value.toInt()) : QVariant(ZylBddSql::text(value)));
    }
    bool lost = false;
    if (!updateAt(m_kind.detailTable, fields, values, {kGestionId}, {m_entryId}, detailRevision, &lost)) {
        // A lost race is reported like a conflict found above, so the first attempt leads to the
        // question rather than to Failed.
        result->othersChanged = lost;
        return transaction.finish(false);
    }
    // The entry's name and rates follow the fields they come from.
    if (!columns.isEmpty()
        && !updateAt(m_kind.entryTable, columns.keys(), columns.values(), entryKeys, {m_entryId, m_analyseId},
                     entryRevision, &lost)) {
        // The detail update has already run in this transaction; keeping it alone would leave the
        // entry's name or rates behind the fields.
        result->othersChanged = lost;
        return transaction.finish(false);
    }
    // The stamp is part of the save: if it fails, so does the whole write.
    if (!transaction.finish(ZylBddSql::stampAnalyse(m_analyseId))) {
        qCWarning(lcSheets) << "sheet" << m_entryId << "of" << m_kind.detailTable << "not saved";
        return false;
    }
    // Done only after finish() succeeded; earlier, a failed save would make unsaved edits look
    // stored, and no later save would write them.
    for (const QString &field : fields)
        m_saved.insert(field, m_values.value(field));
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        m_entrySaved.insert(it.key(), it.value());
    return true;
}

QStringList ZylFicheRecord::associatedReducRisqueNames(int paramSecuEntryId)
{
    const ZylFicheKind &secu = ZylFicheKind::paramSecu();
    const ZylFicheKind &reduc = ZylFicheKind::reducRisque();
    // Goes from the entry's own links (s) to the risk-reduction links on the same scenario (r),
    // then to their entries (e). Sorting by link ids sets the order of first appearance.
    const QString sql =
        QStringLiteral("SELECT e.%1 FROM %2 s JOIN %3 r ON r.%4 = s.%4 JOIN %5 e ON e.%6 = r.%7 "
                       "WHERE s.%7 = ? ORDER BY s.%6, r.%6")
            .arg(ZylBddSql::name(kName), ZylBddSql::table(secu.linkTable), ZylBddSql::table(reduc.linkTable),
                 ZylBddSql::name(QStringLiteral("scenario_id")), ZylBddSql::table(reduc.entryTable),
                 ZylBddSql::name(kId), ZylBddSql::name(QStringLiteral("fiche_id")));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {paramSecuEntryId}, &ok);
    QStringList names;
    while (ok && query.next()) {
        const QString name = ZylBddSql::text(query.value(0));
        // An entry sharing two scenarios comes back twice: rows A, A, B give A, B. Names are
        // compared, not ids, so two entries of the same name appear once.
        if (!names.contains(name))
            names << name;
    }
    // Empty after a failed read as well as when no scenario is shared.
    return names;
}

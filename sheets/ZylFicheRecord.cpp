#include "ZylFicheRecord.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylSheetsLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kGestionId = QStringLiteral("gestion_id");
const QString kName = QStringLiteral("name");

// An update that raises the row's revision too: the management page and
// another session's form tell this write from their own.
QString revised(const QString &update)
{
    const QString where = QStringLiteral(" WHERE ");
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    QString sql = update;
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
    m_loaded = false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0 || entryId < 0)
        return false;

    // Only a sheet of the open analysis is read.
    bool ok = false;
    QSqlQuery entry = ZylBddSql::select(ZylBddSql::selectStatement(m_kind.entryTable, {kId}, {kId, kAnalyseId}),
                                        {entryId, idAnalyse}, &ok);
    if (!ok || !entry.next())
        return false;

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
    if (detail.next()) {
        qCWarning(lcSheets) << "more than one sheet for entry" << entryId << "in" << m_kind.detailTable;
        return false;
    }

    // A number never set (or 0) is derived; it is stored at the next save,
    // the closing one included, which writes only what differs from the
    // stored values: the derived number and the name it gives count as
    // changed until then.
    m_saved = values;
    if (values.value(QStringLiteral("numFiche")).toInt() <= 0)
        values.insert(QStringLiteral("numFiche"), creationNumber(m_kind, idAnalyse, entryId));

    m_analyseId = idAnalyse;
    m_values = values;
    m_loaded = true;
    return true;
}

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

QStringList ZylFicheRecord::changedFields() const
{
    QStringList fields;
    for (const QString &field : m_kind.detailFields) {
        if (m_values.value(field) != m_saved.value(field))
            fields << field;
    }
    return fields;
}

QVariant ZylFicheRecord::normalised(const QString &field, const QVariant &stored) const
{
    return m_kind.isInteger(field) ? QVariant(stored.toInt()) : QVariant(ZylBddSql::text(stored));
}

ZylFicheRecord::Saved ZylFicheRecord::saveChanges(const QString &namePrefix, const QString &page, bool mayAsk)
{
    if (!m_loaded)
        return Saved::Failed;
    const QStringList fields = changedFields();
    if (fields.isEmpty())
        return Saved::Done;
    bool othersChanged = false;
    if (write(fields, namePrefix, false, &othersChanged))
        return Saved::Done;
    if (!othersChanged)
        return Saved::Failed;
    if (!mayAsk) {
        qCWarning(lcSheets) << "another session changed sheet" << m_entryId << "since it was read: not written over";
        ZylOtherSessionPrompt::tellNotWritten(page);
        return Saved::OthersKept;
    }
    switch (ZylOtherSessionPrompt::ask(nullptr, page)) {
    case ZylOtherSessionPrompt::Choice::KeepMine:
        return write(fields, namePrefix, true, &othersChanged) ? Saved::Done : Saved::Failed;
    case ZylOtherSessionPrompt::Choice::Reload:
        return load(m_entryId) ? Saved::Reloaded : Saved::Failed;
    case ZylOtherSessionPrompt::Choice::Cancel:
        break;
    }
    return Saved::Cancelled;
}

// One read of the stored fields: another session's value differs both from
// the one read and from the form's.
bool ZylFicheRecord::changedElsewhere(const QStringList &fields, bool *changed) const
{
    *changed = false;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(m_kind.detailTable, fields, {kGestionId}), {m_entryId}, &ok);
    if (!ok || !query.next())
        return false;
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant stored = normalised(fields.at(i), query.value(i));
        if (stored != m_saved.value(fields.at(i)) && stored != m_values.value(fields.at(i)))
            *changed = true;
    }
    return true;
}

bool ZylFicheRecord::write(const QStringList &fields, const QString &namePrefix, bool keepMine, bool *othersChanged)
{
    *othersChanged = false;
    ZylBddGridTransaction transaction;
    // The entry must still be the one read, in the analysis it was read from.
    bool ok = false;
    QSqlQuery entry = ZylBddSql::select(ZylBddSql::selectStatement(m_kind.entryTable, {kId}, {kId, kAnalyseId}),
                                        {m_entryId, m_analyseId}, &ok);
    if (!ok || !entry.next())
        return transaction.finish(false);
    entry.finish();
    if (!keepMine && (!changedElsewhere(fields, othersChanged) || *othersChanged))
        return transaction.finish(false);

    QVariantList values;
    for (const QString &field : fields) {
        const QVariant value = m_values.value(field);
        values << (m_kind.isInteger(field) ? QVariant(value.toInt()) : QVariant(ZylBddSql::text(value)));
    }
    values << m_entryId;
    if (!ZylBddSql::run(revised(ZylBddSql::updateStatement(m_kind.detailTable, fields, {kGestionId})), values))
        return transaction.finish(false);

    // The entry's name and rates follow the fields they come from.
    QStringList columns;
    QVariantList entryValues;
    if (fields.contains(QStringLiteral("numFiche"))) {
        columns << kName;
        entryValues << namePrefix + QLatin1Char(' ') + QString::number(integer(QStringLiteral("numFiche")));
    }
    for (const ZylFicheKind::Rate &rate : m_kind.rates) {
        if (fields.contains(rate.detailField)) {
            columns << rate.entryColumn;
            entryValues << integer(rate.detailField);
        }
    }
    if (!columns.isEmpty()) {
        entryValues << m_entryId << m_analyseId;
        if (!ZylBddSql::run(revised(ZylBddSql::updateStatement(m_kind.entryTable, columns, {kId, kAnalyseId})),
                            entryValues))
            return transaction.finish(false);
    }
    if (!transaction.finish(ZylBddSql::stampAnalyse(m_analyseId))) {
        qCWarning(lcSheets) << "sheet" << m_entryId << "of" << m_kind.detailTable << "not saved";
        return false;
    }
    for (const QString &field : fields)
        m_saved.insert(field, m_values.value(field));
    return true;
}

QStringList ZylFicheRecord::associatedReducRisqueNames(int paramSecuEntryId)
{
    const ZylFicheKind &secu = ZylFicheKind::paramSecu();
    const ZylFicheKind &reduc = ZylFicheKind::reducRisque();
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
        if (!names.contains(name))
            names << name;
    }
    return names;
}

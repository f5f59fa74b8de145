/*
 * Creates analyses and scenarios for the store tests and reads single values back. Analyses go
 * through their manager and scenarios through their record class, while dates and cell ties are
 * written in plain SQL to get values that those classes would not store as given. A failed
 * creation gives -1 instead of an id. The static helpers hold no connection of their own, so a
 * StoreFixture has to be alive while they are used.
 */
#include "StoreFixture.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddScenario.h"
#include "ZylCurrentSession.h"

#include <QDateTime>

// The manager reports only success, so the id is read from the session, where the new analysis has
// become the current one.
int StoreFixture::createAnalyse(const QString &title)
{
    if (!ZylBddAnalyseManager::createAnalyse(title, QString()))
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}

void StoreFixture::setCurrent(int idAnalyse)
{
    ZylCurrentSession::setCurrentAnalyseId(idAnalyse);
}

void StoreFixture::age(int idAnalyse)
{
    // The names are quoted because PostgreSQL folds unquoted ones to lower case, and
    // dateLastModified would not be found.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(q("zylbddanalyse"), q("dateLastModified"), q("id")),
                               {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), idAnalyse});
}

QDateTime StoreFixture::modified(int idAnalyse)
{
    return value(QStringLiteral("zylbddanalyse"), QStringLiteral("dateLastModified"), idAnalyse).toDateTime();
}

QVariant StoreFixture::scalar(const QString &sql, const QVariantList &values)
{
    return ZylStoreTestDatabase::scalar(sql, values);
}

QVariant StoreFixture::value(const QString &table, const QString &column, int id)
{
    return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q(column), q(table), q("id")), {id});
}

int StoreFixture::count(const QString &table, int idAnalyse)
{
    // Any negative id counts the whole table, and so does the -1 of a failed createAnalyse.
    if (idAnalyse < 0)
        return ZylStoreTestDatabase::count(table);
    return ZylStoreTestDatabase::count(table, q("analyse_id") + QStringLiteral(" = ?"), {idAnalyse});
}

int StoreFixture::scenario(int idAnalyse, const QVariantMap &fields, int position)
{
    ZylBddScenario record;
    // The analysis is a child of the record and goes with it. It is not loaded: its key is all
    // that the scenario's reference needs.
    ZylBddAnalyse *analyse = new ZylBddAnalyse(&record);
    analyse->setPk(idAnalyse);
    record.setAnalyse(analyse);
    record.setPosition(position);
    // A key that is no property of the record becomes a dynamic property and is not stored,
    // without an error. The fields are set last, so a "position" among them wins over the
    // argument.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        record.setProperty(it.key().toLatin1().constData(), it.value());
    return record.save() ? record.pk().toInt() : -1;
}

bool StoreFixture::tieAsStored(int id, qlonglong row, qlonglong column)
{
    // A row of 4294967301 (2^32 + 5) is stored as it is here, where an int would keep 5.
    return ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                          .arg(q(QStringLiteral("zylbddscenario")), q(QStringLiteral("assoCartoRow")),
                                               q(QStringLiteral("assoCartoColumn")), q(QStringLiteral("id"))),
                                      {row, column, id});
}

#include "ZylBddAnalyseStamp.h"

#include "ZylBddSql.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace {

const QString kAnalyses = QStringLiteral("zylbddanalyse");
const QString kStamp = QStringLiteral("dateLastModified");

// A save that is rolled back leaves one of the earlier stamps: a few are kept.
const int kOwnKept = 16;

struct Known
{
    QStringList own;
    int byOthers = 0;
};

QHash<int, Known> &known()
{
    static QHash<int, Known> analyses;
    return analyses;
}

void keepOwn(Known &analyse, const QString &stamp)
{
    analyse.own.removeAll(stamp);
    analyse.own.append(stamp);
    while (analyse.own.size() > kOwnKept)
        analyse.own.removeFirst();
}

// One form whatever the driver gives: a date of SQLite comes back as text.
QString stampText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const QDateTime when = value.toDateTime();
    return when.isValid() ? when.toString(Qt::ISODateWithMs) : value.toString();
}

} // namespace

bool ZylBddAnalyseStamp::read(int idAnalyse, QString *stamp)
{
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(kAnalyses, {kStamp}, {QStringLiteral("id")}), {idAnalyse}, &ok);
    if (!ok)
        return false;
    *stamp = query.next() ? stampText(query.value(0)) : QString();
    return ZylBddSql::fetched(query);
}

bool ZylBddAnalyseStamp::changesByOthers(int idAnalyse, int *count)
{
    QString stored;
    if (!read(idAnalyse, &stored))
        return false;
    Known &analyse = known()[idAnalyse];
    if (!analyse.own.contains(stored)) {
        // The first look finds what was there before: nobody's change yet.
        if (!analyse.own.isEmpty())
            ++analyse.byOthers;
        keepOwn(analyse, stored);
    }
    *count = analyse.byOthers;
    return true;
}

bool ZylBddAnalyseStamp::stamp(int idAnalyse)
{
    int byOthers = 0;
    if (!changesByOthers(idAnalyse, &byOthers))
        return false;
    if (!ZylBddSql::run(ZylBddSql::updateStatement(kAnalyses, {kStamp}, {QStringLiteral("id")}),
                        {QDateTime::currentDateTime(), idAnalyse}))
        return false;
    QString stored;
    if (!read(idAnalyse, &stored))
        return false;
    keepOwn(known()[idAnalyse], stored);
    return true;
}

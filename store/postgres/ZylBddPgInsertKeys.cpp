/*
 * Recognises by pattern an INSERT whose row can be returned, files that row's values under names
 * built as table_column_seq, and gives one back when the next text is a CURRVAL of exactly such a
 * name. The map holds one row at most, since remember() empties it before filling and take() after
 * looking.
 */
#include "ZylBddPgInsertKeys.h"

#include <QRegularExpression>

#include <libpq-fe.h>

QByteArray ZylBddPgInsertKeys::insertedTable(const QByteArray &sql)
{
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+\"?([A-Za-z0-9_]+)\"?\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    // Searched anywhere, even inside a quoted value: a semicolon there only means the INSERT goes
    // unchanged.
    static const QRegularExpression returning(QStringLiteral("\\bRETURNING\\b|;"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(sql);
    const QRegularExpressionMatch match = insert.match(text);
    if (!match.hasMatch() || returning.match(text).hasMatch())
        return QByteArray();
    return match.captured(1).toUtf8();
}

void ZylBddPgInsertKeys::remember(const QByteArray &table, const PGresult *result)
{
    m_values.clear();
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1)
        return;
    // Table item with id 7 is filed as item_id_seq -> 7; a null column is left out, so take()
    // finds nothing for it.
    for (int c = 0; c < PQnfields(result); ++c) {
        if (!PQgetisnull(result, 0, c))
            m_values.insert(table + '_' + QByteArray(PQfname(result, c)) + "_seq",
                            QByteArray(PQgetvalue(result, 0, c)));
    }
}

QByteArray ZylBddPgInsertKeys::take(const QString &text)
{
    static const QRegularExpression currval(
        QStringLiteral("^\\s*SELECT\\s+CURRVAL\\s*\\(\\s*'\"?([A-Za-z0-9_]+)\"?'\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QByteArray value;
    if (!m_values.isEmpty()) {
        const QRegularExpressionMatch match = currval.match(text);
        if (match.hasMatch())
            value = m_values.value(match.captured(1).toUtf8());
    }
    m_values.clear();
    return value;
}

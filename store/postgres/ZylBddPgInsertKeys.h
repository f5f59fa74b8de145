#ifndef ZYLBDDPGINSERTKEYS_H
#define ZYLBDDPGINSERTKEYS_H

#include <QByteArray>
#include <QHash>
#include <QString>

typedef struct pg_result PGresult;

// The keys the mapper's last insert took, for a connection behind a pooler
// in transaction mode. QDjango reads the key of a row it inserted with
// SELECT CURRVAL('<table>_<column>_seq') right after the INSERT: a value of
// the session, which behind the pooler is another server connection's
// (another client's key, or none) unless both run on the same one. There
// the INSERT returns its row, and that CURRVAL is answered with the row's
// value of the column. Only the statement right after the INSERT is
// answered so; any other mapper statement forgets the keys.
class ZylBddPgInsertKeys
{
public:
    // The table of sql when it is an INSERT of one table that returns
    // nothing (then it is sent with RETURNING *); empty otherwise.
    static QByteArray insertedTable(const QByteArray &sql);
    // Keeps the values of the row result returned, by the sequence each
    // column of table would take its values from.
    void remember(const QByteArray &table, const PGresult *result);
    // The value text asks for (as CURRVAL of a sequence) when it is one of
    // the last insert's; empty otherwise. The keys are forgotten either way.
    QByteArray take(const QString &text);
    void forget() { m_values.clear(); }

private:
    QHash<QByteArray, QByteArray> m_values; // sequence -> value
};

#endif

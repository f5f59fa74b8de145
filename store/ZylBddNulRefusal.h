#ifndef ZYLBDDNULREFUSAL_H
#define ZYLBDDNULREFUSAL_H

#include <QString>

// The words for a text refused because it holds a NUL character, naming
// the column it was meant for where the statement says it.
class ZylBddNulRefusal
{
public:
    // PostgreSQL cannot store it; other servers would not give it back whole.
    enum class Server { PostgreSql, Other };

    // The message for the text bound at mark (from 0) of sql.
    static QString message(const QString &sql, int mark, Server server);

private:
    ZylBddNulRefusal() = delete;
};

#endif

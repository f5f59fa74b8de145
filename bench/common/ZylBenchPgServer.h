#ifndef ZYLBENCHPGSERVER_H
#define ZYLBENCHPGSERVER_H

#include <QString>

// The PostgreSQL test server of tools/test-servers.sh, for the benchmarks
// that measure what a server costs.
namespace ZylBenchPgServer {
// Whether the test server's variables are set.
bool configured();
// An emptied database of the given name on the test server, the store on it,
// Default logged in.
bool openEmptied(const QString &database);
}

#endif

/*
 * Obtains three singletons in the order written, before main, then hands the command line to
 * ZylStartup::run and returns its result as the exit code.
 */
#include "ZylCurrentSession.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylMainWindowHolder.h"
#include "ZylStartup.h"

// Process-wide objects that exist before main runs.
static ZylMainWindowHolder *const mainWindowHolder = ZylMainWindowHolder::instance();
static ZylCurrentSession *const currentSession = ZylCurrentSession::instance();
static ZylFinancementCoutCalculSingleton *const costSingleton = ZylFinancementCoutCalculSingleton::instance();

int main(int argc, char *argv[])
{
    return ZylStartup::run(argc, argv);
}

/*
 * Keeps a non-owning pointer to the registered host and hands out that host's engine.
 */
#include "ZylResultsEngineHost.h"

#include "ZylCurrentSession.h"
#include "ZylResultsEngine.h"

namespace {
ZylResultsEngineHost *currentHost = nullptr;
}

ZylResultsEngineHost::~ZylResultsEngineHost()
{
    // Destroying a host that has been replaced leaves its successor registered.
    if (currentHost == this)
        currentHost = nullptr;
}

ZylResultsEngineHost *ZylResultsEngineHost::instance()
{
    return currentHost;
}

void ZylResultsEngineHost::setInstance(ZylResultsEngineHost *host)
{
    currentHost = host;
}

ZylResultsEngine *ZylResultsEngineHost::engine()
{
    if (!currentHost)
        return nullptr;
    if (!currentHost->resultsEngine())
        currentHost->setResultsEngine(new ZylResultsEngine);
    ZylResultsEngine *engine = currentHost->resultsEngine();
    bool isNumber = false;
    const int current = ZylCurrentSession::currentAnalyseId().toInt(&isNumber);
    // An id of -1 is already empty; a current id that is not a number drops the results too.
    if (engine->analyseId() != -1 && (!isNumber || engine->analyseId() != current))
        engine->clear();
    return engine;
}

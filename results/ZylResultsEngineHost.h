#pragma once

class ZylAllocationSpreadSheet;
class ZylResultsEngine;

// What the result pages and chart models need of the window that owns the
// results engine; the window registers itself, so they reach the engine
// without depending on the shell.
class ZylResultsEngineHost
{
public:
    virtual ~ZylResultsEngineHost();

    virtual ZylResultsEngine *resultsEngine() const = 0;
    // The host takes ownership.
    virtual void setResultsEngine(ZylResultsEngine *engine) = 0;
    // The safety-allocation sheet, made hidden on first use and left as it is
    // shown afterwards; null when the host keeps none.
    virtual ZylAllocationSpreadSheet *safetyAllocationSheet() { return nullptr; }

    static ZylResultsEngineHost *instance();
    static void setInstance(ZylResultsEngineHost *host);

    // The host's engine, created empty when it has none. Results computed for
    // another analysis than the open one are dropped first, so they read as
    // empty until the next compute. Null when no host is registered.
    static ZylResultsEngine *engine();
};

/*
 * Registers itself as engine host while it lives; setting an engine deletes the one held before.
 */
#include "ZylBenchEngineHost.h"

#include "ZylResultsEngine.h"

ZylBenchEngineHost::ZylBenchEngineHost()
{
    setInstance(this);
}

ZylBenchEngineHost::~ZylBenchEngineHost()
{
    setInstance(nullptr);
}

ZylResultsEngine *ZylBenchEngineHost::resultsEngine() const
{
    return m_engine.get();
}

void ZylBenchEngineHost::setResultsEngine(ZylResultsEngine *engine)
{
    m_engine.reset(engine);
}

#ifndef ZYLBENCHENGINEHOST_H
#define ZYLBENCHENGINEHOST_H

#include "ZylResultsEngineHost.h"

#include <memory>

// Stands in for the main window as owner of the results engine, registered
// for as long as it lives.
class ZylBenchEngineHost : public ZylResultsEngineHost
{
public:
    ZylBenchEngineHost();
    ~ZylBenchEngineHost() override;
    ZylBenchEngineHost(const ZylBenchEngineHost &) = delete;
    ZylBenchEngineHost &operator=(const ZylBenchEngineHost &) = delete;

    ZylResultsEngine *resultsEngine() const override;
    void setResultsEngine(ZylResultsEngine *engine) override;

private:
    std::unique_ptr<ZylResultsEngine> m_engine;
};

#endif

#pragma once

// Placeholder until the scenarios subsystem is built: there is no check yet,
// so nothing blocks the computation.
class ZylAnalyseConsistencyCheck
{
public:
    static bool check();

private:
    ZylAnalyseConsistencyCheck() = delete;
};

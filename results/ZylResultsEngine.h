#pragma once

// Placeholder until the results computation is built: computes nothing and
// says so, so that no caller announces results that do not exist.
class ZylResultsEngine
{
public:
    ZylResultsEngine() = default;

    bool compute();
};

#ifndef ZYLLARGEPROJECTRECORD_H
#define ZYLLARGEPROJECTRECORD_H

#include <QString>

#include "ZylAnalyseSerialiser.h"

// A large analysis as a project file holds it, for the tests and benchmarks
// that want one: a 100 x 100 map, indexes of 100 dangers and 100 systems,
// the scenarios, the sheets of each kind and the scenario-sheet links of
// each kind asked for. Filled in, it also holds what a worked analysis adds
// to the names: cell styles, header sizes, index names, a scenario's event,
// indexes and ratings, the sheets' programmes.
class ZylLargeProjectRecord
{
public:
    // At most as many links of each kind as scenarios.
    ZylLargeProjectRecord(int scenarios, int sheets, int links);

    void setFilledIn(bool filledIn) { m_filledIn = filledIn; }
    ZylAnalyseSerialiser make(const QString &description) const;

private:
    void addMap(ZylAnalyseSerialiser &r) const;
    void addIndexes(ZylAnalyseSerialiser &r) const;
    void addScenarios(ZylAnalyseSerialiser &r) const;
    void addSheets(ZylAnalyseSerialiser &r) const;
    void addLinks(ZylAnalyseSerialiser &r) const;

    int m_scenarios;
    int m_sheets;
    int m_links;
    bool m_filledIn = false;
};

#endif

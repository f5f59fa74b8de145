#ifndef ZYLANALYSEGATHERER_H
#define ZYLANALYSEGATHERER_H

#include <QHash>
#include <QString>
#include <QVector>

#include "ZylFileValueFit.h"

#include <functional>

class ZylAnalyseSerialiser;

// Reads every row of one analysis into a project-file record. The caller
// holds the transaction; each table is read with one query.
class ZylAnalyseGatherer
{
public:
    ZylAnalyseGatherer(ZylAnalyseSerialiser &record, const std::function<QString()> &newUuid);

    // False also when a value does not fit its field of the file: misfit()
    // names the first one.
    [[nodiscard]] bool gather(int idAnalyse);
    const ZylFileValueFit &misfit() const { return m_fit; }

private:
    bool analyse(int id);
    bool carto(int id);
    bool indexes(int id);
    bool scales(int id);
    bool perteEffort(int id);
    bool scenarios(int id);
    bool gestionsParamSecu(int id);
    bool gestionsReducRisque(int id);
    bool links(int id);

    ZylAnalyseSerialiser &m_record;
    std::function<QString()> m_newUuid;
    // Where each management row, by its database id, sits in its vector.
    QHash<qint64, int> m_secuAt;
    QHash<qint64, int> m_risqueAt;
    // The database id of each scenario of the record, in its order.
    QVector<qint64> m_scenarioIds;
    ZylFileValueFit m_fit;
};

#endif

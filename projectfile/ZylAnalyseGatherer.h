#ifndef ZYLANALYSEGATHERER_H
#define ZYLANALYSEGATHERER_H

#include <QHash>
#include <QString>

#include <functional>

class ZylAnalyseSerialiser;

// Reads every row of one analysis into a project-file record. The caller
// holds the transaction; each table is read with one query.
class ZylAnalyseGatherer
{
public:
    ZylAnalyseGatherer(ZylAnalyseSerialiser &record, const std::function<QString()> &newUuid);

    [[nodiscard]] bool gather(int idAnalyse);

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
};

#endif

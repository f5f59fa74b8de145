#ifndef ZYLANALYSEIMPORTER_H
#define ZYLANALYSEIMPORTER_H

#include <QHash>
#include <QString>

class ZylAnalyseSerialiser;

// Writes a project-file record as a new analysis. The caller holds the
// transaction. Links are resolved through the rows this import created,
// never through the rest of the database.
class ZylAnalyseImporter
{
public:
    explicit ZylAnalyseImporter(const ZylAnalyseSerialiser &record);

    [[nodiscard]] bool import();
    qint64 newAnalyseId() const { return m_analyse; }

    // The record's map, as the store will give it back (one line per row
    // number, as wide as its first line), is within the largest map shown.
    static bool mapFits(const ZylAnalyseSerialiser &record);

private:
    bool analyse();
    bool rights();
    bool indexes();
    bool carto();
    void mapExtent(int *rows, int *columns) const;
    bool scales();
    bool perteEffort();
    bool scenarios();
    bool gestions();
    bool fiches();
    bool links();
    bool importance();

    const ZylAnalyseSerialiser &m_record;
    qint64 m_analyse = -1;
    QHash<QString, qint64> m_dangers;
    QHash<QString, qint64> m_systemes;
    QHash<QString, qint64> m_scenarios;
    QHash<qint16, qint64> m_gestionsSecuBySource;
    QHash<qint16, qint64> m_gestionsRisqueBySource;
    QHash<QString, qint64> m_gestionsSecu;
    QHash<QString, qint64> m_gestionsRisque;
};

#endif

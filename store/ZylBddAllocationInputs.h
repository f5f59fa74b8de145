#ifndef ZYLBDDALLOCATIONINPUTS_H
#define ZYLBDDALLOCATIONINPUTS_H

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

// A system of the safety allocation: its index row, code and weight.
struct ZylAllocationSysteme
{
    int id = -1;
    QString code;
    int weight = 0;
};

// What the safety-allocation sheet keeps of an analysis: the complexity
// percentage, N+ and p0 per gravity class (index class - 1) and the systems
// in position order with their weights.
struct ZylAllocationInputs
{
    int complexite = 0;
    int nplus[5] = {0, 0, 0, 0, 0};
    double p0[5] = {0, 0, 0, 0, 0};
    QVector<ZylAllocationSysteme> systemes;
};

// The scenarios of an analysis counted per gravity class (index class - 1):
// in all, and per system code as stored. A class outside 1 to 5 counts nowhere.
struct ZylAllocationScenarioCounts
{
    QHash<QString, std::array<int, 5>> perSysteme;
    int perClass[5] = {0, 0, 0, 0, 0};

    void add(const QString &systeme, int gravite);
};

// Reads and writes the allocation inputs of one analysis, and reads the two
// scenario columns the allocation counts.
class ZylBddAllocationInputs
{
public:
    // False, with inputs untouched, when the analysis does not exist or a read fails.
    [[nodiscard]] static bool read(int idAnalyse, ZylAllocationInputs &inputs);
    // The same, holding the system rows with their revisions for saveChanges().
    [[nodiscard]] static bool read(int idAnalyse, ZylAllocationInputs &inputs, ZylBddRevisedRows &held);
    // The system rows as held for this sheet: their code and weight.
    static ZylBddRevisedRows heldSystemes();
    // The systems only (position order), to see whether the list changed.
    [[nodiscard]] static bool readSystemes(int idAnalyse, QVector<ZylAllocationSysteme> &systemes);
    // The scenarios of the analysis counted by system code and initial gravity,
    // in one pass over the two columns. False, with counts empty, when the read fails.
    [[nodiscard]] static bool readScenarios(int idAnalyse, ZylAllocationScenarioCounts &counts);
    // One transaction: the analysis row and the weights of the given system
    // rows, each update filtered by the analysis. False, with nothing
    // written, when the analysis is gone or a statement fails.
    [[nodiscard]] static bool save(int idAnalyse, const ZylAllocationInputs &inputs);
    // What differs from before (what the caller read or last wrote): the
    // values of the analysis row that changed, the weight of each system
    // whose weight changed; no statement is sent when nothing changed. A
    // value of the analysis row that another session changed too, or the
    // weight of a system another session changed or deleted (its row's
    // revision in `held`), is not written over, and nothing is
    // (OthersChanged), unless keepMine. "Keep mine" does not make a deleted
    // system again. After a write, `held` holds the rows as stored.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveChanges(int idAnalyse, const ZylAllocationInputs &before,
                                                                const ZylAllocationInputs &inputs,
                                                                ZylBddRevisedRows &held, bool keepMine);

private:
    ZylBddAllocationInputs() = delete;
    [[nodiscard]] static bool write(int idAnalyse, const ZylAllocationInputs *analyseRow,
                                    const QVector<ZylAllocationSysteme> &weights);
    static QVariantList analyseValues(const ZylAllocationInputs &inputs);
    [[nodiscard]] static bool analyseChangedElsewhere(int idAnalyse, const QVector<int> &columns,
                                                      const QVariantList &before, const QVariantList &mine,
                                                      bool *changed);
    [[nodiscard]] static bool writeAnalyseColumns(int idAnalyse, const QVector<int> &columns,
                                                  const QVariantList &values);
};

#endif

#ifndef ZYLBDDALLOCATIONINPUTS_H
#define ZYLBDDALLOCATIONINPUTS_H

#include <QString>
#include <QVector>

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

// Reads and writes the allocation inputs of one analysis, and reads the two
// scenario columns the allocation counts.
class ZylBddAllocationInputs
{
public:
    // False, with inputs untouched, when the analysis does not exist or a read fails.
    [[nodiscard]] static bool read(int idAnalyse, ZylAllocationInputs &inputs);
    // The systems only (position order), to see whether the list changed.
    [[nodiscard]] static bool readSystemes(int idAnalyse, QVector<ZylAllocationSysteme> &systemes);
    // The system code and initial gravity of every scenario of the analysis.
    [[nodiscard]] static bool readScenarios(int idAnalyse, QVector<QString> &systemes, QVector<int> &gravites);
    // One transaction: the analysis row and the weights of the given system
    // rows, each update filtered by the analysis. False, with nothing
    // written, when the analysis is gone or a statement fails.
    [[nodiscard]] static bool save(int idAnalyse, const ZylAllocationInputs &inputs);

private:
    ZylBddAllocationInputs() = delete;
};

#endif

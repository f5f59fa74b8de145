#ifndef ZYLBDDFICHESMANAGER_H
#define ZYLBDDFICHESMANAGER_H

#include "ZylCell.h"

#include <QObject>

// Management entries of the risk-reduction and safety-parameter sheets.
// Risk-reduction grid: id, name, cover, coverProg, coverReal, master,
// masterProg, masterReal, real, realProg, realReal, remarques.
// Safety-parameter grid: id, name, cover, coverProg, coverReal, master,
// masterProg, masterReal, remarques.
class ZylBddFichesManager : public QObject
{
    Q_OBJECT
public:
    static ZylGrid getGestionFichesReducRisque(int idAnalyse);
    static ZylGrid getGestionFichesParamSecu(int idAnalyse);
    static ZylGrid getGestionFichesReducRisque();
    static ZylGrid getGestionFichesParamSecu();

    // Updates the entry of the current analysis named by cell 0, or inserts
    // a new entry with its sheet and writes its id into cell 0, so saving
    // the same row again updates it. An id of another analysis is refused.
    [[nodiscard]] static bool saveGestionFicheReducRisque(ZylGridRow &row, int position);
    [[nodiscard]] static bool saveGestionFicheParamSecu(ZylGridRow &row, int position);

    // Writes the weight of one entry of the current analysis, in one
    // transaction with a stamp of the analysis; false for an entry of another
    // analysis, a weight a project file cannot keep or a failed write.
    [[nodiscard]] static bool setPoidsReducRisque(int id, double poids);
    [[nodiscard]] static bool setPoidsParamSecu(int id, double poids);

    // A project file keeps the whole part of a weight in 16 bits: weights
    // stay strictly between -PoidsLimit and PoidsLimit.
    static constexpr double PoidsLimit = 32768.0;

private:
    ZylBddFichesManager() = delete;
    struct Kind;
    static const Kind &reducRisque();
    static const Kind &paramSecu();
    static ZylGrid load(const Kind &kind, int idAnalyse);
    [[nodiscard]] static bool save(const Kind &kind, ZylGridRow &row, int position);
    static int insertEntry(const Kind &kind, int idAnalyse);
    [[nodiscard]] static bool setPoids(const Kind &kind, int id, double poids);
};

#endif

#ifndef ZYLBDDFICHESMANAGER_H
#define ZYLBDDFICHESMANAGER_H

#include "ZylBddRevisedSave.h"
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
    // Each write raises the entry's revision.
    [[nodiscard]] static bool setPoidsReducRisque(int id, double poids);
    [[nodiscard]] static bool setPoidsParamSecu(int id, double poids);

    // A weight as a page read it: the value as stored and the entry's revision.
    struct PoidsRead
    {
        double poids = 1.0;
        qint64 revision = 0;
    };
    using PoidsOutcome = ZylBddRevisedSave::Outcome;
    // The same, against the weight the page read: OthersChanged, nothing
    // written, when another session changed that weight since (the entry's
    // revision moved and so did its weight: a change of its other fields is
    // no question); keepMine writes over it. `gone`, when given, tells a
    // failure on an entry no longer stored (another session deleted it).
    [[nodiscard]] static PoidsOutcome setPoidsReducRisque(int id, double poids, const PoidsRead &read, bool keepMine,
                                                          bool *gone = nullptr);
    [[nodiscard]] static PoidsOutcome setPoidsParamSecu(int id, double poids, const PoidsRead &read, bool keepMine,
                                                        bool *gone = nullptr);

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
    [[nodiscard]] static PoidsOutcome setPoids(const Kind &kind, int id, double poids, const PoidsRead *read,
                                               bool *gone = nullptr);
};

#endif

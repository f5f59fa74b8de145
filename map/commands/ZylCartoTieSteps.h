#pragma once

#include "ZylBddCartoMerge.h"

#include <QHash>
#include <QRect>
#include <QVector>

// The scenario ties that cuts and clears of map cells, and their undos,
// change on the page: nothing reaches the store before the page's save,
// which carries the steps out in its transaction, in their order, on the
// cells' lines as they are then. A cell is known by its lines' ids, so that
// lines inserted or deleted later take it along.
class ZylCartoTieSteps
{
public:
    // ids: the page's line ids, kept in step with the grid's lines.
    ZylCartoTieSteps(const QVector<qint64> *rows, const QVector<qint64> *columns);

    // A step to save; its token names it afterwards.
    int untie(const QRect &area);
    int retie(const QVector<ZylCartoLineTie> &ties);
    bool isPending(int token) const;
    // A step not saved yet, undone; a retie's ties are handed over again
    // by takeUntied(token).
    void drop(int token);
    // The ties a saved untie step undid, handed over once.
    QVector<ZylCartoLineTie> takeUntied(int token);

    bool isEmpty() const { return m_pending.isEmpty(); }
    // The pending steps with their cells at the page's places now.
    QVector<ZylBddCartoMerge::CellStep> steps() const;
    // Stored counts at the page's places (of the area when valid), made
    // what the pending steps leave.
    void adjust(ZylBddCartoTies::Counts *counts, const QRect &area) const;
    // After a save that wrote the steps, with what each undid. The same
    // save's line deletions undid the ties of the steps' cells on deleted
    // lines: those are taken from withLines and count as the steps', which
    // came first, so that a line brought back leaves them untied.
    void written(const QVector<QVector<ZylCartoLineTie>> &untied, QVector<ZylCartoLineTie> *withLines);
    // After a save gave the page's lines the ids now stored: a line brought
    // back by an undo is stored anew, and what the steps undid on it follows
    // its new id. rows and columns: the page's ids before.
    void renameLines(const QVector<qint64> &rows, const QVector<qint64> &columns);
    // The page's lines by their ids before and after a save: the ones
    // stored anew, or given their first size record (a line known by its
    // place has a negative id), by their old id.
    static QHash<qint64, qint64> renamed(const QVector<qint64> &before, const QVector<qint64> &now);
    // Ties the saves undid with their lines, waiting for an undo to bring
    // the lines back, after a save: before, the page's ids before it; now,
    // those it holds since. A line brought back has its new id; a tie whose
    // lines are both back went back at that save (unless its scenario was
    // tied elsewhere since) and waits no more.
    static void followWrittenLines(QVector<ZylCartoLineTie> *ties, const QVector<qint64> &rowsBefore,
                                   const QVector<qint64> &rowsNow, const QVector<qint64> &columnsBefore,
                                   const QVector<qint64> &columnsNow);
    void clear();

private:
    struct Step
    {
        int token;
        QVector<QPair<qint64, qint64>> cells; // (row id, column id)
        QVector<ZylCartoLineTie> retie;
    };
    int add(Step step);
    QVector<ZylBddCartoMerge::CellStep> steps(const QHash<qint64, int> &rowAt,
                                              const QHash<qint64, int> &columnAt) const;
    static QVector<ZylCartoLineTie> takeTiesOf(const Step &step, QVector<ZylCartoLineTie> *ties);
    static QHash<qint64, int> places(const QVector<qint64> &ids);
    static void rename(QVector<ZylCartoLineTie> *ties, const QHash<qint64, qint64> &rows,
                       const QHash<qint64, qint64> &columns);

    const QVector<qint64> *m_rows;
    const QVector<qint64> *m_columns;
    QVector<Step> m_pending;
    QHash<int, QVector<ZylCartoLineTie>> m_untied;
    int m_next = 1;
};

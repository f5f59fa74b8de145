#ifndef ZYLANALYSESHAPE_H
#define ZYLANALYSESHAPE_H

#include <QList>
#include <QString>
#include <QStringList>

// The rows each table holds for one analysis, as "table=count ..." in table
// order: an analysis written whole has the shape of its pattern, one that
// lost any row of a write has another. A row belongs to an analysis through
// its analysis column or the sheet-management row it hangs off; with
// WithLinkedRows also through its scenario or index row (the links between
// scenarios and sheets, the losses and efforts of an index).
class ZylAnalyseShape
{
public:
    enum Reach { OwnRows, WithLinkedRows };

    explicit ZylAnalyseShape(Reach reach = OwnRows);

    QString of(int analyseId) const;
    // Every analysis in the store, in id order.
    static QList<int> analyseIds();

private:
    // The condition that picks a table's rows of the analysis; empty when none belongs to one.
    QString rowsOf(const QString &table, const QString &analyseId) const;
    static QStringList columnsOf(const QString &table);

    Reach m_reach;
};

#endif

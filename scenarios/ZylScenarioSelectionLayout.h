#pragma once

#include "ZylDiagramItems.h"
#include "ZylDiagramSelection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class QGraphicsScene;
class ZylCustomGraphicView;

// The highlighted part of a scenario diagram drawn again, more compact: the
// selected groups, situations, feared events and consequence codes with the
// links between them only. Pies still weigh every row of their node.
class ZylScenarioSelectionLayout
{
public:
    ZylScenarioSelectionLayout(ZylTextTable table, ZylDiagramSelection selection, ZylCustomGraphicView *view);

    void buildScenarioGroups();
    void buildSituationNodes();
    void buildEventTitles();
    void buildConsequenceNodes();
    void linkGroupsToSituations();
    void linkSituationsToEvents();
    void buildEventNodes();
    void buildAll();

    int diagramHeight() const { return m_height; }
    const QList<int> &groupCentres() const { return m_groupCentres; }
    // The groups as drawn: texts that are no scenario number of the table left out.
    const QList<QStringList> &groups() const { return m_groups; }

    // Shortens a wrapped text item until it is at most maxHeight high, ending
    // it with "..." when anything was cut.
    static void shorten(QGraphicsTextItem *item, double maxHeight);

private:
    QGraphicsScene *scene() const;
    int offsetOf(int columnHeight) const;
    const QStringList &list(const char *key) const;

    ZylTextTable m_table;
    ZylDiagramSelection m_selection;
    ZylCustomGraphicView *m_view = nullptr;
    QList<int> m_groupCentres;
    int m_consequenceHeight = 0;
    int m_situationHeight = 0;
    int m_eventHeight = 0;
    int m_height = 0;
    int m_spacing = 30;
    double m_halfWidth = 300.0;
    double m_radius = 0;
    double m_step = 0;

    int m_rows = 0;
    QList<QStringList> m_groups;
    // Rows per situation, event and code text, grouped once.
    QHash<QString, QVector<int>> m_situationRows;
    QHash<QString, QVector<int>> m_eventRows;
    QHash<QString, QVector<int>> m_codeRows;
};

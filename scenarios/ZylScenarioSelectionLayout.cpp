/*
 * Draws four columns from left to right into the view's scene: scenario groups, situation
 * hexagons, event pies and consequence pies, joined by links. The constructor indexes the table's
 * rows by situation, event and code, so the build methods look rows up instead of scanning the
 * table. buildScenarioGroups fixes m_height, and the other columns then centre themselves in it
 * through offsetOf, so it must run first, as it does in buildAll. Nodes and links compute their
 * positions separately from the same pitch and offsets: a change to one has to be made to the
 * other.
 */
#include "ZylScenarioSelectionLayout.h"

#include "ZylCustomGraphicView.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace ZylDiagramItems;

namespace {

// Walking backwards lets the first occurrence win, because each insert replaces the index stored
// before: for A, B, A the result is A at 0 and B at 1.
QHash<QString, int> positions(const QStringList &texts)
{
    QHash<QString, int> at;
    for (int i = texts.size() - 1; i >= 0; --i)
        at.insert(texts.at(i), i);
    return at;
}

} // namespace

ZylScenarioSelectionLayout::ZylScenarioSelectionLayout(ZylTextTable table, ZylDiagramSelection selection,
                                                       ZylCustomGraphicView *view)
    : m_table(std::move(table))
    , m_selection(std::move(selection))
    , m_view(view)
{
    m_spacing = 30;
    m_halfWidth = 300.0;
    // The hexagons have sides of 300, so the distance from the centre to a flat edge is 300 *
    // sqrt(3) / 2, about 259.8. The same length serves as the pies' radius and sets the column
    // step, about 1039.
    m_radius = 300 * std::sqrt(3.0) * 0.5;
    m_step = 4 * m_radius;
    // The 30 must stay equal to m_spacing, which the build methods use for the same pitch: about
    // 549.6, so three nodes give a column height of 1648.
    const double pitch = 2 * m_radius + 30;
    // operator[] also adds an empty list for a key the selection lacks, and list() depends on
    // that: it reads the entry it finds without checking that there is one.
    m_consequenceHeight = int(pitch * m_selection.lists[QStringLiteral("cs")].size());
    m_situationHeight = int(pitch * m_selection.lists[QStringLiteral("sd")].size());
    m_eventHeight = int(pitch * m_selection.lists[QStringLiteral("er")].size());

    m_rows = rowCount(m_table);
    for (int j = 0; j < m_rows; ++j) {
        m_situationRows[QString::fromStdString(m_table[SituationElement][size_t(j)])].append(j);
        m_eventRows[QString::fromStdString(m_table[EventElement][size_t(j)])].append(j);
        m_codeRows[QString::fromStdString(codeOf(m_table[ConsequenceElement][size_t(j)]))].append(j);
    }

    // A group text must be the number of a row of the table; any other is left out.
    for (const QStringList &group : qAsConst(m_selection.groups)) {
        QStringList kept;
        for (const QString &text : group) {
            bool ok = false;
            // Texts count from 1 while rows count from 0: with 12 rows, "12" is kept, and "0",
            // "13" or "abc" are dropped.
            const int number = text.toInt(&ok, 10);
            if (ok && number >= 1 && number <= m_rows)
                kept << text;
        }
        if (!kept.isEmpty())
            m_groups << kept;
    }
}

QGraphicsScene *ZylScenarioSelectionLayout::scene() const
{
    return m_view->scene();
}

// Shift that centres a column in the diagram: with m_height 1648 and a column of 549 it is 549,
// and the tallest column gets 0. Until buildScenarioGroups has set m_height the answer is 0.
int ZylScenarioSelectionLayout::offsetOf(int columnHeight) const
{
    return m_height > columnHeight ? (m_height - columnHeight) / 2 : 0;
}

const QStringList &ZylScenarioSelectionLayout::list(const char *key) const
{
    return m_selection.lists.find(QString::fromLatin1(key)).value();
}

void ZylScenarioSelectionLayout::buildAll()
{
    buildScenarioGroups();
    buildSituationNodes();
    buildEventTitles();
    buildConsequenceNodes();
    linkGroupsToSituations();
    linkSituationsToEvents();
    buildEventNodes();
}

void ZylScenarioSelectionLayout::shorten(QGraphicsTextItem *item, double maxHeight)
{
    QString text = item->toPlainText();
    bool cut = false;
    while (item->boundingRect().height() > maxHeight && !text.isEmpty()) {
        // Three characters go per pass, and three more make room for the dots: a text of 20 that
        // fits at 14 ends as 11 characters plus "...". An empty text ends the loop even if the
        // item is still too high.
        text.chop(3);
        item->setPlainText(text);
        cut = true;
    }
    if (cut) {
        text.chop(3);
        item->setPlainText(text + QStringLiteral("..."));
    }
}

void ZylScenarioSelectionLayout::buildScenarioGroups()
{
    const double R = m_radius;
    const QBrush brush(QColor(QStringLiteral("#3C3C3C")), Qt::SolidPattern);
    const QFont font = boldFont("Calibri", 40);
    QList<QGraphicsItem *> built;
    int y = 0;
    for (const QStringList &group : qAsConst(m_groups)) {
        const int n = group.size();
        built << scene()->addRect(QRectF(0, y, R, 70.0 * n), Qt::NoPen, brush);
        // The centres are kept for the links. Groups of 2 and 1 texts take 0 to 140 and 170 to
        // 240, with centres 70 and 205.
        m_groupCentres.append(y + 35 * n);
        for (int k = 0; k < n; ++k) {
            QGraphicsTextItem *text = addText(scene(), group.at(k), font, Qt::white);
            const QRectF box = text->boundingRect();
            text->setPos(R / 2 - box.width() / 2, y + 35 + 70 * k - box.height() / 2);
            built << text;
        }
        if (n > 0)
            y += m_spacing + 70 * n;
    }
    m_height = std::max({m_situationHeight, m_consequenceHeight, m_eventHeight, y});
    // Centring comes after drawing because the height of the group column is known only once its
    // groups are placed. The stored centres move with the items, or the links would start beside
    // their groups.
    if (m_height > y) {
        const int d = (m_height - y) / 2;
        for (QGraphicsItem *item : qAsConst(built))
            item->moveBy(0, d);
        for (int &centre : m_groupCentres)
            centre += d;
    }
}

void ZylScenarioSelectionLayout::buildSituationNodes()
{
    const double R = m_radius;
    const double pitch = 2 * R + m_spacing;
    const int offset = offsetOf(m_situationHeight);
    const int xS = int(m_step + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("SD"), boldFont("Arial", 70), Qt::black);
    header->setPos(xS - header->boundingRect().width() / 2, offset - 450);

    const QFont font = boldFont("Calibri", 40);
    const QStringList &situations = list("sd");
    for (int i = 0; i < situations.size(); ++i) {
        const double yc = offset + i * pitch;
        // The tooltip keeps the full text, which shorten may cut inside the hexagon.
        addHexagon(scene(), xS, yc, R)->setToolTip(situations.at(i));
        QGraphicsTextItem *text = addText(scene(), situations.at(i), font, Qt::white, m_halfWidth);
        shorten(text, 2 * R);
        const QRectF box = text->boundingRect();
        text->setPos(xS - box.width() / 2, yc - box.height() / 2);
    }
}

void ZylScenarioSelectionLayout::buildEventTitles()
{
    const double R = m_radius;
    const double pitch = 2 * R + m_spacing;
    const int offset = offsetOf(m_eventHeight);
    const int xE = int(2 * m_step + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("ER"), boldFont("Arial", 70), Qt::black);
    header->setPos(xE + R - header->boundingRect().width() / 2, offset - 450);

    const QFont font = boldFont("Calibri", 40);
    const QStringList &events = list("er");
    for (int i = 0; i < events.size(); ++i) {
        QGraphicsTextItem *text = addText(scene(), events.at(i), font, Qt::black, R);
        // The event's pie is added later; the higher z value keeps the title above items left at
        // the default.
        text->setZValue(10);
        shorten(text, 2 * R);
        const QRectF box = text->boundingRect();
        text->setPos(xE + R - box.width() / 2, offset + i * pitch - box.height() / 2);
    }
}

void ZylScenarioSelectionLayout::buildConsequenceNodes()
{
    const double R = m_radius;
    const double pitch = 2 * R + m_spacing;
    const int offset = offsetOf(m_consequenceHeight);
    const int xC = int(3 * m_step + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("Conseq"), boldFont("Arial", 70), Qt::black);
    header->setPos(xC + R - header->boundingRect().width() / 2, offset - 450);

    const QFont font = boldFont("Calibri", 50);
    const QStringList &codes = list("cs");
    for (int i = 0; i < codes.size(); ++i) {
        const double top = offset + i * pitch - R;
        QGraphicsTextItem *text = addText(scene(), codes.at(i), font, Qt::black);
        text->setZValue(10);
        const QRectF box = text->boundingRect();
        text->setPos(xC + R - box.width() / 2, top + R - box.height() / 2);

        // Every row of the code counts, selected or not.
        ClassCounts counts;
        for (int j : m_codeRows.value(codes.at(i)))
            counts.add(m_table[ClassElement][size_t(j)]);
        addPie(scene(), counts, codes.at(i), xC, top);
    }
}

void ZylScenarioSelectionLayout::linkGroupsToSituations()
{
    const double R = m_radius;
    const double F = m_step;
    const double pitch = 2 * R + m_spacing;
    const int offset = offsetOf(m_situationHeight);
    const QHash<QString, int> situationAt = positions(list("sd"));
    for (int g = 0; g < m_groups.size(); ++g) {
        for (const QString &text : m_groups.at(g)) {
            // The constructor kept only numbers from 1 to m_rows, so this index needs no further
            // check.
            const int row = text.toInt() - 1;
            const int k = situationAt.value(QString::fromStdString(m_table[SituationElement][size_t(row)]), -1);
            if (k >= 0)
                addLink(scene(), QPointF(R - 2, m_groupCentres.at(g)), QPointF(F + R - 300 + 2, offset + k * pitch));
        }
    }
}

void ZylScenarioSelectionLayout::linkSituationsToEvents()
{
    const double R = m_radius;
    const double F = m_step;
    const double pitch = 2 * R + m_spacing;
    const int situationOffset = offsetOf(m_situationHeight);
    const int eventOffset = offsetOf(m_eventHeight);
    const QStringList &situations = list("sd");
    const QHash<QString, int> eventAt = positions(list("er"));
    for (int i = 0; i < situations.size(); ++i) {
        // All rows of the situation are followed, whether or not their scenario is in a selected
        // group. Rows that share the same pair draw their links on top of each other.
        for (int j : m_situationRows.value(situations.at(i))) {
            const int k = eventAt.value(QString::fromStdString(m_table[EventElement][size_t(j)]), -1);
            // Link ends lie 2 units inside the outlines: 300 is the hexagon's half width, and 2 *
            // F + R is the pie's left edge.
            if (k >= 0)
                addLink(scene(), QPointF(F + R + 300 - 2, situationOffset + i * pitch),
                        QPointF(2 * F + R + 2, eventOffset + k * pitch));
        }
    }
}

void ZylScenarioSelectionLayout::buildEventNodes()
{
    const double R = m_radius;
    const double F = m_step;
    const double pitch = 2 * R + m_spacing;
    const int eventOffset = offsetOf(m_eventHeight);
    const int consequenceOffset = offsetOf(m_consequenceHeight);
    const QStringList &events = list("er");
    const QHash<QString, int> codeAt = positions(list("cs"));
    for (int i = 0; i < events.size(); ++i) {
        ClassCounts counts;
        for (int j : m_eventRows.value(events.at(i))) {
            // The class is counted before the test on the code, so the pie also weighs rows whose
            // consequence is not drawn.
            counts.add(m_table[ClassElement][size_t(j)]);
            const int k = codeAt.value(QString::fromStdString(codeOf(m_table[ConsequenceElement][size_t(j)])), -1);
            if (k >= 0)
                addLink(scene(), QPointF(2 * F + 3 * R - 2, eventOffset + i * pitch),
                        QPointF(3 * F + R + 2, consequenceOffset + k * pitch));
        }
        addPie(scene(), counts, events.at(i), 2 * F + R, eventOffset + i * pitch - R);
    }
}

#include "ZylScenarioDiagramLayout.h"

#include "ZylCustomGraphicView.h"
#include "ZylDiagramConstants.h"
#include "ZylPieChart.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>

using namespace ZylDiagramItems;

namespace {

const double R = zylDiagramRadius;
const double G = zylDiagramColumnStep;
const double kPitch = 2 * zylDiagramRadius + 50;

// The distinct texts of the first `rows` entries, in the order of their bytes
// (unsigned, a proper prefix first: the order of std::string).
std::vector<std::string> sortedDistinct(const std::vector<std::string> &texts, int rows, bool codes)
{
    std::vector<std::string> out;
    out.reserve(size_t(rows));
    for (int j = 0; j < rows; ++j)
        out.push_back(codes ? codeOf(texts[size_t(j)]) : texts[size_t(j)]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int indexIn(const std::vector<std::string> &sorted, const std::string &text)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), text);
    return it != sorted.end() && *it == text ? int(it - sorted.begin()) : -1;
}

QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

ZylScenarioDiagramLayout::ZylScenarioDiagramLayout(ZylTextTable table, ZylCustomGraphicView *view)
    : m_table(std::move(table))
    , m_view(view)
{
    m_rows = rowCount(m_table);
    if (m_rows > 0) {
        m_situations = sortedDistinct(m_table[SituationElement], m_rows, false);
        m_events = sortedDistinct(m_table[EventElement], m_rows, false);
        m_codes = sortedDistinct(m_table[ConsequenceElement], m_rows, true);
    }
    m_consequenceHeight = int(double(m_codes.size()) * kPitch);
    m_situationHeight = int(double(m_situations.size()) * kPitch);
    m_eventHeight = int(double(m_events.size()) * kPitch);
    m_spacing = 50;

    // Each row's place in the three lists, found once: every later pass
    // groups rows through these instead of comparing texts again.
    m_rowSituation.resize(m_rows);
    m_rowEvent.resize(m_rows);
    m_rowCode.resize(m_rows);
    m_eventRows.resize(int(m_events.size()));
    m_codeRows.resize(int(m_codes.size()));
    for (int j = 0; j < m_rows; ++j) {
        m_rowSituation[j] = indexIn(m_situations, m_table[SituationElement][size_t(j)]);
        m_rowEvent[j] = indexIn(m_events, m_table[EventElement][size_t(j)]);
        m_rowCode[j] = indexIn(m_codes, codeOf(m_table[ConsequenceElement][size_t(j)]));
        m_eventRows[m_rowEvent[j]].append(j);
        m_codeRows[m_rowCode[j]].append(j);
    }

    const int situations = int(m_situations.size());
    m_firstSituation = situations;
    m_firstConsequence = 2 * situations;
    m_firstEvent = 2 * situations + int(m_codes.size());
    m_nodeInfo.resize(m_firstEvent + int(m_events.size()));
}

QGraphicsScene *ZylScenarioDiagramLayout::scene() const
{
    return m_view->scene();
}

int ZylScenarioDiagramLayout::offsetOf(int columnHeight) const
{
    return m_height > columnHeight ? (m_height - columnHeight) / 2 : 0;
}

int ZylScenarioDiagramLayout::addNode(QGraphicsItem *item, int column)
{
    const int index = m_nodes.size();
    m_nodes.append(item);
    m_nodeInfo[index].column = column;
    return index;
}

void ZylScenarioDiagramLayout::addLink(int left, int right, const QPointF &from, const QPointF &to)
{
    const int index = m_links.size();
    m_links.append(Link{ZylDiagramItems::addLink(scene(), from, to), left, right});
    m_nodeInfo[left].out.append(index);
    m_nodeInfo[right].in.append(index);
}

void ZylScenarioDiagramLayout::buildAll()
{
    buildScenarioGroups();
    buildSituationNodes();
    buildEventTitles();
    buildConsequenceNodes();
    linkGroupsToSituations();
    linkSituationsToEvents();
    buildEventNodes();
}

void ZylScenarioDiagramLayout::buildScenarioGroups()
{
    QVector<QList<int>> rowsOf(int(m_situations.size()));
    for (int j = 0; j < m_rows; ++j)
        rowsOf[m_rowSituation[j]].append(j + 1);

    const QBrush brush(QColor(QStringLiteral("#3C3C3C")), Qt::SolidPattern);
    const QFont font = boldFont("Arial", 30);
    int y = 0;
    for (int s = 0; s < int(m_situations.size()); ++s) {
        const QList<int> &numbers = rowsOf.at(s);
        m_groupRows.append(numbers);
        const int n = numbers.size();
        const int node = addNode(scene()->addRect(QRectF(0, y, R, 50.0 * n), Qt::NoPen, brush), 0);
        m_groupCentres.append(y + 25 * n);
        for (int k = 0; k < n; ++k) {
            // Each scenario number sits in its own 50-unit band.
            QGraphicsTextItem *text = addText(scene(), QString::number(numbers.at(k)), font, Qt::white);
            const QRectF box = text->boundingRect();
            text->setPos(R / 2 - box.width() / 2, y + 25 + 50 * k - box.height() / 2);
            m_labels.append(text);
            m_nodeInfo[node].texts.append(text);
        }
        if (n > 0)
            y += m_spacing + 50 * n;
    }

    m_height = std::max({m_situationHeight, m_consequenceHeight, m_eventHeight, y});
    if (m_height > y) {
        // Only the groups are in the scene yet: centre them on the tallest column.
        const int d = (m_height - y) / 2;
        for (QGraphicsItem *item : qAsConst(m_nodes))
            item->moveBy(0, d);
        for (QGraphicsItem *item : qAsConst(m_labels))
            item->moveBy(0, d);
        for (int &centre : m_groupCentres)
            centre += d;
    }
    m_extents.append(qMakePair(0.0f, float(R)));
}

void ZylScenarioDiagramLayout::buildSituationNodes()
{
    const int offset = offsetOf(m_situationHeight);
    const int xS = int(G + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("SD"), boldFont("Arial", 100), Qt::black);
    header->setPos(xS - header->boundingRect().width() / 2, offset - 2 * R - header->boundingRect().height() / 2);
    m_headers.append(header);

    const QFont font = boldFont("Arial", 16);
    for (int i = 0; i < int(m_situations.size()); ++i) {
        const double yc = offset + i * kPitch;
        const QString situation = qText(m_situations[size_t(i)]);
        QGraphicsPolygonItem *hexagon = addHexagon(scene(), xS, yc, R);
        hexagon->setToolTip(situation);
        const int node = addNode(hexagon, 1);

        QGraphicsTextItem *text = addText(scene(), situation, font, Qt::white, 300);
        const QRectF box = text->boundingRect();
        text->setPos(xS - box.width() / 2, yc - box.height() / 2);
        m_labels.append(text);
        m_nodeInfo[node].texts.append(text);
    }
    m_extents.append(qMakePair(float(xS - 300), float(xS + 2 * R)));
}

void ZylScenarioDiagramLayout::buildEventTitles()
{
    const int offset = offsetOf(m_eventHeight);
    const int xE = int(2 * G + R);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("ER"), boldFont("Arial", 100), Qt::black);
    header->setPos(xE + 2 * R - header->boundingRect().width() / 2,
                   offset - 2 * R - header->boundingRect().height() / 2);
    m_headers.append(header);

    const QFont font = boldFont("Arial", 16);
    for (int i = 0; i < int(m_events.size()); ++i) {
        QGraphicsTextItem *text = addText(scene(), qText(m_events[size_t(i)]), font, Qt::black, R);
        text->setZValue(10);
        const QRectF box = text->boundingRect();
        text->setPos(xE + 2 * R - box.width() / 2, offset + i * kPitch - box.height() / 2);
        m_labels.append(text);
        // The event's pie comes last; its node already has its place.
        m_nodeInfo[m_firstEvent + i].texts.append(text);
    }
    m_extents.append(qMakePair(float(xE), float(xE + 2 * R)));
}

void ZylScenarioDiagramLayout::buildConsequenceNodes()
{
    const int offset = offsetOf(m_consequenceHeight);
    const int xC = int(3 * G + R);
    const QFont font = boldFont("Arial", 100);
    QGraphicsTextItem *header = addText(scene(), QStringLiteral("Conseq"), font, Qt::black);
    header->setPos(xC + R - header->boundingRect().width() / 2, offset - 2 * R - header->boundingRect().height() / 2);
    m_headers.append(header);

    for (int i = 0; i < int(m_codes.size()); ++i) {
        const double top = offset + i * kPitch - R;
        const QString code = qText(m_codes[size_t(i)]);
        QGraphicsTextItem *text = addText(scene(), code, font, Qt::black);
        text->setZValue(10);
        const QRectF box = text->boundingRect();
        text->setPos(xC + R - box.width() / 2, top + R - box.height() / 2);
        m_labels.append(text);

        ClassCounts counts;
        for (int j : qAsConst(m_codeRows[i]))
            counts.add(m_table[ClassElement][size_t(j)]);
        const int node = addNode(addPie(scene(), counts, code, xC, top), 3);
        m_nodeInfo[node].texts.append(text);
    }
    m_extents.append(qMakePair(float(xC), float(xC + 2 * R)));
}

void ZylScenarioDiagramLayout::linkGroupsToSituations()
{
    const int offset = offsetOf(m_situationHeight);
    for (int g = 0; g < m_groupRows.size(); ++g) {
        for (int number : m_groupRows.at(g)) {
            const int k = m_rowSituation[number - 1];
            addLink(g, m_firstSituation + k, QPointF(R - 2, m_groupCentres.at(g)),
                    QPointF(G + R - 300 + 2, offset + k * kPitch));
        }
    }
}

void ZylScenarioDiagramLayout::linkSituationsToEvents()
{
    const int situationOffset = offsetOf(m_situationHeight);
    const int eventOffset = offsetOf(m_eventHeight);
    for (int i = 0; i < m_groupRows.size(); ++i) {
        for (int number : m_groupRows.at(i)) {
            const int k = m_rowEvent[number - 1];
            addLink(m_firstSituation + i, m_firstEvent + k, QPointF(G + R + 300 - 2, situationOffset + i * kPitch),
                    QPointF(2 * G + 2 * R + 2, eventOffset + k * kPitch));
        }
    }
}

void ZylScenarioDiagramLayout::buildEventNodes()
{
    const int eventOffset = offsetOf(m_eventHeight);
    const int consequenceOffset = offsetOf(m_consequenceHeight);
    for (int i = 0; i < int(m_events.size()); ++i) {
        ClassCounts counts;
        for (int j : qAsConst(m_eventRows[i])) {
            counts.add(m_table[ClassElement][size_t(j)]);
            const int k = m_rowCode[j];
            addLink(m_firstEvent + i, m_firstConsequence + k, QPointF(2 * G + 4 * R - 2, eventOffset + i * kPitch),
                    QPointF(3 * G + R + 2, consequenceOffset + k * kPitch));
        }
        // Added after the event's text, whose z value keeps it above.
        ZylPieChart *pie =
            addPie(scene(), counts, qText(m_events[size_t(i)]), 2 * G + 2 * R, eventOffset + i * kPitch - R);
        addNode(pie, 2);
    }
}

QList<QGraphicsLineItem *> ZylScenarioDiagramLayout::links() const
{
    QList<QGraphicsLineItem *> lines;
    lines.reserve(m_links.size());
    for (const Link &link : m_links)
        lines.append(link.line);
    return lines;
}

// ---------------------------------------------------------------- highlight

void ZylScenarioDiagramLayout::raise(int node)
{
    m_nodes.at(node)->setOpacity(1.0);
    for (QGraphicsItem *text : qAsConst(m_nodeInfo[node].texts))
        text->setOpacity(1.0);
}

void ZylScenarioDiagramLayout::walk(int node, bool leftwards, int budget, QVector<char> &seen)
{
    if (budget <= 0)
        return;
    const QList<int> &links = leftwards ? m_nodeInfo[node].in : m_nodeInfo[node].out;
    for (int index : links) {
        const Link &link = m_links[index];
        link.line->setOpacity(1.0);
        const int next = leftwards ? link.left : link.right;
        if (seen[next])
            continue;
        seen[next] = 1;
        raise(next);
        walk(next, leftwards, budget - 1, seen);
    }
}

void ZylScenarioDiagramLayout::highlight(QGraphicsItem *node)
{
    const int clicked = m_nodes.indexOf(node);
    if (clicked < 0)
        return;
    for (QGraphicsItem *item : qAsConst(m_nodes))
        item->setOpacity(0.1);
    for (QGraphicsItem *item : qAsConst(m_labels))
        item->setOpacity(0.1);
    for (QGraphicsItem *item : qAsConst(m_headers))
        item->setOpacity(0.1);
    for (const Link &link : qAsConst(m_links))
        link.line->setOpacity(0.0);

    raise(clicked);
    const int column = m_nodeInfo[clicked].column;
    QVector<char> seenLeft(m_nodes.size(), 0);
    QVector<char> seenRight(m_nodes.size(), 0);
    walk(clicked, true, column, seenLeft);
    walk(clicked, false, 3 - column, seenRight);
}

ZylDiagramSelection ZylScenarioDiagramLayout::collectSelection() const
{
    ZylDiagramSelection selection;
    QStringList &situations = selection.lists[QStringLiteral("sd")];
    QStringList &events = selection.lists[QStringLiteral("er")];
    QStringList &codes = selection.lists[QStringLiteral("cs")];
    for (int n = 0; n < m_nodes.size(); ++n) {
        const QGraphicsItem *node = m_nodes.at(n);
        if (node->opacity() != 1.0)
            continue;
        QStringList texts;
        for (QGraphicsItem *text : m_nodeInfo[n].texts)
            texts << static_cast<QGraphicsTextItem *>(text)->toPlainText();
        switch (m_nodeInfo[n].column) {
        case 0:
            if (!texts.isEmpty())
                selection.groups.append(texts);
            break;
        case 1: situations << texts; break;
        case 2: events << texts; break;
        default: codes << texts; break;
        }
    }
    return selection;
}

int ZylScenarioDiagramLayout::columnOf(const QGraphicsItem *item) const
{
    const QRectF box = item->sceneBoundingRect();
    const float centre = float(box.x() + box.width() / 2);
    for (int i = 0; i < m_extents.size(); ++i) {
        if (m_extents.at(i).first < centre && centre < m_extents.at(i).second)
            return i;
    }
    return -1;
}

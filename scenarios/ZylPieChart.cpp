/*
 * Paints a pie as a scene item by refilling its own ZylPieChartRenderer at each repaint, then
 * having it draw the slices and after them the labels, which start from the angle the slices
 * leave.
 */
#include "ZylPieChart.h"

#include "ZylPieChartRenderer.h"

#include <QPainter>

ZylPieChart::ZylPieChart(int radius, QList<QPair<QString, float>> entries, QMap<QString, QColor> colours,
                         QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_radius(radius)
    , m_entries(std::move(entries))
    , m_colours(std::move(colours))
    , m_renderer(std::make_unique<ZylPieChartRenderer>())
{
}

ZylPieChart::~ZylPieChart() = default;

QRectF ZylPieChart::boundingRect() const
{
    // The labels fall partly outside: the node is the disc's square.
    return QRectF(0, 0, 2 * m_radius, 2 * m_radius);
}

void ZylPieChart::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    // The renderer is kept between repaints; without this the slices would pile up.
    m_renderer->clear();
    m_renderer->setCoordinates(0, 0, 2 * m_radius, 2 * m_radius);
    m_renderer->setFont(QFont(QStringLiteral("Calibri"), 12, 50, false));
    const QString c1 = QStringLiteral("C1");
    const QString c2 = QStringLiteral("C2");
    const QString c3 = QStringLiteral("C3");
    for (const auto &entry : qAsConst(m_entries)) {
        // Entries with other names stay separate slices, each called C3.
        const QString &name = entry.first == c1 || entry.first == c2 ? entry.first : c3;
        // A name without a colour gets an invalid QColor, which operator[] also adds to the map.
        m_renderer->addPiece(name, m_colours[name], entry.second);
    }
    m_renderer->drawPie(painter);
    m_renderer->drawLabels(painter);
    painter->restore();
}

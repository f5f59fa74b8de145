/*
 * Draws a pie and its labels from a list of slices collected beforehand. drawPie adds up the slice
 * angles in m_angle, and drawLabels walks back from that sum, so it must follow drawPie on the
 * same painter, from which it also takes the font.
 */
#include "ZylPieChartRenderer.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

void ZylPieChartRenderer::clear()
{
    m_pieces.clear();
}

void ZylPieChartRenderer::setCoordinates(double x, double y, double width, double height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void ZylPieChartRenderer::setFont(const QFont &font)
{
    m_font = font;
}

void ZylPieChartRenderer::addPiece(const QString &name, const QColor &colour, float percentage)
{
    m_pieces.append(ZylPieSlice{name, colour, percentage});
}

QString ZylPieChartRenderer::labelText(const ZylPieSlice &piece)
{
    // Halves round upward: 37.5 reads 38.
    const long rounded = std::lround(std::floor(double(piece.percentage) + 0.5));
    // Each label is rounded by itself, so the sum can differ from 100: 37.5 and 62.5 read 38% and
    // 63%.
    return piece.name + QStringLiteral(" - ") + QString::number(rounded) + QLatin1Char('%');
}

void ZylPieChartRenderer::drawPie(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setFont(m_font);

    // Each slice shows its own colour at the top, darkening downward: black
    // would be reached at two and a half heights.
    QLinearGradient gradient(m_x + 0.5 * m_width, m_y, m_x + 0.5 * m_width, m_y + 2.5 * m_height);
    gradient.setColorAt(1, Qt::black);
    QPen pen;
    pen.setWidth(0);

    const QRect rect{int(m_x), int(m_y), int(m_width), int(m_height)};
    m_angle = 0;
    for (const ZylPieSlice &piece : qAsConst(m_pieces)) {
        // Setting a colour at 0 again replaces the previous slice's; the black stop at 1 stays.
        gradient.setColorAt(0, piece.colour);
        painter->setBrush(gradient);
        pen.setColor(piece.colour);
        painter->setPen(pen);
        const double span = double(piece.percentage) * 3.6;
        // QPainter counts in sixteenths of a degree: 25% is 90 degrees, passed as 1440. The
        // running angle stays a double, so the truncation does not add up from slice to slice.
        painter->drawPie(rect, int(m_angle * 16), int(span * 16));
        m_angle += span;
    }
}

void ZylPieChartRenderer::drawLabels(QPainter *painter)
{
    painter->setPen(QPen(QBrush(Qt::black), 1));
    const QFontMetrics metrics = painter->fontMetrics();
    double angle = m_angle;
    for (int i = m_pieces.size() - 1; i >= 0; --i) {
        const ZylPieSlice &piece = m_pieces.at(i);
        const double half = double(piece.percentage) * 3.6 * 0.5;
        // Half the slice leads to its middle, the second half below to its start. With slices of
        // 25 and 75, the angle goes from 360 to 225 and 90 for the second, then to 45 and 0 for
        // the first.
        angle -= half;

        const double rad = angle * 3.141592654 / 180;
        const double c = std::cos(rad);
        const double s = std::sin(rad);
        const double cx = m_x + m_width / 2;
        const double cy = m_y + m_height / 2;
        // The sine is subtracted because y grows downward on the screen.
        const QPointF rim(cx + (m_width / 2) * c, cy - (m_height / 2) * s);
        // Adding 20 to the diameter puts the anchor 10 units beyond the rim.
        const QPointF anchor(cx + ((m_width + 20) / 2) * c, cy - ((m_height + 20) / 2) * s);
        painter->drawLine(int(rim.x()), int(rim.y()), int(anchor.x()), int(anchor.y()));

        const QString text = labelText(piece);
        const double w = metrics.horizontalAdvance(text) + 6;
        const double h = metrics.height() + 1;
        // The box lies outside the rim on its slice's side and spans from the
        // anchor towards the pie's centre line.
        const double left = anchor.x() - w / 2 + (w / 2) * c;
        // This is the bottom edge of the box: at s = 0 the box is centred on the anchor, at s = 1
        // its top edge lies there.
        const double reference = anchor.y() + h / 2 + (h / 2) * s;
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter->setPen(QPen(QBrush(Qt::black), 1));
        // The height is negative, measured up from the bottom edge; normalized() turns it into a
        // regular rectangle.
        painter->drawRoundedRect(QRect(int(left), int(reference), int(w), int(-h)).normalized(), 25, 25,
                                 Qt::RelativeSize);
        painter->drawText(int(left + h * 0.125), int(reference - h / 2 + h * 0.25), text);

        angle -= half;
    }
}

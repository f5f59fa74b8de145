#pragma once

#include "ZylPieSlice.h"

#include <QFont>
#include <QVector>

class QPainter;

// Draws a flat pie from the three o'clock direction, counter-clockwise, one
// slice per piece in order, and a boxed "name - n%" label outside the rim of
// each slice.
class ZylPieChartRenderer
{
public:
    void clear();
    void setCoordinates(double x, double y, double width, double height);
    void setFont(const QFont &font);
    void addPiece(const QString &name, const QColor &colour, float percentage);

    // The slices; leaves the current angle at the sum of all of them.
    void drawPie(QPainter *painter);
    // The labels, walking back from the current angle that drawPie left.
    void drawLabels(QPainter *painter);

    const QVector<ZylPieSlice> &pieces() const { return m_pieces; }
    // "C2 - 38%" for a piece C2 of 37.5.
    static QString labelText(const ZylPieSlice &piece);

private:
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    QFont m_font;
    QVector<ZylPieSlice> m_pieces;
    double m_angle = 0;
};

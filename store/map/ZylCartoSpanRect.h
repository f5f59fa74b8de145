#ifndef ZYLCARTOSPANRECT_H
#define ZYLCARTOSPANRECT_H

#include <QtGlobal>

// A merged block of the map: X values are columns, Y values rows, both corners inclusive.
class ZylCartoSpanRect
{
public:
    ZylCartoSpanRect() = default;
    ZylCartoSpanRect(int topLeftX, int topLeftY, int bottomRightX, int bottomRightY);

    int topLeftX() const { return m_topLeftX; }
    void setTopLeftX(int value) { m_topLeftX = value; }
    int topLeftY() const { return m_topLeftY; }
    void setTopLeftY(int value) { m_topLeftY = value; }
    int bottomRightX() const { return m_bottomRightX; }
    void setBottomRightX(int value) { m_bottomRightX = value; }
    int bottomRightY() const { return m_bottomRightY; }
    void setBottomRightY(int value) { m_bottomRightY = value; }
    // The revision of the stored row, as read or last written (0 for none).
    qint64 revision() const { return m_revision; }
    void setRevision(qint64 revision) { m_revision = revision; }

    // Both corners in order and inside a grid of rows x columns; checked
    // corner by corner, so that no extent is computed from a stray block.
    bool liesWithin(int rows, int columns) const
    {
        return 0 <= m_topLeftX && m_topLeftX <= m_bottomRightX && m_bottomRightX < columns && 0 <= m_topLeftY
            && m_topLeftY <= m_bottomRightY && m_bottomRightY < rows;
    }

    bool operator==(const ZylCartoSpanRect &other) const
    {
        return m_topLeftX == other.m_topLeftX && m_topLeftY == other.m_topLeftY
            && m_bottomRightX == other.m_bottomRightX && m_bottomRightY == other.m_bottomRightY;
    }

private:
    int m_topLeftX = 0;
    int m_topLeftY = 0;
    int m_bottomRightX = 0;
    int m_bottomRightY = 0;
    qint64 m_revision = 0;
};

#endif

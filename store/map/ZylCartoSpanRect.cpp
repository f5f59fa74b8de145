/*
 * Keeps both corners exactly as given; liesWithin tests their order and bounds.
 */
#include "ZylCartoSpanRect.h"

ZylCartoSpanRect::ZylCartoSpanRect(int topLeftX, int topLeftY, int bottomRightX, int bottomRightY)
    : m_topLeftX(topLeftX), m_topLeftY(topLeftY), m_bottomRightX(bottomRightX), m_bottomRightY(bottomRightY)
{
}

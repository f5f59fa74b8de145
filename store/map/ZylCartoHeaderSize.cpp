/*
 * Builds a line's size; revision and id stay 0, meaning unstored.
 */
#include "ZylCartoHeaderSize.h"

ZylCartoHeaderSize::ZylCartoHeaderSize(int width, int height, int position)
    : m_width(width), m_height(height), m_position(position)
{
}

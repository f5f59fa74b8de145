#ifndef ZYLCARTOHEADERSIZE_H
#define ZYLCARTOHEADERSIZE_H

// The size of one map column (width) or row (height) at its 0-based position.
class ZylCartoHeaderSize
{
public:
    ZylCartoHeaderSize() = default;
    ZylCartoHeaderSize(int width, int height, int position);

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_position = 0;
};

#endif

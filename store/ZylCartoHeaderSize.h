#ifndef ZYLCARTOHEADERSIZE_H
#define ZYLCARTOHEADERSIZE_H

#include <QtGlobal>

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
    // The revision of the stored row, as read or last written (0 for none).
    qint64 revision() const { return m_revision; }
    void setRevision(qint64 revision) { m_revision = revision; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_position = 0;
    qint64 m_revision = 0;
};

#endif

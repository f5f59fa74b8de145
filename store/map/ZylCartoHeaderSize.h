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
    // The stored row's id, the line's identity while lines are inserted,
    // deleted or moved around it (0 for a line not stored yet).
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_position = 0;
    qint64 m_revision = 0;
    qint64 m_id = 0;
};

#endif

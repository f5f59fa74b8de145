#ifndef ZYLCELLPAYLOADREADER_H
#define ZYLCELLPAYLOADREADER_H

#include <QByteArray>

class QTableWidgetItem;

// Reads a "cell" payload written by ZylCellPayloadWriter.
class ZylCellPayloadReader
{
public:
    explicit ZylCellPayloadReader(const QByteArray &payload);

    int height() const { return m_height; }
    int width() const { return m_width; }
    bool atEnd() const { return m_position >= m_payload.size(); }

    // Reads the next record into item; false (item untouched) for an empty one.
    bool readNext(QTableWidgetItem &item);

    // Height and width of a payload; (0, 0) for an empty one.
    static void blockSize(const QByteArray &payload, int &height, int &width);

private:
    quint32 readU32();

    QByteArray m_payload;
    int m_position = 0;
    int m_height = 0;
    int m_width = 0;
};

#endif // ZYLCELLPAYLOADREADER_H

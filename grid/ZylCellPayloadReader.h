#ifndef ZYLCELLPAYLOADREADER_H
#define ZYLCELLPAYLOADREADER_H

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

class QTableWidgetItem;

// Reads a "cell" payload written by ZylCellPayloadWriter.
class ZylCellPayloadReader
{
public:
    explicit ZylCellPayloadReader(const QByteArray &payload);

    int height() const { return m_height; }
    int width() const { return m_width; }
    bool atEnd() const { return m_in.atEnd(); }

    // Reads the next record into item; false (item untouched) for an empty one.
    bool readNext(QTableWidgetItem &item);

    // Height and width of a payload; (0, 0) for an empty one.
    static void blockSize(const QByteArray &payload, int &height, int &width);

private:
    Q_DISABLE_COPY(ZylCellPayloadReader)

    QByteArray m_payload;
    QBuffer m_payloadBuffer;
    QDataStream m_in;
    QBuffer m_recordBuffer;
    QDataStream m_recordIn;
    qint32 m_height = 0;
    qint32 m_width = 0;
};

#endif // ZYLCELLPAYLOADREADER_H

#ifndef ZYLCELLPAYLOADWRITER_H
#define ZYLCELLPAYLOADWRITER_H

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

class QTableWidgetItem;

// Builds a "cell" payload: qint32 height, qint32 width, then one record per
// cell row by row, each as a QByteArray (null for a cell without item).
class ZylCellPayloadWriter
{
public:
    ZylCellPayloadWriter(int height, int width);

    void addCell(const QTableWidgetItem *item);
    QByteArray payload() const { return m_payload; }

private:
    Q_DISABLE_COPY(ZylCellPayloadWriter)

    QByteArray m_payload;
    QBuffer m_payloadBuffer;
    QDataStream m_out;
    // One scratch buffer reused for every record keeps large copies fast.
    QByteArray m_record;
    QBuffer m_recordBuffer;
    QDataStream m_recordOut;
};

#endif // ZYLCELLPAYLOADWRITER_H

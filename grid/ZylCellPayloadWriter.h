#ifndef ZYLCELLPAYLOADWRITER_H
#define ZYLCELLPAYLOADWRITER_H

#include <QByteArray>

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
    void reserveFromSample();

    QByteArray m_payload;
    qint64 m_cells = 0; // the block's cells
    qint64 m_added = 0; // those added so far
};

#endif // ZYLCELLPAYLOADWRITER_H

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
    // Reads only the next record's displayed text; false (text untouched)
    // for an empty one.
    bool readNextText(QString &text);

    // True when the sizes are not negative and the payload holds a record,
    // empty or not, for each of the height x width cells within its bytes.
    bool isComplete() const;

    // Height and width of a payload; (0, 0) for an empty one.
    static void blockSize(const QByteArray &payload, int &height, int &width);

    // True when a height x width block put at (row, column) lies inside a
    // grid of rowCount x columnCount cells; sums are taken in 64 bits, so a
    // size near the int range cannot wrap round into the grid.
    static bool blockFits(int row, int column, int height, int width, int rowCount, int columnCount);

private:
    quint32 readU32();

    QByteArray m_payload;
    int m_position = 0;
    int m_height = 0;
    int m_width = 0;
};

#endif // ZYLCELLPAYLOADREADER_H

#ifndef ZYLCELL_H
#define ZYLCELL_H

#include <QVariant>
#include <QVector>

// One value of a table grid: column 0 of a grid row holds the record's key.
class ZylCell
{
public:
    ZylCell();
    ZylCell(const QVariant &value, int row, int column);

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }

private:
    QVariant m_value;
    int m_row = 0;
    int m_column = 0;
};

Q_DECLARE_TYPEINFO(ZylCell, Q_MOVABLE_TYPE);

using ZylGridRow = QVector<ZylCell>;
using ZylGrid = QVector<QVector<ZylCell>>;

#endif

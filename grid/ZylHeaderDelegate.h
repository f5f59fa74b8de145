#ifndef ZYLHEADERDELEGATE_H
#define ZYLHEADERDELEGATE_H

#include <QHeaderView>

class QTableWidget;

// Horizontal header painted in the grid style: grey face, white wrapped text.
class ZylHeaderDelegate : public QHeaderView
{
    Q_OBJECT
public:
    ZylHeaderDelegate(QTableWidget *table, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QTableWidget *m_table;
};

#endif // ZYLHEADERDELEGATE_H

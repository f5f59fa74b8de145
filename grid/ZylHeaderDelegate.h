#ifndef ZYLHEADERDELEGATE_H
#define ZYLHEADERDELEGATE_H

#include <QHeaderView>

class QTableWidget;

// Horizontal header painted in the grid style: grey face, white text wrapped
// between words; a title that does not fit its section reads whole in a tooltip.
class ZylHeaderDelegate : public QHeaderView
{
    Q_OBJECT
public:
    ZylHeaderDelegate(QTableWidget *table, QWidget *parent = nullptr);

    static QFont titleFont();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;

private:
    QString title(int logicalIndex) const;

    QTableWidget *m_table;
};

#endif // ZYLHEADERDELEGATE_H

#include "ZylHeaderDelegate.h"

#include <QPainter>
#include <QTableWidget>
#include <QTextOption>

ZylHeaderDelegate::ZylHeaderDelegate(QTableWidget *table, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_table(table)
{
}

void ZylHeaderDelegate::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->setBrush(QBrush(QColor(120, 120, 120), Qt::SolidPattern));
    painter->setPen(QColor(150, 150, 150));
    painter->drawRect(rect);

    const QTableWidgetItem *headerItem = m_table ? m_table->horizontalHeaderItem(logicalIndex) : nullptr;
    const QString text = headerItem ? headerItem->text() : QString();

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter->setFont(font);
    painter->setPen(QPen(QBrush(QColor(QStringLiteral("white")), Qt::SolidPattern), 1));
    QTextOption option(Qt::AlignHCenter | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter->drawText(QRectF(rect), text, option);
    painter->restore();
}

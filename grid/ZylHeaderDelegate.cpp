/*
 * Paints column titles taken from the table's header items and decides when a tooltip is needed.
 * Painting and tooltip each fit the title anew, from the same font and section size, so that the
 * tooltip appears when the painted title is elided.
 */
#include "ZylHeaderDelegate.h"

#include "ZylFittedText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolTip>

ZylHeaderDelegate::ZylHeaderDelegate(QTableWidget *table, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_table(table)
{
}

QFont ZylHeaderDelegate::titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QString ZylHeaderDelegate::title(int logicalIndex) const
{
    // Without a table, or for a column that has no header item, the title is empty.
    const QTableWidgetItem *headerItem = m_table ? m_table->horizontalHeaderItem(logicalIndex) : nullptr;
    return headerItem ? headerItem->text() : QString();
}

void ZylHeaderDelegate::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->setBrush(QBrush(QColor(120, 120, 120), Qt::SolidPattern));
    painter->setPen(QColor(150, 150, 150));
    painter->drawRect(rect);

    painter->setFont(titleFont());
    painter->setPen(QPen(QBrush(QColor(QStringLiteral("white")), Qt::SolidPattern), 1));
    // Wrapped between words only: a word wider than the column is elided, its
    // title whole in the tooltip.
    const ZylFittedText fitted(title(logicalIndex), painter->font(), rect.size());
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, fitted.text());
    painter->restore();
}

bool ZylHeaderDelegate::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int section = logicalIndexAt(help->pos());
        // The index is -1 past the last section.
        if (section >= 0) {
            const QString text = title(section);
            // Keep this font and box in step with paintSection(), or tooltips stop matching what
            // is drawn.
            const ZylFittedText fitted(text, titleFont(), QSize(sectionSize(section), height()));
            if (!fitted.isWhole()) {
                // The conversion escapes markup, so a title holding "<b>" shows it literally, and
                // lets a long title wrap.
                QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), this);
                return true;
            }
        }
    }
    return QHeaderView::viewportEvent(event);
}

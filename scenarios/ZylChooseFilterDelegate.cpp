/*
 * Draws a row from the model's display and font roles and the selection state, with a fixed height
 * of 40 pixels. paint() changes the brush, pen and font of a painter that the view reuses for
 * other rows, so it saves the state first and restores it last.
 */
#include "ZylChooseFilterDelegate.h"

#include <QPainter>

ZylChooseFilterDelegate::ZylChooseFilterDelegate(QObject *parent)
    : ZylBaseDelegate(parent)
{
}

void ZylChooseFilterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    painter->save();
    if (option.state & QStyle::State_Selected) {
        const QColor picked(196, 212, 246);
        // Still set when the band is drawn, so a picked band is filled with the opaque colour and
        // the veil shows only around it.
        painter->setBrush(picked);
        QColor veil = picked;
        veil.setAlpha(100);
        painter->fillRect(option.rect, veil);
    }
    // In a 40-pixel row the band is 36 high, which keeps the frames of neighbouring rows apart.
    const QRect band(option.rect.left(), option.rect.top() + 2, option.rect.width() - 2, option.rect.height() - 4);
    painter->drawRect(band);
    painter->setBrush(qvariant_cast<QBrush>(index.data(Qt::ForegroundRole)));
    painter->setPen(QPen(QColor(QStringLiteral("#666"))));
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        painter->setFont(qvariant_cast<QFont>(font));
    // Values are cell texts typed by users: drawn as plain text, cut at the end.
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, option.rect.width() - 8);
    painter->drawText(option.rect, Qt::AlignCenter, shown);
    painter->restore();
}

QSize ZylChooseFilterDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 40);
}

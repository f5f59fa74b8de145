/*
 * Shortens the label to the room the style leaves and offers the full text on hover. Painting and
 * the tool tip test both go through shownText, so they agree on whether the text is cut.
 */
#include "ZylElidedPushButton.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

ZylElidedPushButton::ZylElidedPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QString ZylElidedPushButton::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The label's room: the button less its frame and padding (style sheets included).
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
}

void ZylElidedPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the style option gets the shortened text; text() stays whole.
    option.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool ZylElidedPushButton::event(QEvent *event)
{
    // A tool tip set on the button takes precedence and is left to QPushButton, as is a label that
    // fits.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QPushButton::event(event);
}

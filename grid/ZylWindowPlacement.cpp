/*
 * Fits a window to a screen, size first and position second, because the centring and the edge
 * corrections need the final size.
 */
#include "ZylWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ZylWindowPlacement::placeInsideScreen(QWidget *window, const QWidget *owner)
{
    const QWidget *ownerWindow = owner ? owner->window() : nullptr;
    QScreen *screen = ownerWindow ? ownerWindow->screen() : QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame, as it frames the owner: none without one.
    const QSize frame = ownerWindow ? ownerWindow->frameGeometry().size() - ownerWindow->geometry().size() : QSize();
    // At least 1 by 1, so a frame larger than the available area cannot give a negative bound.
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    window->resize(window->size().boundedTo(room));

    // The size is read back from the window, since a minimum size can keep it above the room asked
    // for.
    QRect placed(QPoint(), window->size() + frame);
    placed.moveCenter(ownerWindow ? ownerWindow->frameGeometry().center() : available.center());
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    // Left and top are corrected last, so they win when the window is too large: its top-left
    // corner stays on screen.
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    window->move(placed.topLeft());
}

#include "ZylCanvasPaintWatch.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

ZylCanvasPaintWatch::ZylCanvasPaintWatch(QQuickWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    // The widget renders on this thread; the check waits for the frame to end.
    connect(widget->quickWindow(), &QQuickWindow::afterRendering, this, &ZylCanvasPaintWatch::frameRendered,
            Qt::DirectConnection);
    if (widget->rootObject())
        watchCanvases(widget->rootObject());
}

bool ZylCanvasPaintWatch::isDrawn()
{
    QQuickItem *root = m_widget ? m_widget->rootObject() : nullptr;
    // Every visible canvas must be watched, also one made after the page loaded.
    const bool painted = !root || watchCanvases(root);
    return painted && m_frameSinceLastPaint;
}

void ZylCanvasPaintWatch::canvasPainted()
{
    m_painted.insert(sender());
    m_frameSinceLastPaint = false;
}

void ZylCanvasPaintWatch::frameRendered()
{
    m_frameSinceLastPaint = true;
    QMetaObject::invokeMethod(this, &ZylCanvasPaintWatch::tellIfDrawn, Qt::QueuedConnection);
}

void ZylCanvasPaintWatch::tellIfDrawn()
{
    if (isDrawn())
        emit drawn();
}

bool ZylCanvasPaintWatch::watchCanvases(QQuickItem *item)
{
    bool painted = true;
    if (item->inherits("QQuickCanvasItem")) {
        if (!m_watched.contains(item)) {
            m_watched.insert(item);
            connect(item, SIGNAL(painted()), this, SLOT(canvasPainted()));
            connect(item, &QObject::destroyed, this, [this, item] {
                m_watched.remove(item);
                m_painted.remove(item);
            });
        }
        // A canvas that is hidden or has no area draws nothing.
        if (item->isVisible() && item->width() > 0 && item->height() > 0 && !m_painted.contains(item))
            painted = false;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        painted = watchCanvases(child) && painted;
    return painted;
}

/*
 * Zooms a graphics view by fixed steps or to fit a scene rectangle, keeping m_zoom beside the
 * view's transform. The wheel goes through the same two steps as the slots. A step or a completed
 * fit ends by emitting graphicViewZoomChanged.
 */
#include "ZylCustomGraphicView.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {
const float kZoomStep = 1.1f;
}

ZylCustomGraphicView::ZylCustomGraphicView(QWidget* parent)
    : QGraphicsView(parent)
{
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void ZylCustomGraphicView::setZoom(float zoom)
{
    m_zoom = zoom;
}

void ZylCustomGraphicView::zoomPlus()
{
    scale(kZoomStep, kZoomStep);
    m_zoom *= kZoomStep;
    emit graphicViewZoomChanged(m_zoom);
}

void ZylCustomGraphicView::zoomMinus()
{
    const float inverse = 1.0f / kZoomStep;
    scale(inverse, inverse);
    m_zoom /= kZoomStep;
    emit graphicViewZoomChanged(m_zoom);
}

void ZylCustomGraphicView::fitInTheView(QRectF rect)
{
    const QRectF unity = transform().mapRect(QRectF(0, 0, 1, 1));
    if (unity.isEmpty())
        return;
    // Back to 1:1 first, so that the ratio below is absolute: at scale 2 the unit square maps to 2
    // by 2 and is scaled by 0.5.
    scale(1 / unity.width(), 1 / unity.height());

    const QRectF viewRect = viewport()->rect().adjusted(2, 2, -2, -2);
    if (viewRect.isEmpty())
        return;
    const QRectF sceneRect = transform().mapRect(rect);
    if (sceneRect.isEmpty())
        return;

    // The smaller ratio keeps the whole rectangle in view: 400 by 300 available for 800 by 300
    // gives min(0.5, 1) = 0.5.
    const qreal ratio = std::min(viewRect.width() / sceneRect.width(),
                                 viewRect.height() / sceneRect.height());
    scale(ratio, ratio);
    centerOn(rect.center());
    m_zoom = float(ratio);
    emit graphicViewZoomChanged(m_zoom);
}

void ZylCustomGraphicView::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseClickedSignal(event);
    QGraphicsView::mouseReleaseEvent(event);
}

void ZylCustomGraphicView::wheelEvent(QWheelEvent* event)
{
    // A horizontal wheel reports its steps on x only.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta > 0)
        zoomPlus();
    else
        zoomMinus();
    event->accept();
}

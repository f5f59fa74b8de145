#pragma once

#include <QGraphicsView>

class QMouseEvent;
class QWheelEvent;

// Graphics view of the scenario diagrams: fixed-step zoom, fit to a scene
// rectangle, and a signal on every mouse release.
class ZylCustomGraphicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ZylCustomGraphicView(QWidget* parent = nullptr);

    // Records the zoom factor only; the view is left as it is.
    void setZoom(float zoom);
    float zoom() const { return m_zoom; }

signals:
    void graphicViewZoomChanged(float zoom);
    void mouseClickedSignal(QMouseEvent* event);

public slots:
    void zoomPlus();
    void zoomMinus();
    void fitInTheView(QRectF rect);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    float m_zoom = 1.0f;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickItem;
class QQuickWidget;

// Tells when the canvases of a page shown in a quick widget are in its
// picture: every visible canvas has painted, and a frame has been rendered
// since the last paint. Canvases paint in the frames after the page shows,
// once the scene graph is ready, which under load can take a while.
class ZylCanvasPaintWatch : public QObject
{
    Q_OBJECT
public:
    // Watches the page from before it is shown; goes with the widget.
    explicit ZylCanvasPaintWatch(QQuickWidget *widget);

    bool isDrawn();

signals:
    // Sent after each frame once the page's canvases are all drawn.
    void drawn();

private slots:
    void canvasPainted();

private:
    void frameRendered();
    void tellIfDrawn();
    // Connects the canvases not yet watched; false while a visible one has
    // not painted yet.
    bool watchCanvases(QQuickItem *item);

    QPointer<QQuickWidget> m_widget;
    QSet<QObject *> m_watched;
    QSet<QObject *> m_painted;
    bool m_frameSinceLastPaint = false;
};

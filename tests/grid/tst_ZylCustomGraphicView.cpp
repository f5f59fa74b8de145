/*
 * Qt Test cases that zoom, fit and click a ZylCustomGraphicView and compare what it records with
 * what it shows: zoom() against the scale in transform(), along with the number of
 * graphicViewZoomChanged signals. init() gives each test function and each data row a freshly
 * shown view, so no zoom carries over from one to the next, and cleanup() deletes it.
 */
#include "ZylCustomGraphicView.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

void sendWheel(QWidget* target, int delta)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    // The vertical angle delta carries the turn of the wheel. sendEvent delivers the event before
    // it returns, so callers can check the view at once.
    QWheelEvent event(pos, target->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestZylCustomGraphicView : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_view = new ZylCustomGraphicView(nullptr);
        // The view is the scene's parent, so deleting the view in cleanup() frees the scene too.
        m_scene = new QGraphicsScene(0, 0, 2000, 2000, m_view);
        m_view->setScene(m_scene);
        m_view->resize(404, 304);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }
    void cleanup() { delete m_view; }

    void startsUnzoomedWithAnchorUnderMouse()
    {
        QCOMPARE(m_view->zoom(), 1.0f);
        QCOMPARE(m_view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    }

    void zoomStepsReturnToOne()
    {
        QSignalSpy spy(m_view, &ZylCustomGraphicView::graphicViewZoomChanged);
        for (int i = 0; i < 10; ++i)
            m_view->zoomPlus();
        QCOMPARE(spy.count(), 10);
        // Ten factors of 1.1 give about 2.594; the tolerance absorbs the rounding that repeated
        // multiplication gathers.
        QVERIFY(qAbs(spy.last().first().toFloat() - std::pow(1.1f, 10.0f)) < 1e-4f);
        QVERIFY(qAbs(m_view->transform().m11() - std::pow(1.1, 10)) < 1e-4);
        for (int i = 0; i < 10; ++i)
            m_view->zoomMinus();
        QVERIFY(qAbs(m_view->zoom() - 1.0f) < 1e-5f);
        QVERIFY(qAbs(m_view->transform().m11() - 1.0) < 1e-5);
    }

    void wheelZoomsOneStepPerEvent_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("zoom");
        QTest::newRow("up") << 120 << 1.1f;
        QTest::newRow("large up") << 960 << 1.1f;
        // A step down divides by 1.1, giving about 0.909 and not 0.9, so that a step up and a step
        // down cancel out.
        QTest::newRow("down") << -120 << 1.0f / 1.1f;
        QTest::newRow("zero") << 0 << 1.0f / 1.1f;
    }

    void wheelZoomsOneStepPerEvent()
    {
        QFETCH(int, delta);
        QFETCH(float, zoom);
        QSignalSpy spy(m_view, &ZylCustomGraphicView::graphicViewZoomChanged);
        sendWheel(m_view->viewport(), delta);
        QCOMPARE(spy.count(), 1);
        QVERIFY(qFuzzyCompare(m_view->zoom(), zoom));
        QVERIFY(qFuzzyCompare(float(m_view->transform().m11()), zoom));
    }

    void fitShowsTheWholeRectangle()
    {
        const QRectF rect(100, 100, 800, 400);
        QSignalSpy spy(m_view, &ZylCustomGraphicView::graphicViewZoomChanged);
        m_view->fitInTheView(rect);
        QCOMPARE(spy.count(), 1);
        const float fresh = m_view->zoom();
        // QGraphicsView::fitInView keeps a margin of 2 pixels on each side. In a 400 x 300
        // viewport, 396 / 800 = 0.495 is less than 296 / 400 = 0.74, so the width would set the
        // scale.
        const QRectF viewport = QRectF(m_view->viewport()->rect()).adjusted(2, 2, -2, -2);
        QVERIFY(qFuzzyCompare(fresh, float(qMin(viewport.width() / 800, viewport.height() / 400))));
        QVERIFY(qFuzzyCompare(m_view->transform().m11(), m_view->transform().m22()));
        const QPointF centre = m_view->mapToScene(m_view->viewport()->rect().center());
        // Within one viewport pixel of the rectangle's centre.
        const qreal pixel = 1.0 / fresh + 0.5;
        QVERIFY(qAbs(centre.x() - 500) < pixel && qAbs(centre.y() - 300) < pixel);

        // A zoomed view fits to the same scale as a fresh one.
        for (int i = 0; i < 5; ++i)
            m_view->zoomPlus();
        m_view->fitInTheView(rect);
        QVERIFY(qFuzzyCompare(m_view->zoom(), fresh));
        QVERIFY(qFuzzyCompare(float(m_view->transform().m11()), fresh));
    }

    void fitOnEmptyRectangleOnlyResetsTheScale()
    {
        m_view->zoomPlus();
        m_view->zoomPlus();
        QSignalSpy spy(m_view, &ZylCustomGraphicView::graphicViewZoomChanged);
        m_view->fitInTheView(QRectF());
        QCOMPARE(spy.count(), 0);
        // Two steps up had brought the scale to 1.21; the null rectangle takes it back to 1
        // without a signal.
        QVERIFY(qFuzzyCompare(m_view->transform().m11(), 1.0));
    }

    void setZoomOnlyRecords()
    {
        QSignalSpy spy(m_view, &ZylCustomGraphicView::graphicViewZoomChanged);
        m_view->setZoom(2.5f);
        QCOMPARE(m_view->zoom(), 2.5f);
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_view->transform().isIdentity());
    }

    void releaseIsReported()
    {
        QSignalSpy spy(m_view, &ZylCustomGraphicView::mouseClickedSignal);
        // A click is a press followed by a release, yet one signal is expected for the pair.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(spy.count(), 1);
    }

private:
    ZylCustomGraphicView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
};

QTEST_MAIN(TestZylCustomGraphicView)
#include "tst_ZylCustomGraphicView.moc"

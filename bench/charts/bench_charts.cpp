// Times one full frame of each chart kind (build, init, draw at full progress,
// as every step of the entry animation does) at 1920 x 1080, painted and shown,
// against a bare canvas that fills and strokes the same shapes without layout.
// Run under a virtual X server: xvfb-run -a -s "-screen 0 1920x1080x24" bench_charts
#include "ZylBench.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

namespace {

constexpr int framesPerPaint = 20;
constexpr int runs = 3;
constexpr double frameBudgetMs = 16.0;
constexpr double ratioBudget = 3.0;

// Paints the frames in one paint of the canvas and waits for the window to show them.
void paintFrames(QQuickView &view, QObject *canvas, const char *kind, bool bare)
{
    QSignalSpy done(canvas, SIGNAL(done()));
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    QMetaObject::invokeMethod(canvas, "run", Q_ARG(QVariant, QString::fromLatin1(kind)), Q_ARG(QVariant, bare),
                              Q_ARG(QVariant, framesPerPaint));
    while (done.isEmpty() || swapped.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double frameMs(QQuickView &view, QObject *canvas, const char *kind, bool bare)
{
    return ZylBench::bestOf(runs, [&] { paintFrames(view, canvas, kind, bare); }) / framesPerPaint;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QStringLiteral(QUORVANE_CHART_BENCH_QML)));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            qWarning("%s", qPrintable(error.toString()));
        return 1;
    }
    view.resize(1920, 1080);
    view.show();
    QObject *canvas = view.rootObject();

    const struct { const char *kind, *title; } charts[] = {
        {"bar", "bar, 200 labels x 3 datasets"}, {"radar", "radar, 100 axes x 8 datasets"},
        {"farmer", "Farmer, 500 points"}, {"alloc", "allocation, 200 labels"}, {"pie", "pie 8/9/8"}};
    ZylBench::say(QStringLiteral("One frame at 1920 x 1080 (goals: under %1 ms and within %2x of the bare canvas)")
                      .arg(frameBudgetMs).arg(ratioBudget));
    // A first pass warms the script engine and the glyph caches.
    for (const auto &chart : charts) {
        paintFrames(view, canvas, chart.kind, false);
        paintFrames(view, canvas, chart.kind, true);
    }
    for (const auto &chart : charts) {
        const double drawn = frameMs(view, canvas, chart.kind, false);
        const double bare = frameMs(view, canvas, chart.kind, true);
        ZylBench::reportGoal(QString::fromLatin1(chart.title), drawn, bare, ratioBudget);
        ZylBench::say(QStringLiteral("    frame %1 ms: %2").arg(drawn, 0, 'f', 2)
                          .arg(drawn < frameBudgetMs ? QStringLiteral("ok") : QStringLiteral("OVER")));
    }
    return 0;
}

// Times one full frame of each chart kind (build, init, draw at full progress,
// as every step of the entry animation does) at 1920 x 1080, painted and shown,
// against a bare canvas that fills and strokes the same number of shapes.
// Run under a virtual X server: xvfb-run -a -s "-screen 0 1920x1080x24" bench_charts
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <cstdio>

namespace {

constexpr int frames = 20;
constexpr double frameBudgetMs = 16.0;
constexpr double ratioBudget = 3.0;

// Milliseconds per frame: the frames painted in one paint, then the window's next frame.
double timeFrames(QQuickView &view, QObject *canvas, const char *kind, bool bare)
{
    QSignalSpy done(canvas, SIGNAL(done()));
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(canvas, "run", Q_ARG(QVariant, QString::fromLatin1(kind)), Q_ARG(QVariant, bare),
                              Q_ARG(QVariant, frames));
    while (done.isEmpty() || swapped.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(timer.nsecsElapsed()) / 1e6 / frames;
    std::fprintf(stderr, "  %s%s: script %.2f ms of %.2f ms\n", kind, bare ? " (bare)" : "", canvas->property("scriptMs").toDouble(), ms);
    return ms;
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
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    view.resize(1920, 1080);
    view.show();
    QObject *canvas = view.rootObject();

    std::printf("%-34s %12s %12s %8s  %s\n", "chart (1920 x 1080)", "chart ms", "bare ms", "ratio", "goal: < 16 ms, <= 3x");
    const struct { const char *kind, *title; } charts[] = {
        {"bar", "bar, 200 labels x 3 datasets"}, {"radar", "radar, 100 axes x 8 datasets"},
        {"farmer", "Farmer, 500 points"}, {"alloc", "allocation, 200 labels"}, {"pie", "pie 8/9/8"}};
    bool met = true;
    // A first pass warms the script engine and the glyph caches.
    for (const auto &chart : charts) {
        timeFrames(view, canvas, chart.kind, false);
        timeFrames(view, canvas, chart.kind, true);
    }
    for (const auto &chart : charts) {
        const double drawn = timeFrames(view, canvas, chart.kind, false);
        const double bare = timeFrames(view, canvas, chart.kind, true);
        const double ratio = bare > 0 ? drawn / bare : 0;
        const bool ok = drawn < frameBudgetMs && ratio <= ratioBudget;
        met = met && ok;
        std::printf("%-34s %12.2f %12.2f %8.2f  %s\n", chart.title, drawn, bare, ratio, ok ? "met" : "MISSED");
    }
    std::printf("%s\n", met ? "every goal met" : "some goals missed");
    return 0;
}

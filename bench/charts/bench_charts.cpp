// Times one full frame of each chart kind (build, init, draw at full progress,
// as every step of the entry animation does) at 1920 x 1080, painted and shown,
// against a bare canvas that fills and strokes the same shapes without layout.
// Run under a virtual X server: xvfb-run -a -s "-screen 0 1920x1080x24" bench_charts
// Options: --target image|fbo (the canvas's render target, image by default),
// --strategy immediate|threaded|cooperative, --qml page (another copy of the
// bench page, such as one importing an older version of the scripts from
// files), --pictures folder (writes each chart as drawn, bench-KIND.png), and
// the kinds to time (all by default). A chart that keeps layers
// between animation steps is timed again from nothing kept, as a first step.
// With the threaded strategy the canvas rasterises on its own thread and a
// shown frame may not hold the frames just painted: its figures are not frames.
#include "ZylBench.h"

#include <QCommandLineParser>
#include <QDir>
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
void paintFrames(QQuickView &view, QObject *canvas, const QString &kind, bool bare, bool fresh = false)
{
    QSignalSpy done(canvas, SIGNAL(done()));
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    QMetaObject::invokeMethod(canvas, "run", Q_ARG(QVariant, kind), Q_ARG(QVariant, bare),
                              Q_ARG(QVariant, framesPerPaint), Q_ARG(QVariant, fresh));
    while (done.isEmpty() || swapped.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Chart {
    QString kind, title;
};

// The canvas's enum value named `name` of enum `enumName`, or -1.
int canvasEnum(QObject *canvas, const char *enumName, const QString &name)
{
    const QMetaObject *meta = canvas->metaObject();
    for (int i = 0; i < meta->enumeratorCount(); ++i) {
        const QMetaEnum e = meta->enumerator(i);
        if (qstrcmp(e.name(), enumName) != 0)
            continue;
        for (int k = 0; k < e.keyCount(); ++k)
            if (QString::fromLatin1(e.key(k)).compare(name, Qt::CaseInsensitive) == 0)
                return e.value(k);
    }
    return -1;
}

bool setCanvasEnum(QObject *canvas, const char *property, const char *enumName, const QString &name)
{
    const int value = canvasEnum(canvas, enumName, name);
    if (value < 0) {
        qWarning("Unknown %s: %s", property, qPrintable(name));
        return false;
    }
    return canvas->setProperty(property, value);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption target(QStringLiteral("target"), QStringLiteral("Image or FramebufferObject (fbo)."),
                                    QStringLiteral("target"), QStringLiteral("image"));
    const QCommandLineOption strategy(QStringLiteral("strategy"), QStringLiteral("Immediate, Threaded or Cooperative."),
                                      QStringLiteral("strategy"), QStringLiteral("immediate"));
    const QCommandLineOption qml(QStringLiteral("qml"), QStringLiteral("The bench page."), QStringLiteral("file"),
                                 QStringLiteral(QUORVANE_CHART_BENCH_QML));
    const QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("Folder for the charts as drawn."),
                                      QStringLiteral("folder"));
    parser.addOptions({target, strategy, qml, pictures});
    parser.addPositionalArgument(QStringLiteral("kinds"), QStringLiteral("bar radar farmer alloc pie (all by default)"));
    parser.process(app);

    QQuickView view;
    view.setSource(QUrl::fromLocalFile(parser.value(qml)));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            qWarning("%s", qPrintable(error.toString()));
        return 1;
    }
    QObject *canvas = view.rootObject();
    QString targetName = parser.value(target);
    if (targetName.compare(QStringLiteral("fbo"), Qt::CaseInsensitive) == 0)
        targetName = QStringLiteral("FramebufferObject");
    if (!setCanvasEnum(canvas, "renderTarget", "RenderTarget", targetName)
        || !setCanvasEnum(canvas, "renderStrategy", "RenderStrategy", parser.value(strategy)))
        return 1;
    view.resize(1920, 1080);
    view.show();

    const QVector<Chart> all = {{QStringLiteral("bar"), QStringLiteral("bar, 200 labels x 3 datasets")},
                                {QStringLiteral("radar"), QStringLiteral("radar, 100 axes x 8 datasets")},
                                {QStringLiteral("farmer"), QStringLiteral("Farmer, 500 points")},
                                {QStringLiteral("alloc"), QStringLiteral("allocation, 200 labels")},
                                {QStringLiteral("pie"), QStringLiteral("pie 8/9/8")}};
    QVector<Chart> charts;
    for (const Chart &chart : all)
        if (parser.positionalArguments().isEmpty() || parser.positionalArguments().contains(chart.kind))
            charts.append(chart);

    ZylBench::say(QStringLiteral("One frame at 1920 x 1080, canvas target %1, strategy %2 (goals: under %3 ms and "
                                 "within %4x of the bare canvas)")
                      .arg(parser.value(target), parser.value(strategy)).arg(frameBudgetMs).arg(ratioBudget));
    // A first pass warms the script engine and the glyph caches.
    for (const Chart &chart : charts) {
        paintFrames(view, canvas, chart.kind, false);
        paintFrames(view, canvas, chart.kind, true);
    }
    for (const Chart &chart : charts) {
        // The chart and its bare canvas in turn, so both see the same load of the machine.
        const QVector<double> best = ZylBench::bestOfEach(
            runs, {[&] { paintFrames(view, canvas, chart.kind, false); },
                   [&] { paintFrames(view, canvas, chart.kind, true); }});
        const double drawn = best.at(0) / framesPerPaint;
        const double bare = best.at(1) / framesPerPaint;
        ZylBench::reportGoal(chart.title, drawn, bare, ratioBudget);
        ZylBench::reportUnder(chart.title + QStringLiteral(", one frame"), drawn, frameBudgetMs);
        if (parser.isSet(pictures)) {
            paintFrames(view, canvas, chart.kind, false);
            const QString file = QDir(parser.value(pictures)).filePath(QStringLiteral("bench-%1.png").arg(chart.kind));
            bool saved = false;
            QMetaObject::invokeMethod(canvas, "save", Q_RETURN_ARG(bool, saved), Q_ARG(QString, file));
            if (!saved)
                qWarning("Could not write %s", qPrintable(file));
        }
        QVariant kept;
        QMetaObject::invokeMethod(canvas, "keptLayer", Q_RETURN_ARG(QVariant, kept), Q_ARG(QVariant, chart.kind));
        if (!kept.toBool())
            continue;
        // The first step of an animation draws its layer as well.
        const double first = ZylBench::bestOf(runs, [&] { paintFrames(view, canvas, chart.kind, false, true); })
                             / framesPerPaint;
        ZylBench::report(chart.title + QStringLiteral(", first step"), first, bare);
    }
    return 0;
}

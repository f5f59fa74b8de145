/*
 * Paints the pie into a white 500 by 500 image and judges it by what lands there: colours sampled
 * inside the slices, and counts of dark pixels where labels belong. The tests hand entries to
 * paint(), which returns the finished image; at() turns an angle into a pixel, and the colour
 * predicates allow for the slices' gradient. The label text is checked apart from this, straight
 * on the renderer, with no painting.
 */
#include "ZylPieChart.h"
#include "ZylPieChartRenderer.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QtTest>

// The class pie of the diagrams, painted into an image and read back by pixel.
class TestPieChart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs labelText() once per row it
    // added, so the two names must stay paired.
    void labelText_data();
    void labelText();
    void slicesFollowEntriesFromThreeOClock();
    void unknownLabelPaintsAsC3();
    void zeroSliceStillGetsItsLabel();
    void emptyEntriesPaintNothing();
};

namespace {

const int kRadius = 100;
// The pie's square starts here in the image, leaving room for the labels.
const QPoint kOrigin(150, 150);

const QMap<QString, QColor> kColours{{QStringLiteral("C1"), QColor(0, 255, 0)},
                                     {QStringLiteral("C2"), QColor(255, 255, 0)},
                                     {QStringLiteral("C3"), QColor(255, 0, 0)}};

QImage paint(const QList<QPair<QString, float>> &entries, QMap<QString, QColor> colours = kColours)
{
    // The image is 2 * 100 + 300 = 500 pixels a side. The pie's square covers 150 to 349, which
    // leaves 150 pixels for labels on every side.
    ZylPieChart pie(kRadius, entries, colours);
    QImage image(2 * kRadius + 300, 2 * kRadius + 300, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill the white checks and the dark
    // counts would read garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kOrigin);
    pie.paint(&painter, nullptr, nullptr);
    return image;
}

// The pixel at `degrees` (counter-clockwise from three o'clock) and 60 % of the radius.
QColor at(const QImage &image, double degrees)
{
    // Image y grows downward, so the sine is subtracted. At 45 degrees the offset is int(42.4) =
    // 42, which gives pixel (292, 208) around the centre (250, 250); at 225 degrees it is (208,
    // 292).
    const double rad = qDegreesToRadians(degrees);
    const QPoint centre = kOrigin + QPoint(kRadius, kRadius);
    return image.pixelColor(centre.x() + int(0.6 * kRadius * std::cos(rad)),
                            centre.y() - int(0.6 * kRadius * std::sin(rad)));
}

bool isWhite(const QColor &c)
{
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

// The slices darken downward; the hue stays.
bool isGreen(const QColor &c)
{
    return c.green() > 120 && c.red() < 40 && c.blue() < 40;
}
bool isYellow(const QColor &c)
{
    // Red and green must stay within 20 of each other, which holds while yellow darkens evenly but
    // shuts out orange tones.
    return c.red() > 120 && c.green() > 120 && c.blue() < 40 && qAbs(c.red() - c.green()) < 20;
}
bool isRed(const QColor &c)
{
    return c.red() > 120 && c.green() < 40 && c.blue() < 40;
}

// Counts the pixels of the area, edges included, whose grey value is below 100. Pure red has a
// grey value of 87 and would count too, so the area must lie outside the pie.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return count;
}

} // namespace

void TestPieChart::labelText_data()
{
    QTest::addColumn<float>("percentage");
    QTest::addColumn<QString>("text");
    // 37.5 is a tie and must go up to 38; 12.4 and 33.33 go down.
    QTest::newRow("half rounds up") << 37.5f << "C2 - 38%";
    QTest::newRow("below half") << 12.4f << "C2 - 12%";
    QTest::newRow("zero") << 0.0f << "C2 - 0%";
    QTest::newRow("a third") << float(100.0 / 3.0) << "C2 - 33%";
    QTest::newRow("whole") << 100.0f << "C2 - 100%";
}

void TestPieChart::labelText()
{
    QFETCH(float, percentage);
    QFETCH(QString, text);
    QCOMPARE(ZylPieChartRenderer::labelText(ZylPieSlice{QStringLiteral("C2"), Qt::yellow, percentage}), text);
}

void TestPieChart::slicesFollowEntriesFromThreeOClock()
{
    // A quarter each for C1 then C2: the lower half stays unpainted.
    const QImage image = paint({{QStringLiteral("C1"), 25.0f}, {QStringLiteral("C2"), 25.0f}});
    // A quarter spans 90 degrees, so 45 and 135 hit the middle of C1 and C2. The shares are not
    // scaled up to fill the circle: 25 + 25 paints half of it.
    QVERIFY2(isGreen(at(image, 45)), qPrintable(at(image, 45).name()));
    QVERIFY2(isYellow(at(image, 135)), qPrintable(at(image, 135).name()));
    QVERIFY(isWhite(at(image, 225)));
    QVERIFY(isWhite(at(image, 315)));

    // The gradient: the top of a slice is its own colour, lower down darker.
    const QRect square(kOrigin, QSize(2 * kRadius, 2 * kRadius));
    // Both samples lie inside C1: one about 85 pixels above the centre, the other just above the
    // three o'clock line.
    const QColor top = image.pixelColor(square.center().x() + 20, square.top() + 15);
    const QColor low = image.pixelColor(square.center().x() + 80, square.center().y() - 5);
    QVERIFY(isGreen(top));
    QVERIFY2(top.green() > low.green() + 20, qPrintable(top.name() + low.name()));

    QGraphicsScene scene;
    auto *pie = new ZylPieChart(kRadius, {}, kColours);
    // The scene takes ownership of the item and deletes it. The bounding rectangle is the full
    // square even with no entries.
    scene.addItem(pie);
    QCOMPARE(pie->boundingRect(), QRectF(0, 0, 200, 200));
}

void TestPieChart::unknownLabelPaintsAsC3()
{
    QMap<QString, QColor> colours = kColours;
    // X gets a colour of its own on purpose: red at 225 and 315 degrees then proves that the chart
    // took the C3 colour and not the one listed for X.
    colours.insert(QStringLiteral("X"), Qt::blue);
    const QImage image =
        paint({{QStringLiteral("C1"), 25.0f}, {QStringLiteral("C2"), 25.0f}, {QStringLiteral("X"), 50.0f}}, colours);
    QVERIFY(isGreen(at(image, 45)));
    QVERIFY(isYellow(at(image, 135)));
    QVERIFY2(isRed(at(image, 225)), qPrintable(at(image, 225).name()));
    QVERIFY(isRed(at(image, 315)));

    // Without a colour for C3 the slice has none: nothing is drawn there.
    colours.remove(QStringLiteral("C3"));
    const QImage uncoloured =
        paint({{QStringLiteral("C1"), 25.0f}, {QStringLiteral("C2"), 25.0f}, {QStringLiteral("X"), 50.0f}}, colours);
    QVERIFY(!isRed(at(uncoloured, 225)));
}

void TestPieChart::zeroSliceStillGetsItsLabel()
{
    // Labels at 0 degrees sit right of the rim, at 180 degrees left of it.
    const QPoint centre = kOrigin + QPoint(kRadius, kRadius);
    // Both boxes start 12 pixels off the rim and are 60 wide: x runs from 362 to 421 on the right
    // and from 78 to 137 on the left.
    const QRect right(centre.x() + kRadius + 12, centre.y() - 12, 60, 24);
    const QRect left(centre.x() - kRadius - 72, centre.y() - 12, 60, 24);

    // A single slice of 100 % has its middle at 180 degrees, so its label is on the left and the
    // right box stays empty.
    const QImage whole = paint({{QStringLiteral("C2"), 100.0f}});
    QVERIFY(darkPixels(whole, left) > 20);
    QCOMPARE(darkPixels(whole, right), 0);

    // The zero slice takes no angle, so its middle is 0 degrees and its label goes right, while C2
    // still fills the circle, the sample at 45 degrees included.
    const QImage withZero = paint({{QStringLiteral("C1"), 0.0f}, {QStringLiteral("C2"), 100.0f}});
    QVERIFY(darkPixels(withZero, left) > 20);
    QVERIFY(darkPixels(withZero, right) > 20);
    QVERIFY(isYellow(at(withZero, 45)));
}

void TestPieChart::emptyEntriesPaintNothing()
{
    const QImage image = paint({});
    // QVERIFY leaves the function at the first pixel that is not white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(isWhite(image.pixelColor(x, y)));
}

QTEST_MAIN(TestPieChart)
#include "tst_piechart.moc"

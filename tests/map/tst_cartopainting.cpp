/*
 * Paints single cells of a map table into small in-memory pictures and judges them by their
 * pixels: fills, markers, bold text, reading direction, clipping and text colour. A test writes
 * text and roles into a table, hands the cell's index to the delegate that serves its part of the
 * map, and reads back one pixel, a count of dark pixels or the box they fill. The dangers of the
 * first three columns, the systems of the first three rows and the situations below them have one
 * screen delegate each, and several tests run the export delegate on the same cell for comparison.
 * Tool tips are the exception: they are asked for with a help event and nothing is painted.
 */
#include "ZylCartoBottomRightDelegate.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoTopLeftDelegate.h"
#include "ZylCartoTopRightDelegate.h"
#include "ZylDelegateForExport.h"
#include "ZylExtendedItem.h"

#include <QImage>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

namespace {

// The sampled points depend on this size: (6, 4) has to stay clear of text and borders, and the
// marker's corner is counted back from the right and bottom edges.
const QSize kCell(60, 24);

// One cell painted by a delegate on a white picture of the cell's size.
QImage paintCell(const QStyledItemDelegate &delegate, const QModelIndex &index, const QSize &size = kCell,
                 bool selected = false)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filled white first, a pixel the delegate leaves alone
    // reads as white, which is what the tests expect of a cell without colour.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled;
    if (selected)
        option.state |= QStyle::State_Selected;
    delegate.paint(&painter, option, index);
    // The painter is ended before the picture is handed back, so that nothing is still drawing on
    // it when its pixels are read.
    painter.end();
    return image;
}

// Counts pixels whose grey value is below 128. qGray() weighs red 11, green 16 and blue 5 out of
// 32, so a plain #FF00FF fill gives 127 and counts as dark too: compare counts only between cells
// on light or equal fills.
int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

// The box holding the dark pixels of a picture.
QRect inkBox(const QImage &image)
{
    // Starts null; uniting it with one-pixel boxes grows it to the smallest box around them. A
    // picture without dark pixels gives the null box back, for which isEmpty() is true.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestCartoPainting : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: made in init(), deleted in cleanup(). The delegates built on it are
    // locals or temporaries of a test, so they are gone before the table is.
    ZylCartoMainTable *m_grid = nullptr;

    // Writes the text, creating the item where there is none, and returns the cell's index. Tests
    // call it before m_grid->item(), which they use without a null check.
    QModelIndex cell(int row, int column, const QString &text)
    {
        m_grid->itemOrCreate(row, column)->setText(text);
        return m_grid->model()->index(row, column);
    }

private slots:
    // Qt Test calls this before every data row, so roles and texts set by one row never reach the
    // next. Six rows and columns leave three of each past the header bands, and the tests go up to
    // index 5.
    void init()
    {
        m_grid = new ZylCartoMainTable;
        m_grid->setRowCount(6);
        m_grid->setColumnCount(6);
    }
    void cleanup() { delete m_grid; }

    // An invalid QColor in "fill" stands for a cell without a colour of its own. "10" next to "1"
    // checks that the whole text is matched and not its first digit.
    void situationFillFollowsTheType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("type 1") << "1" << QColor() << QColor("#FF00FF");
        QTest::newRow("type 2") << "2" << QColor() << QColor("#CCFFFF");
        QTest::newRow("type 10") << "10" << QColor() << QColor("#FF99CC");
        QTest::newRow("0") << "0" << QColor() << QColor(Qt::white);
        QTest::newRow("empty") << "" << QColor() << QColor(Qt::white);
        QTest::newRow("other text") << "abc" << QColor() << QColor(Qt::white);
        QTest::newRow("fill colour wins") << "10" << QColor(Qt::yellow) << QColor(Qt::yellow);
    }

    void situationFillFollowsTheType()
    {
        QFETCH(QString, text);
        QFETCH(QColor, fill);
        QFETCH(QColor, expected);
        const QModelIndex index = cell(4, 4, text);
        // The role is written even when the colour is invalid, so those rows also expect an
        // invalid colour to count as no fill.
        m_grid->item(4, 4)->setData(ZylExtendedItem::FillColorRole, fill);
        ZylCartoBottomRightDelegate screen(m_grid);
        ZylDelegateForExport exported(m_grid);
        // A point of the cell away from its text, markers and borders.
        QCOMPARE(QColor(paintCell(screen, index).pixel(6, 4)), expected);
        QCOMPARE(QColor(paintCell(exported, index).pixel(6, 4)), expected);
    }

    void scenarioCountMarkerOnScreenOnly_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("marked");
        QTest::newRow("two scenarios") << 2 << true;
        QTest::newRow("none (-1)") << -1 << false;
        QTest::newRow("zero") << 0 << false;
    }

    void scenarioCountMarkerOnScreenOnly()
    {
        QFETCH(int, count);
        QFETCH(bool, marked);
        const QModelIndex index = cell(4, 4, QString());
        m_grid->item(4, 4)->setData(ZylExtendedItem::PageIntRole, count);
        // With a 60 by 24 cell this is the pixel (50, 15).
        const QPoint corner(kCell.width() - 10, kCell.height() - 9); // inside the marker square, off its digit
        // The temporary delegate lives until the end of the whole expression, so it outlasts both
        // the painting and the pixel read.
        const QColor onScreen = paintCell(ZylCartoBottomRightDelegate(m_grid), index).pixel(corner);
        const QColor onExport = paintCell(ZylDelegateForExport(m_grid), index).pixel(corner);
        // Checked before the branch below, so it holds for the marked row too: the export leaves
        // this corner white whatever the count.
        QCOMPARE(onExport, QColor(Qt::white));
        if (!marked) {
            QCOMPARE(onScreen, QColor(Qt::white));
            return;
        }
        // Asks only for a greenish tint, green above both red and blue, so the exact shade may
        // change without failing the test.
        QVERIFY(onScreen.green() > onScreen.red() && onScreen.green() > onScreen.blue());
        QVERIFY(onScreen != QColor(Qt::white));
        // The count is written in the square.
        const QImage marker = paintCell(ZylCartoBottomRightDelegate(m_grid), index)
                                  .copy(kCell.width() - 9, kCell.height() - 10, 9, 9);
        QVERIFY(darkPixels(marker) > 0);
    }

    void countersWearTheTypeColours_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("p1") << 0 << QColor("#FF00FF");
        QTest::newRow("p2") << 1 << QColor("#CCFFFF");
        QTest::newRow("p10") << 2 << QColor("#FF99CC");
    }

    // The screen colour is read first, while the counter has no fill of its own; the export is
    // then read with a fill set. The column number also picks the export's colour from the list: 0
    // gives #00FF00, 1 gives #FFFF00, 2 gives #FF0000.
    void countersWearTheTypeColours()
    {
        QFETCH(int, column);
        QFETCH(QColor, expected);
        const QModelIndex index = cell(1, column, QString());
        QCOMPARE(QColor(paintCell(ZylCartoTopLeftDelegate(m_grid), index).pixel(6, 4)), expected);
        // The export marks a counter that has a fill colour in a colour of its own.
        m_grid->item(1, column)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::blue));
        // The blue only sets the marking off: neither it nor the type colour is expected in the
        // exported cell.
        const QColor exported = paintCell(ZylDelegateForExport(m_grid), index).pixel(6, 4);
        QCOMPARE(exported, QColor(QStringList{"#00FF00", "#FFFF00", "#FF0000"}.at(column)));
    }

    // Weight is judged by ink: the same text in a cell of the same size leaves more dark pixels
    // when it is bold.
    void genericDangersAndFirstLevelAreBold()
    {
        const QString text = QStringLiteral("HHHH");
        ZylCartoTopLeftDelegate band(m_grid);
        const int generic = darkPixels(paintCell(band, cell(4, 0, text)));
        const int specific = darkPixels(paintCell(band, cell(4, 1, text)));
        QVERIFY2(generic > specific, qPrintable(QStringLiteral("%1 vs %2").arg(generic).arg(specific)));
        // Row 1 of column 0 is a counter: not bold.
        const QModelIndex counter = cell(1, 0, text);
        const QModelIndex neighbour = cell(1, 1, text);
        // Both counters get the same white fill so that only their text is counted. The magenta of
        // column 0 would itself count as dark.
        m_grid->item(1, 0)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::white));
        m_grid->item(1, 1)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::white));
        QCOMPARE(darkPixels(paintCell(band, counter)), darkPixels(paintCell(band, neighbour)));

        ZylCartoTopRightDelegate columns(m_grid);
        const int firstLevel = darkPixels(paintCell(columns, cell(0, 4, text)));
        const QModelIndex plain = cell(4, 4, text); // rows from 3 paint like row 0
        // The reference cell is painted by another delegate, so its font is set outright, at
        // normal weight.
        m_grid->item(4, 4)->setData(Qt::FontRole, QFont(QStringLiteral("Arial"), 9));
        QVERIFY(firstLevel > darkPixels(paintCell(ZylCartoBottomRightDelegate(m_grid), plain)));
    }

    void lowerLevelsOfTheColumnBandReadUpwards_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("upwards");
        QTest::newRow("first level") << 0 << false;
        QTest::newRow("second level") << 1 << true;
        QTest::newRow("third level") << 2 << true;
    }

    void lowerLevelsOfTheColumnBandReadUpwards()
    {
        QFETCH(int, row);
        QFETCH(bool, upwards);
        const QModelIndex index = cell(row, 4, QStringLiteral("Pompe"));
        m_grid->item(row, 4)->setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
        // Narrow and tall, so that a word written upwards has the room to come out higher than it
        // is wide.
        const QSize tall(40, 90);
        const QImage image = paintCell(ZylCartoTopRightDelegate(m_grid), index, tall);
        // Two pixels are trimmed from each side so that borders are not taken for text. The box is
        // therefore measured from (2, 2) of the cell, not from its corner.
        const QRect ink = inkBox(image.copy(2, 2, tall.width() - 4, tall.height() - 4));
        QVERIFY(!ink.isEmpty());
        QCOMPARE(ink.height() > ink.width(), upwards);
        if (upwards) // read from the bottom: the text starts at the cell's lower edge
            QVERIFY(ink.bottom() > tall.height() / 2);
    }

    void longTextsStayInsideTheirCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("danger band") << 5 << 1;
        QTest::newRow("upward, column band") << 1 << 4;
        QTest::newRow("first level") << 0 << 4;
    }

    // The cell is painted in the middle of a larger white picture, so that text running over its
    // edges lands on pixels that can be counted.
    void longTextsStayInsideTheirCell()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        const QModelIndex index = cell(row, column, QStringLiteral("Evénements ou Eléments Dangereux du site"));
        QImage image(QSize(160, 100), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(50, 30, 60, 30);
        option.state = QStyle::State_Enabled;
        if (column < 3)
            ZylCartoTopLeftDelegate(m_grid).paint(&painter, option, index);
        else
            ZylCartoTopRightDelegate(m_grid).paint(&painter, option, index);
        painter.end();
        // Without this, a delegate that paints nothing would pass the comparison below with 0 on
        // both sides.
        QVERIFY(darkPixels(image.copy(option.rect)) > 0);
        // Every dark pixel of the picture has to lie in the cell, with one more pixel allowed on
        // the right and at the bottom: x from 50 to 110 and y from 30 to 60.
        QCOMPARE(darkPixels(image), darkPixels(image.copy(option.rect.adjusted(0, 0, 1, 1))));
    }

    // Written upwards in a short row, a long name is cut at its end and kept
    // two pixels off the cell's edges: it never meets the row above or below.
    void upwardTextStaysOffTheNeighbourRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("second level") << 1;
        QTest::newRow("third level") << 2;
    }

    void upwardTextStaysOffTheNeighbourRows()
    {
        QFETCH(int, row);
        const QModelIndex index = cell(row, 4, QStringLiteral("Fct/Ph/Ssyst111"));
        QImage image(QSize(160, 100), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(50, 35, 100, 30);
        option.state = QStyle::State_Enabled;
        ZylCartoTopRightDelegate(m_grid).paint(&painter, option, index);
        painter.end();
        // Stricter than darkPixels(): the limit of 200 also catches the faint, smoothed edges of
        // letters.
        auto inked = [&image](const QRect &wanted) {
            // Cuts the area to the picture, as pixel() must not be asked for a point outside it.
            // The lower strip below runs from y 63 to 102, while the picture ends at 99.
            const QRect area = wanted & image.rect();
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 200)
                        ++count;
            return count;
        };
        QVERIFY(inked(option.rect.adjusted(1, 2, -1, -2)) > 0);
        // The cell covers y 35 to 64. This strip takes in 0 to 36, the rows above and the cell's
        // first two pixel rows; the next one starts at 63 and takes in its last two.
        QCOMPARE(inked(QRect(0, 0, 160, option.rect.top() + 2)), 0);
        QCOMPARE(inked(QRect(0, option.rect.bottom() - 1, 160, 40)), 0);
    }

    // A text cut short by its cell shows whole in a tool tip over the cell.
    void cutTextsShowWholeInATooltip_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        const QString name = QStringLiteral("Fct/Ph/Ssyst111");
        QTest::newRow("upward in a short row") << 1 << 4 << name << QSize(100, 30) << true;
        // Same name and width as the row before, with only the height changed: text written
        // upwards is cut by the cell's height, not its width.
        QTest::newRow("upward in a tall row") << 2 << 4 << name << QSize(100, 150) << false;
        QTest::newRow("danger title") << 2 << 2 << "Evénements ou Eléments Dangereux" << QSize(100, 30) << true;
        QTest::newRow("danger that wraps") << 2 << 0 << "DANGERS GENERIQUES" << QSize(100, 30) << false;
        QTest::newRow("first level") << 0 << 4 << name << QSize(100, 30) << false;
        QTest::newRow("situation") << 5 << 5 << "10" << QSize(100, 30) << false;
        QTest::newRow("long situation text") << 5 << 5 << "Fuite de solvant au dépotage" << QSize(60, 24) << true;
    }

    void cutTextsShowWholeInATooltip()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        const QModelIndex index = cell(row, column, text);
        ZylCartoTopLeftDelegate dangers(m_grid);
        ZylCartoTopRightDelegate systems(m_grid);
        ZylCartoBottomRightDelegate situations(m_grid);
        // The column is tested first, so the cell (2, 2) goes to the dangers although its row is
        // below 3. The casts give the branches of the conditional one common pointer type.
        QAbstractItemDelegate *delegate = column < 3 ? static_cast<QAbstractItemDelegate *>(&dangers)
                                          : row < 3  ? static_cast<QAbstractItemDelegate *>(&systems)
                                                     : &situations;
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), size);
        option.state = QStyle::State_Enabled;
        m_grid->show();
        // QToolTip has one text for the whole application, so what an earlier row showed could
        // otherwise be read by the check below.
        QToolTip::hideText();
        // The point (5, 5) lies inside the option's rectangle in every row. The event goes
        // straight to the delegate, without waiting for a mouse to hover.
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), m_grid->viewport()->mapToGlobal(QPoint(5, 5)));
        delegate->helpEvent(&tip, m_grid, option, index);
        QCOMPARE(QToolTip::text(), cut ? text : QString());
        QToolTip::hideText();
    }

    // Dark text reads badly on the magenta of type 1: its cells and the "p1"
    // counter write it white. Light text stays as it is.
    void textOnTheTypeOneMagentaIsWhite_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("white");
        const QColor grey(80, 80, 80);
        QTest::newRow("type 1") << 5 << 5 << "1" << grey << true;
        QTest::newRow("p1 counter") << 1 << 0 << "p1 = 35" << grey << true;
        QTest::newRow("type 2") << 5 << 5 << "2" << grey << false;
        QTest::newRow("p2 counter") << 1 << 1 << "p2 = 4" << grey << false;
        // This row and the yellow one share cell and text and differ only in foreground, so the
        // switch to white has to depend on how dark the text colour is.
        QTest::newRow("type 1, dark blue") << 5 << 5 << "1" << QColor(QStringLiteral("#1f3a5f")) << true;
        QTest::newRow("p1 counter, black") << 1 << 0 << "p1 = 35" << QColor(Qt::black) << true;
        QTest::newRow("type 1, light yellow") << 5 << 5 << "1" << QColor(Qt::yellow) << false;
    }

    void textOnTheTypeOneMagentaIsWhite()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QColor, foreground);
        QFETCH(bool, white);
        const QModelIndex index = cell(row, column, text);
        m_grid->item(row, column)->setData(Qt::ForegroundRole, QBrush(foreground));
        // The same cell goes through the export delegate and the screen delegate of its column,
        // and both have to follow the same rule.
        for (bool exported : {false, true}) {
            QImage image;
            if (exported)
                image = paintCell(ZylDelegateForExport(m_grid), index);
            else if (column < 3)
                image = paintCell(ZylCartoTopLeftDelegate(m_grid), index);
            else
                image = paintCell(ZylCartoBottomRightDelegate(m_grid), index);
            // Text pixels in its own colour against white ones, away from the borders.
            int own = 0;
            int light = 0;
            for (int y = 2; y < image.height() - 2; ++y) {
                for (int x = 2; x < image.width() - 2; ++x) {
                    const QColor pixel = image.pixel(x, y);
                    // The three channel differences are added up, so slightly blended text still
                    // counts: on grey 80, a pixel of 90, 90, 90 is 30 away. The fills count as
                    // neither kind: #FF00FF is 430 away from that grey, and the lowest channel of
                    // #CCFFFF is 204, short of the 235 asked of white.
                    if (qAbs(pixel.red() - foreground.red()) + qAbs(pixel.green() - foreground.green())
                            + qAbs(pixel.blue() - foreground.blue())
                        < 60)
                        ++own;
                    else if (qMin(pixel.red(), qMin(pixel.green(), pixel.blue())) > 235)
                        ++light;
                }
            }
            // Both counts matter: white text must leave no trace of the original colour, and kept
            // text no white pixel.
            QVERIFY2(white ? own == 0 && light > 0 : own > 0 && light == 0, exported ? "export" : "screen");
        }
    }

    // Empty cells are used so that the sampled pixel shows the tint alone. The situation cell only
    // has to turn bluish, while the column band has to match one exact colour.
    void selectedCellsAreTinted()
    {
        const QModelIndex index = cell(4, 4, QString());
        const QColor tinted = paintCell(ZylCartoBottomRightDelegate(m_grid), index, kCell, true).pixel(6, 4);
        QVERIFY(tinted != QColor(Qt::white));
        QVERIFY(tinted.blue() > tinted.red());
        const QColor band = paintCell(ZylCartoTopRightDelegate(m_grid), cell(1, 4, QString()), kCell, true).pixel(6, 4);
        QCOMPARE(band, QColor("#E8EEFB"));
    }
};

QTEST_MAIN(TestCartoPainting)
#include "tst_cartopainting.moc"

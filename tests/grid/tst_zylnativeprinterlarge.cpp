#include "ZylNativePrinter.h"

#include <QHeaderView>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tall enough that no single picture of it is held: a black cell in every row.
std::unique_ptr<QTableWidget> tallGrid()
{
    std::unique_ptr<QTableWidget> grid(new QTableWidget(900, 6));
    grid->verticalHeader()->setMinimumSectionSize(1);
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setRowHeight(row, 30);
        auto *item = new QTableWidgetItem(QString::number(row));
        item->setBackground(Qt::black);
        grid->setItem(row, 2, item);
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnWidth(column, 120);
    return grid;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

class TestZylNativePrinterLarge : public QObject
{
    Q_OBJECT
private slots:
    // 27 000 pixels high: printed in bands that must join without a gap.
    void largeTableOnOnePdfPage()
    {
        QTemporaryDir dir;
        auto grid = tallGrid();
        ZylNativePrinter printer(grid.get(), nullptr, false, true, true);
        const QSize picture = printer.pictureSize();
        QVERIFY(qint64(picture.width()) * picture.height() > (1 << 24));

        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath("tall.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.printInSinglePageSlot(&pdf);

        QCOMPARE(QProcess::execute("pdftoppm", {"-png", "-r", "150", dir.filePath("tall.pdf"),
                                                dir.filePath("tall")}),
                 0);
        const QImage page(dir.filePath("tall-1.png"));
        QVERIFY(!page.isNull());
        // The black column runs from just below the header to the bottom of
        // the picture, which fills the page's height: every band is there.
        const double columnCentre = (picture.width() - 6 * 120 + 2 * 120 + 60) / double(picture.width());
        const double pictureWidth = page.height() * double(picture.width()) / picture.height();
        const int x = int(columnCentre * pictureWidth);
        const int firstRow = page.height() / 100;
        for (int y = firstRow; y < page.height() - 2; ++y)
            QVERIFY2(isDark(page.pixel(x, y)), qPrintable(QStringLiteral("white at %1, %2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestZylNativePrinterLarge)
#include "tst_zylnativeprinterlarge.moc"

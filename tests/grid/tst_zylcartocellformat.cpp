#include "ZylBddCartoManager.h"
#include "ZylCartoCellFormat.h"

#include <QGuiApplication>
#include <QtTest>

// The store keeps a map cell's font and colour as text; these checks tie its
// written-out defaults and the map's conversions to Qt's own forms.
class TestZylCartoCellFormat : public QObject
{
    Q_OBJECT
private slots:
    void storeDefaultsAreQtForms();
    void fontRoundTrip();
    void foregroundRoundTrip();
    void unreadableTexts_data();
    void unreadableTexts();
    void converterReusesParsedForms();
};

void TestZylCartoCellFormat::storeDefaultsAreQtForms()
{
    QCOMPARE(ZylBddCartoManager::defaultFontText(), QFont(QStringLiteral("Arial"), 9).toString());
    QCOMPARE(ZylBddCartoManager::defaultTextColor(), QColor(80, 80, 80).name());

    ZylCartoCell cell;
    cell.setFontText(ZylBddCartoManager::defaultFontText());
    cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
    ZylCartoCellFormat format;
    QCOMPARE(format.font(cell).family(), QStringLiteral("Arial"));
    QCOMPARE(format.font(cell).pointSize(), 9);
    QCOMPARE(format.foreground(cell).style(), Qt::SolidPattern);
    QCOMPARE(format.foreground(cell).color(), QColor(80, 80, 80));
}

void TestZylCartoCellFormat::fontRoundTrip()
{
    QFont font(QStringLiteral("Courier"), 14);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    ZylCartoCell cell;
    ZylCartoCellFormat::setFont(cell, font);
    QCOMPARE(cell.fontText(), font.toString());
    const QFont read = ZylCartoCellFormat().font(cell);
    QCOMPARE(read.toString(), font.toString());
    QVERIFY(read.bold() && read.italic() && read.underline());
}

void TestZylCartoCellFormat::foregroundRoundTrip()
{
    ZylCartoCell cell;
    ZylCartoCellFormat::setForeground(cell, QBrush(QColor(18, 52, 86)));
    QCOMPARE(cell.foregroundName(), QStringLiteral("#123456"));
    const QBrush read = ZylCartoCellFormat().foreground(cell);
    QCOMPARE(read.style(), Qt::SolidPattern);
    QCOMPARE(read.color(), QColor(18, 52, 86));
}

void TestZylCartoCellFormat::unreadableTexts_data()
{
    QTest::addColumn<QString>("fontText");
    QTest::addColumn<QString>("colorName");
    QTest::addColumn<bool>("brush");
    QTest::newRow("empty: default font, no brush") << QString() << QString() << false;
    QTest::newRow("fields cut") << QStringLiteral("Arial,9,-1") << QStringLiteral("no such colour") << true;
    QTest::newRow("too many fields") << QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0,0,0,0,0,0,0,0,0")
                                     << QStringLiteral("#12") << true;
}

void TestZylCartoCellFormat::unreadableTexts()
{
    QFETCH(QString, fontText);
    QFETCH(QString, colorName);
    QFETCH(bool, brush);
    ZylCartoCell cell;
    cell.setFontText(fontText);
    cell.setForegroundName(colorName);
    ZylCartoCellFormat format;
    QCOMPARE(format.font(cell).toString(), QFont().toString());
    const QBrush read = format.foreground(cell);
    QCOMPARE(read.style(), brush ? Qt::SolidPattern : Qt::NoBrush);
    if (brush)
        QVERIFY(!read.color().isValid());
}

void TestZylCartoCellFormat::converterReusesParsedForms()
{
    ZylCartoCell a;
    a.setFontText(QStringLiteral("Courier,11,-1,5,50,0,0,0,0,0"));
    a.setForegroundName(QStringLiteral("#ff0000"));
    ZylCartoCell b = a;
    b.setForegroundName(QStringLiteral("#00ff00"));
    ZylCartoCellFormat format;
    QCOMPARE(format.font(a).pointSize(), 11);
    QCOMPARE(format.font(b).pointSize(), 11);
    QCOMPARE(format.foreground(a).color(), QColor(Qt::red));
    QCOMPARE(format.foreground(b).color(), QColor(Qt::green));
}

QTEST_MAIN(TestZylCartoCellFormat)
#include "tst_zylcartocellformat.moc"

/*
 * Checks the text forms in which a map cell keeps its font and colour, and the table item built
 * from such a cell. Texts go from the store's defaults or from Qt objects into a ZylCartoCell, and
 * ZylCartoCellFormat turns them back into QFont and QBrush. The last test compares the item made
 * by newItem, role by role, with one filled by hand from the same cell. The tests share no state:
 * each builds its own cells and converter.
 */
#include "ZylBddCartoManager.h"
#include "ZylCartoCellFormat.h"
#include "ZylExtendedItem.h"

#include <QGuiApplication>
#include <QtTest>
#include <memory>

// QtTest carries table columns in QVariant, so the cell type must be declared here, before
// addColumn and QFETCH use it below.
Q_DECLARE_METATYPE(ZylCartoCell)

// The store keeps a map cell's font and colour as text; these checks tie its
// written-out defaults and the map's conversions to Qt's own forms.
class TestZylCartoCellFormat : public QObject
{
    Q_OBJECT
private slots:
    void storeDefaultsAreQtForms();
    void fontRoundTrip();
    void foregroundRoundTrip();
    // QtTest pairs a slot with the slot of the same name plus "_data": it fills the table first,
    // then runs the test once for each row. Renaming one of the two breaks the pair.
    void unreadableTexts_data();
    void unreadableTexts();
    void converterReusesParsedForms();
    void newItemShowsTheStoredCell_data();
    void newItemShowsTheStoredCell();
};

void TestZylCartoCellFormat::storeDefaultsAreQtForms()
{
    QCOMPARE(ZylBddCartoManager::defaultFontText(), QFont(QStringLiteral("Arial"), 9).toString());
    // name() writes "#rrggbb" in lowercase hex, and 80 is 0x50, so the default has to read
    // "#505050".
    QCOMPARE(ZylBddCartoManager::defaultTextColor(), QColor(80, 80, 80).name());

    // The same texts now go the other way, to show that the defaults are also readable by the
    // map's conversion.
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
    // A new converter has seen no other cell, so what it returns can come only from the text in
    // this one.
    const QFont read = ZylCartoCellFormat().font(cell);
    QCOMPARE(read.toString(), font.toString());
    QVERIFY(read.bold() && read.italic() && read.underline());
}

void TestZylCartoCellFormat::foregroundRoundTrip()
{
    ZylCartoCell cell;
    ZylCartoCellFormat::setForeground(cell, QBrush(QColor(18, 52, 86)));
    // 18, 52 and 86 are 0x12, 0x34 and 0x56, three different values, so swapped channels would
    // show.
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
    // An empty colour name and an unreadable one differ: the first gives no brush at all, the
    // second a solid brush whose colour is invalid.
    QTest::newRow("empty: default font, no brush") << QString() << QString() << false;
    QTest::newRow("fields cut") << QStringLiteral("Arial,9,-1") << QStringLiteral("no such colour") << true;
    // "#12" has only two hex digits; QColor needs at least three after the "#".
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
    // The fallback is the application's default font, not the store's Arial 9.
    QCOMPARE(format.font(cell).toString(), QFont().toString());
    const QBrush read = format.foreground(cell);
    QCOMPARE(read.style(), brush ? Qt::SolidPattern : Qt::NoBrush);
    // The colour is checked only when a brush is expected, because a default QBrush carries a
    // valid black and would fail this test.
    if (brush)
        QVERIFY(!read.color().isValid());
}

void TestZylCartoCellFormat::converterReusesParsedForms()
{
    // Both cells hold the same font text but different colour names, and one converter serves them
    // in turn. A parsed form kept from the first cell must not be returned for the second once the
    // text differs, or b would come out red.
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

void TestZylCartoCellFormat::newItemShowsTheStoredCell_data()
{
    QTest::addColumn<ZylCartoCell>("cell");
    ZylCartoCell plain;
    plain.setValue(QStringLiteral("1"));
    plain.setFontText(ZylBddCartoManager::defaultFontText());
    plain.setForegroundName(ZylBddCartoManager::defaultTextColor());
    QTest::newRow("stored defaults") << plain;
    // Most rows start from a copy of plain, so a failing row points to the fields set after the
    // copy.
    ZylCartoCell framed = plain;
    framed.setBorderAll(true);
    framed.setBorderLeft(true);
    framed.setBorderRight(true);
    framed.setBorderTop(true);
    framed.setBorderBottom(true);
    framed.setBorderWidth(2.0f);
    // 2 stands for right: it is the last index of the alignment array in the test below.
    framed.setAlignment(2);
    QTest::newRow("every border, right-aligned") << framed;
    ZylCartoCell thin = plain;
    thin.setBorderWidth(0.0f);
    thin.setBorderBottom(true);
    QTest::newRow("width 0, one border") << thin;
    ZylCartoCell noted = plain;
    noted.setSousSysteme(QStringLiteral("sous-système"));
    noted.setItemRisque(QStringLiteral("item"));
    noted.setSituationRisque(QStringLiteral("situation"));
    noted.setRemarque(QStringLiteral("remarque"));
    noted.setFontText(QStringLiteral("Courier,11,-1,5,75,1,0,0,0,0"));
    noted.setForegroundName(QStringLiteral("#123456"));
    QTest::newRow("notes, own font and colour") << noted;
    ZylCartoCell emptyNotes = plain;
    emptyNotes.setRemarque(QLatin1String(""));
    emptyNotes.setSousSysteme(QLatin1String(""));
    QTest::newRow("empty notes, not none") << emptyNotes;
    QTest::newRow("empty record") << ZylCartoCell();
    ZylCartoCell filled = plain;
    filled.setFillName(QStringLiteral("#123456"));
    QTest::newRow("fill colour") << filled;
    ZylCartoCell seeThrough = plain;
    // With eight hex digits Qt reads the alpha first: 0x80 is alpha 128, followed by pure red.
    seeThrough.setFillName(QStringLiteral("#80ff0000"));
    QTest::newRow("fill colour with alpha") << seeThrough;
    ZylCartoCell unreadable = plain;
    // QColor gives an invalid colour for a name it can't read, and that is the value expected in
    // FillColorRole.
    unreadable.setFillName(QStringLiteral("not a colour"));
    QTest::newRow("unreadable fill is none") << unreadable;
}

// The item carries every role the record holds, as one built role by role.
void TestZylCartoCellFormat::newItemShowsTheStoredCell()
{
    QFETCH(ZylCartoCell, cell);
    ZylExtendedItem expected;
    const Qt::Alignment across[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // The stored alignment picks left, centre or right, and qBound clamps it to the array: -1
    // would read as 0 and 5 as 2. Vertical centring is added in each case.
    expected.setData(Qt::TextAlignmentRole, int(Qt::AlignVCenter | across[qBound(0, cell.alignment(), 2)]));
    // The static conversions are used here, so the expected values don't pass through the
    // converter object that builds the item.
    expected.setData(Qt::FontRole, ZylCartoCellFormat::fontFromText(cell.fontText()));
    expected.setData(Qt::ForegroundRole, ZylCartoCellFormat::brushFromName(cell.foregroundName()));
    expected.setText(cell.value().toString());
    expected.setData(ZylExtendedItem::BorderAllRole, cell.borderAll());
    expected.setData(ZylExtendedItem::BorderBottomRole, cell.borderBottom());
    expected.setData(ZylExtendedItem::BorderLeftRole, cell.borderLeft());
    expected.setData(ZylExtendedItem::BorderRightRole, cell.borderRight());
    expected.setData(ZylExtendedItem::BorderTopRole, cell.borderTop());
    expected.setData(ZylExtendedItem::BorderWidthRole, cell.borderWidth());
    expected.setData(ZylExtendedItem::Note1Role, cell.remarque());
    expected.setData(ZylExtendedItem::Note2Role, cell.sousSysteme());
    expected.setData(ZylExtendedItem::Note3Role, cell.itemRisque());
    expected.setData(ZylExtendedItem::Note4Role, cell.situationRisque());
    expected.setData(ZylExtendedItem::FillColorRole, QColor(cell.fillName()));

    ZylCartoCellFormat format;
    // No table takes this item over, so the test has to delete it itself.
    std::unique_ptr<ZylExtendedItem> item(format.newItem(cell));
    const QVector<int> roles = {Qt::DisplayRole, Qt::TextAlignmentRole, Qt::FontRole, Qt::ForegroundRole};
    for (int role : roles)
        QCOMPARE(item->data(role), expected.data(role));
    // The loop walks role numbers, not a list. A role added between these two ends is compared as
    // well, but one numbered outside them is not and needs its own check.
    for (int role = ZylExtendedItem::BorderWidthRole; role <= ZylExtendedItem::FillColorRole; ++role)
        QCOMPARE(item->data(role), expected.data(role));
    // Equal variants do not tell an empty note from none; the cell's record does.
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role; ++role)
        QCOMPARE(item->data(role).toString().isNull(), expected.data(role).toString().isNull());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestZylCartoCellFormat)
#include "tst_zylcartocellformat.moc"

/*
 * Checks ZylExtendedItem, its serialised forms and two paint functions against expected values,
 * bytes and pixels. ZylCellRecord turns one cell into a record; ZylCellPayloadWriter packs
 * records, row by row, behind a height and width header, and ZylCellPayloadReader hands them back
 * in the same order. Plain QDataStream output and ZylCellRecord::fromByteArray serve as the
 * reference that the writer and reader must match. Unreadable records are made by cutting or
 * patching bytes, which relies on a record starting with alignment, brush style and brush colour.
 * The tests share no state, so they can run alone or in any order.
 */
#include "ZylCellPayloadReader.h"
#include "ZylCellPayloadWriter.h"
#include "ZylCellRecord.h"
#include "ZylExtendedItem.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QtTest>

// QtTest runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. A new test has to be declared in this section
// to be run.
class TestZylExtendedItem : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void borderInvariants();
    void recordRoundTrip();
    void recordWithNoBorderMark();
    void payloadBytes();
    void largePayloadBytes_data();
    void largePayloadBytes();
    void payloadReaderStopsAtEnd();
    void damagedRecordsLeaveCellUnread_data();
    void damagedRecordsLeaveCellUnread();
    void unknownColourSpecs_data();
    void unknownColourSpecs();
    void unknownBrushStyleLeavesCellUnread();
    void fastFormMatchesStreams_data();
    void fastFormMatchesStreams();
    void commentMarker_data();
    void commentMarker();
    void framedCellRightEdge_data();
    void framedCellRightEdge();
};

void TestZylExtendedItem::defaults()
{
    ZylExtendedItem item;
    // 132 is 0x84, that is Qt::AlignHCenter (0x04) plus Qt::AlignVCenter (0x80). The same value
    // shows up as the first four bytes of the record in payloadBytes().
    QCOMPARE(item.data(Qt::TextAlignmentRole).toInt(), 132);
    // The stored type is checked on its own because toFloat() would also convert a double, so the
    // value check below could not tell the two apart.
    QCOMPARE(item.data(ZylExtendedItem::BorderWidthRole).userType(), int(QMetaType::Float));
    QCOMPARE(item.data(ZylExtendedItem::BorderWidthRole).toFloat(), 0.5f);
    QCOMPARE(item.data(ZylExtendedItem::BorderColorRole).value<QColor>(), QColor(80, 80, 80));
    QCOMPARE(item.foreground().color(), QColor(80, 80, 80));
    QCOMPARE(item.foreground().style(), Qt::SolidPattern);
    QCOMPARE(item.font().family(), QStringLiteral("Arial"));
    QCOMPARE(item.font().pointSize(), 9);
    QVERIFY(!item.font().italic());
    // This loop, like the others over roles, counts through the enum values. The border roles must
    // stay consecutive, with BorderNoneRole after BorderAllRole, and so must the four note roles.
    for (int role = ZylExtendedItem::BorderLeftRole; role <= ZylExtendedItem::BorderNoneRole; ++role)
        QCOMPARE(item.data(role).toBool(), false);
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role; ++role)
        QCOMPARE(item.data(role).toString(), QString());
    QCOMPARE(item.data(ZylExtendedItem::PageIntRole).toInt(), 0);
    QVERIFY(!item.data(ZylExtendedItem::FillColorRole).value<QColor>().isValid());

    item.setText(QStringLiteral("x"));
    QCOMPARE(item.data(Qt::EditRole).toString(), QStringLiteral("x"));
    item.setData(ZylExtendedItem::PageIntRole, 7);
    item.setData(ZylExtendedItem::FillColorRole, QColor(Qt::red));
    // clone() returns an owned base-class pointer. The cast below proves that the copy is still a
    // ZylExtendedItem and not a plain QTableWidgetItem, which would lose the behaviour of the
    // derived class.
    std::unique_ptr<QTableWidgetItem> copy(item.clone());
    QVERIFY(dynamic_cast<ZylExtendedItem *>(copy.get()));
    QCOMPARE(copy->text(), QStringLiteral("x"));
    QCOMPARE(copy->data(ZylExtendedItem::PageIntRole).toInt(), 7);
    QCOMPARE(copy->data(ZylExtendedItem::FillColorRole).value<QColor>(), QColor(Qt::red));
}

void TestZylExtendedItem::borderInvariants()
{
    ZylExtendedItem item;
    // The flags are set in conflicting order on purpose: asking for the whole frame has to
    // withdraw an earlier no-border mark.
    item.setData(ZylExtendedItem::BorderNoneRole, true);
    item.setData(ZylExtendedItem::BorderAllRole, true);
    QVERIFY(!item.data(ZylExtendedItem::BorderNoneRole).toBool());

    item.setData(ZylExtendedItem::BorderLeftRole, true);
    item.setData(ZylExtendedItem::BorderNoneRole, true);
    // The loop stops at BorderAllRole, since BorderNoneRole itself is now true. The role number
    // goes into the failure message because the loop would otherwise hide which flag stayed set.
    for (int role = ZylExtendedItem::BorderLeftRole; role <= ZylExtendedItem::BorderAllRole; ++role)
        QVERIFY2(!item.data(role).toBool(), qPrintable(QString::number(role)));

    // Clearing the frame or setting a side leaves the rest alone.
    item.setData(ZylExtendedItem::BorderTopRole, true);
    // State before this line: top and no-border are true, the frame is already false. Only setting
    // a flag to true clears others, so writing false here must change neither of the two. It also
    // shows that a side and the no-border mark can be true together.
    item.setData(ZylExtendedItem::BorderAllRole, false);
    QVERIFY(item.data(ZylExtendedItem::BorderTopRole).toBool());
    QVERIFY(item.data(ZylExtendedItem::BorderNoneRole).toBool());
}

void TestZylExtendedItem::recordRoundTrip()
{
    ZylExtendedItem source(QStringLiteral("Dangers ; é € 中"));
    source.setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
    source.setForeground(QBrush(Qt::red, Qt::Dense4Pattern));
    QFont bold(QStringLiteral("Arial"), 12);
    bold.setBold(true);
    source.setFont(bold);
    // 1.5 has an exact binary form, so the trip from float to 64-bit double and back gives the
    // same value and the comparison needs no tolerance.
    source.setData(ZylExtendedItem::BorderWidthRole, 1.5f);
    source.setData(ZylExtendedItem::BorderColorRole, QColor(Qt::blue));
    source.setData(ZylExtendedItem::BorderLeftRole, true);
    source.setData(ZylExtendedItem::BorderBottomRole, true);
    source.setData(ZylExtendedItem::BorderAllRole, true);
    for (int i = 0; i < 4; ++i)
        source.setData(ZylExtendedItem::Note1Role + i, QStringLiteral("note %1").arg(i));
    source.setData(ZylExtendedItem::PageIntRole, 12);
    source.setData(ZylExtendedItem::FillColorRole, QColor(Qt::green));

    QByteArray bytes;
    {
        // The inner scope ends the writing stream before the bytes are read back.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZylCellRecord::StreamVersion);
        out << source;
    }
    ZylExtendedItem copy;
    QDataStream in(bytes);
    // Reader and writer must use the same stream version, because the encoding of types such as
    // QFont depends on it and a mismatch would shift the fields that follow.
    in.setVersion(ZylCellRecord::StreamVersion);
    in >> copy;

    QCOMPARE(copy.text(), source.text());
    QCOMPARE(copy.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(copy.foreground(), source.foreground());
    QCOMPARE(copy.font(), bold);
    QCOMPARE(copy.data(ZylExtendedItem::BorderWidthRole).toFloat(), 1.5f);
    QCOMPARE(copy.data(ZylExtendedItem::BorderColorRole).value<QColor>(), QColor(Qt::blue));
    // Compared with the source, not with literals, because setting one flag may change another.
    // Here left, bottom and the frame are expected to be true and the rest false.
    for (int role = ZylExtendedItem::BorderLeftRole; role <= ZylExtendedItem::BorderNoneRole; ++role)
        QCOMPARE(copy.data(role).toBool(), source.data(role).toBool());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(copy.data(ZylExtendedItem::Note1Role + i).toString(), QStringLiteral("note %1").arg(i));
    // Roles outside the record keep the defaults of the receiving item.
    QCOMPARE(copy.data(ZylExtendedItem::PageIntRole).toInt(), 0);
    QVERIFY(!copy.data(ZylExtendedItem::FillColorRole).value<QColor>().isValid());

    // The width travels as a 64-bit double right after the two texts.
    QCOMPARE(ZylCellRecord::toByteArray(source), bytes);
}

void TestZylExtendedItem::recordWithNoBorderMark()
{
    ZylExtendedItem source;
    source.setData(ZylExtendedItem::BorderNoneRole, true);
    QByteArray record = ZylCellRecord::toByteArray(source);
    // Put the side flags back by hand: the no-border byte, read last, wins.
    ZylExtendedItem framed;
    framed.setData(ZylExtendedItem::BorderAllRole, true);
    framed.setData(ZylExtendedItem::BorderLeftRole, true);
    // The target already has the frame and left flags set while the record carries them as false,
    // so this also shows that reading replaces old flags and does not merge with them.
    ZylCellRecord::fromByteArray(record, framed);
    QVERIFY(framed.data(ZylExtendedItem::BorderNoneRole).toBool());
    QVERIFY(!framed.data(ZylExtendedItem::BorderAllRole).toBool());
    QVERIFY(!framed.data(ZylExtendedItem::BorderLeftRole).toBool());
}

void TestZylExtendedItem::payloadBytes()
{
    QTableWidget table(2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(r == 1 && c == 1))
                table.setItem(r, c, new ZylExtendedItem(QStringLiteral("%1%2").arg(r).arg(c)));

    ZylCellPayloadWriter writer(2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            writer.addCell(table.item(r, c));
    const QByteArray payload = writer.payload();

    // Height 2 and width 3 as big-endian 32-bit integers, the default byte order of QDataStream.
    QCOMPARE(payload.left(8), QByteArray::fromHex("0000000200000003"));
    // Same bytes as one QByteArray per record written by a stream of its own.
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << qint32(2) << qint32(3);
    QByteArray firstRecord;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *cell = table.item(r, c);
            // The array for a missing item must be null, not merely empty: QDataStream writes a
            // null QByteArray as the length FFFFFFFF, but an empty one as 00000000.
            const QByteArray record = cell ? ZylCellRecord::toByteArray(*cell) : QByteArray();
            if (r == 0 && c == 0)
                firstRecord = record;
            out << record;
        }
    }
    QCOMPARE(payload, expected);

    // Layout of the first record: alignment, then the brush (style, colour).
    QCOMPARE(firstRecord.left(4), QByteArray::fromHex("00000084"));
    // 01 is Qt::SolidPattern, the style of the default foreground brush.
    QCOMPARE(firstRecord.mid(4, 1), QByteArray::fromHex("01"));
    // The empty cell (1,1) is a null array.
    int offset = 8;
    // Steps over the records of cells 00, 01, 02 and 10. Each takes a 4-byte length plus that many
    // bytes, so offset moves from 8, just past the header, to the length field of cell (1,1).
    for (int i = 0; i < 4; ++i) {
        QDataStream in(payload.mid(offset));
        quint32 length = 0;
        in >> length;
        offset += 4 + int(length);
    }
    QCOMPARE(payload.mid(offset, 4), QByteArray::fromHex("FFFFFFFF"));

    ZylCellPayloadReader reader(payload);
    QCOMPARE(reader.height(), 2);
    QCOMPARE(reader.width(), 3);
    QStringList texts;
    for (int i = 0; i < 6; ++i) {
        ZylExtendedItem cell;
        // readNext() returns false for the null array and still moves past it, so the cell after
        // it, 12, is read in its proper place.
        texts << (reader.readNext(cell) ? cell.text() : QStringLiteral("-"));
    }
    QCOMPARE(texts, QStringList({"00", "01", "02", "10", "-", "12"}));
    QVERIFY(reader.atEnd());
}

void TestZylExtendedItem::largePayloadBytes_data()
{
    QTest::addColumn<int>("longFrom"); // the first cell with a long text
    QTest::addColumn<int>("empty");    // a cell without item
    // The block has 20 x 30 = 600 cells. With 300 the second half is long, with 0 all of it, and
    // 1000 lies beyond the last cell, so no text is long. The empty cell falls in the middle, or
    // in the last row at the very start.
    QTest::newRow("records grow past the first cells") << 300 << 255;
    QTest::newRow("long records throughout") << 0 << 256;
    QTest::newRow("short records throughout") << 1000 << 0;
}

// A block larger than the writer's first guess: the same bytes as one
// stream of the records, however their sizes vary along the block.
void TestZylExtendedItem::largePayloadBytes()
{
    QFETCH(int, longFrom);
    QFETCH(int, empty);
    const int height = 20;
    const int width = 30;
    ZylCellPayloadWriter writer(height, width);
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << qint32(height) << qint32(width);
    for (int i = 0; i < height * width; ++i) {
        // A long text is 400 UTF-16 units, so it adds 800 bytes to its record, against at most six
        // for the digits of a cell number.
        const QString text = i >= longFrom ? QString(400, QLatin1Char('a' + i % 26)) : QString::number(i);
        ZylExtendedItem cell(text);
        // The item lives only for this pass of the loop. The writer has to take what it needs
        // during addCell(), since a kept pointer would dangle by the time payload() is called.
        writer.addCell(i == empty ? nullptr : &cell);
        out << (i == empty ? QByteArray() : ZylCellRecord::toByteArray(cell));
    }
    QCOMPARE(writer.payload(), expected);
    QVERIFY(ZylCellPayloadReader(writer.payload()).isComplete());
}

void TestZylExtendedItem::payloadReaderStopsAtEnd()
{
    ZylCellPayloadWriter writer(3, 3);
    ZylExtendedItem only(QStringLiteral("a"));
    // The header announces nine cells but only one is added. After that single record atEnd() must
    // be true, so it follows the bytes that remain and not the announced size.
    writer.addCell(&only);
    ZylCellPayloadReader reader(writer.payload());
    QCOMPARE(reader.height(), 3);
    ZylExtendedItem cell;
    QVERIFY(reader.readNext(cell));
    QVERIFY(reader.atEnd());
}

namespace {

// QDataStream writes a QColor as one colour model byte and five 16-bit values, 11 bytes in all.
// Tests search a record for this run to find a colour, then overwrite its first byte to change the
// model.
QByteArray streamed(const QColor &colour)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    out << colour;
    return bytes;
}

// A one-cell payload holding the record as it is.
QByteArray payloadWith(const QByteArray &record)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    // Streaming the record as a QByteArray puts its length in front, so even a cut record is
    // framed correctly and only its content is damaged.
    out << qint32(1) << qint32(1) << record;
    return payload;
}

} // namespace

void TestZylExtendedItem::unknownColourSpecs_data()
{
    // place selects the colour to patch: 0 the border, 1 the foreground, 2 the second gradient
    // stop. model is the value written over its model byte, where -1 becomes 0xFF.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("model");
    QTest::newRow("border colour") << 0 << 0x7F;
    QTest::newRow("border colour, colour model just past Qt's") << 0 << 6;
    QTest::newRow("negative colour model") << 0 << -1;
    QTest::newRow("foreground colour") << 1 << 0x7F;
    QTest::newRow("gradient stop") << 2 << 0x7F;
}

// Qt would take the colour model byte as it comes; a colour of unknown model reads
// as the invalid colour, by the payload reader as by the data stream.
void TestZylExtendedItem::unknownColourSpecs()
{
    QFETCH(int, place);
    QFETCH(int, model);
    // Its components differ from those of the other colours in the record, so the search below
    // finds just the one to be patched.
    const QColor marked(1, 2, 3, 4);
    ZylExtendedItem source(QStringLiteral("kept"));
    if (place == 0)
        source.setData(ZylExtendedItem::BorderColorRole, marked);
    if (place == 1)
        source.setForeground(QBrush(marked, Qt::Dense4Pattern));
    if (place == 2) {
        QLinearGradient gradient(0, 0, 10, 10);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, marked);
        source.setForeground(QBrush(gradient));
    }
    QByteArray record = ZylCellRecord::toByteArray(source);
    const int at = record.indexOf(streamed(marked));
    // indexOf() gives -1 when the colour is absent, and 0 is impossible because the alignment
    // comes first. Without this check the next line could write to the wrong place.
    QVERIFY(at > 0);
    // One byte is replaced and the length stays the same, so the fields after the colour keep
    // their positions. That is why the text must still read as "kept" below.
    record[at] = char(model);

    ZylExtendedItem slow;
    ZylCellRecord::fromByteArray(record, slow);
    ZylExtendedItem fast;
    ZylCellPayloadReader reader(payloadWith(record));
    QVERIFY(reader.readNext(fast));
    for (const ZylExtendedItem *cell : {&slow, &fast}) {
        QCOMPARE(cell->text(), QStringLiteral("kept"));
        const QColor border = cell->data(ZylExtendedItem::BorderColorRole).value<QColor>();
        // Only the patched colour may turn invalid. In the other two cases the border must keep
        // the colour of the source.
        QCOMPARE(border, place == 0 ? QColor() : source.data(ZylExtendedItem::BorderColorRole).value<QColor>());
        const QBrush brush = cell->foreground();
        if (place == 1) {
            QCOMPARE(brush.style(), Qt::Dense4Pattern);
            QCOMPARE(brush.color(), QColor());
        }
        if (place == 2) {
            // QVERIFY leaves the function on failure, which protects the dereferences below from a
            // null gradient.
            QVERIFY(brush.gradient());
            QCOMPARE(brush.gradient()->stops().value(0).second, QColor(Qt::red));
            QCOMPARE(brush.gradient()->stops().value(1).second, QColor());
        }
    }
}

// A brush style Qt does not know makes the record unreadable: the cell
// keeps what it had, by either reader.
void TestZylExtendedItem::unknownBrushStyleLeavesCellUnread()
{
    QByteArray record = ZylCellRecord::toByteArray(ZylExtendedItem(QStringLiteral("lost")));
    // The alignment fills bytes 0 to 3, so the style is byte 4. 0x40 is 64, while the highest Qt
    // brush style, Qt::TexturePattern, is 24.
    record[4] = char(0x40); // the style byte, after the alignment
    ZylExtendedItem slow(QStringLiteral("before"));
    ZylCellRecord::fromByteArray(record, slow);
    ZylExtendedItem fast(QStringLiteral("before"));
    ZylCellPayloadReader reader(payloadWith(record));
    reader.readNext(fast);
    for (const ZylExtendedItem *cell : {&slow, &fast}) {
        QCOMPARE(cell->text(), QStringLiteral("before"));
        QCOMPARE(cell->foreground().style(), Qt::SolidPattern);
    }
}

namespace {

// A record whose foreground is a linear gradient claiming the given number
// of stops, followed by one stop's position.
QByteArray gradientClaiming(quint32 stops)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    // The fields must follow the order in which a record is read: alignment, brush style, brush
    // colour, and then the gradient data that a gradient style calls for.
    out << qint32(0) << quint8(Qt::LinearGradientPattern) << QColor(Qt::black);
    // A full stop takes 19 bytes, 8 for the position and 11 for the colour. Only the 8 bytes of
    // the position follow here, so even a claim of one stop runs past the end.
    out << qint32(QGradient::LinearGradient) << qint32(QGradient::PadSpread) << qint32(QGradient::LogicalMode)
        << qint32(QGradient::ColorInterpolation) << stops << 0.0;
    return record;
}

} // namespace

void TestZylExtendedItem::damagedRecordsLeaveCellUnread_data()
{
    QTest::addColumn<QByteArray>("record");
    ZylExtendedItem source(QStringLiteral("text"));
    source.setData(ZylExtendedItem::Note4Role, QStringLiteral("note"));
    const QByteArray whole = ZylCellRecord::toByteArray(source);
    QTest::newRow("cut in the last note") << whole.left(whole.size() - 6);
    // Cut after the model byte of the border colour, which Qt would keep.
    QByteArray colour = ZylCellRecord::toByteArray(ZylExtendedItem(QStringLiteral("text")));
    // The default foreground has the same grey as the border and its colour starts at byte 5,
    // right after the style. Searching from the back finds the border colour, and the check below
    // rules out the foreground one.
    const int at = colour.lastIndexOf(streamed(QColor(80, 80, 80)));
    QVERIFY(at > 5);
    colour[at] = char(105);
    // Keeps the model byte and the next two of the 11 colour bytes, so the record ends in the
    // middle of the colour.
    QTest::newRow("cut inside the border colour") << colour.left(at + 3);
    QTest::newRow("gradient claiming 0x7FFFFFFF stops") << gradientClaiming(0x7FFFFFFF);
    QTest::newRow("gradient claiming one stop more than it holds") << gradientClaiming(1);
    // A text colour needs no picture; Qt would decode one at any size it declares.
    ZylExtendedItem textured(QStringLiteral("text"));
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    textured.setForeground(QBrush(picture));
    // Confirms that the brush really is a texture. This record and the radial one below are
    // complete, so they cover content that is refused although no byte is missing.
    QCOMPARE(textured.foreground().style(), Qt::TexturePattern);
    QTest::newRow("texture brush") << ZylCellRecord::toByteArray(textured);
    // Qt moves the focal point into the circle at each read: each copy of the
    // cell would change it again.
    ZylExtendedItem radial(QStringLiteral("text"));
    radial.setForeground(QBrush(QRadialGradient(QPointF(0, 0), -5, QPointF(1, 0))));
    QTest::newRow("radial gradient of negative radius") << ZylCellRecord::toByteArray(radial);
}

// A record that Qt cannot read whole leaves the cell as it was, by either
// reader: nothing of it is kept, nothing is reserved from its counts.
void TestZylExtendedItem::damagedRecordsLeaveCellUnread()
{
    QFETCH(QByteArray, record);
    ZylExtendedItem before(QStringLiteral("before"));
    before.setData(ZylExtendedItem::Note4Role, QStringLiteral("old"));
    // Comparing whole serialised cells covers all fields of the record at once. If a reader had
    // applied the alignment or brush before reaching the damage, the bytes would differ even with
    // the text unchanged.
    const QByteArray kept = ZylCellRecord::toByteArray(before);
    ZylExtendedItem slow(QStringLiteral("before"));
    slow.setData(ZylExtendedItem::Note4Role, QStringLiteral("old"));
    ZylCellRecord::fromByteArray(record, slow);
    ZylExtendedItem fast(QStringLiteral("before"));
    fast.setData(ZylExtendedItem::Note4Role, QStringLiteral("old"));
    ZylCellPayloadReader reader(payloadWith(record));
    // True is expected although the record cannot be read: the result tells that the cell had a
    // record, not that its content was applied. Only the unchanged bytes below show the refusal.
    QVERIFY(reader.readNext(fast));
    QCOMPARE(ZylCellRecord::toByteArray(slow), kept);
    QCOMPARE(ZylCellRecord::toByteArray(fast), kept);
}

void TestZylExtendedItem::fastFormMatchesStreams_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("default") << 0;
    QTest::newRow("empty but not null text") << 1;
    QTest::newRow("wide characters and notes") << 2;
    QTest::newRow("gradient brush and other font") << 3;
    QTest::newRow("alternating fonts") << 4;
}

// The payload writer and reader skip the data streams for speed: their bytes
// and results must be those of the streams, whatever the cell holds.
void TestZylExtendedItem::fastFormMatchesStreams()
{
    QFETCH(int, variant);
    // The list owns these items, as no table takes them over; they are deleted at the end.
    QList<ZylExtendedItem *> cells;
    for (int i = 0; i < 3; ++i)
        cells << new ZylExtendedItem(QStringLiteral("cell %1").arg(i));
    QFont serif(QStringLiteral("Serif"), 14);
    serif.setItalic(true);
    switch (variant) {
    case 1:
        cells[1]->setText(QStringLiteral(""));
        cells[2]->setData(ZylExtendedItem::Note2Role, QStringLiteral(""));
        break;
    case 2:
        // The last character lies outside the 16-bit range and is stored as two UTF-16 units, so a
        // length counted in characters would come out too small.
        cells[0]->setText(QStringLiteral("é € 中 \U0001F600"));
        cells[1]->setData(ZylExtendedItem::Note4Role, QStringLiteral("note ; ü"));
        cells[1]->setData(ZylExtendedItem::BorderColorRole, QColor(1, 2, 3, 4));
        break;
    // The braces give the gradient its own scope; without them the jump to a later label would
    // cross its initialisation, which C++ rejects.
    case 3: {
        QLinearGradient gradient(0, 0, 10, 10);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        cells[0]->setForeground(QBrush(gradient));
        cells[1]->setFont(serif);
        cells[2]->setData(ZylExtendedItem::BorderWidthRole, 1.25f);
        break;
    }
    default:
        // The fonts run serif, default, serif, so each cell differs from the one before it and a
        // font carried over from the previous cell would be noticed.
        cells[0]->setFont(serif);
        cells[2]->setFont(serif);
        break;
    }

    // This local variable hides the streamed() helper for the rest of the function.
    QByteArray streamed;
    QDataStream out(&streamed, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << qint32(1) << qint32(3);
    ZylCellPayloadWriter writer(1, 3);
    for (ZylExtendedItem *cell : cells) {
        out << ZylCellRecord::toByteArray(*cell);
        writer.addCell(cell);
    }
    QCOMPARE(writer.payload(), streamed);

    // One reader serves the three cells in turn, so anything it wrongly kept from an earlier
    // record would show up in a later one. The slow path below starts afresh for each cell.
    ZylCellPayloadReader reader(streamed);
    for (ZylExtendedItem *cell : cells) {
        ZylExtendedItem fast;
        QVERIFY(reader.readNext(fast));
        ZylExtendedItem slow;
        ZylCellRecord::fromByteArray(ZylCellRecord::toByteArray(*cell), slow);
        QCOMPARE(ZylCellRecord::toByteArray(fast), ZylCellRecord::toByteArray(slow));
        // Checked apart because QString treats a null and an empty string as equal.
        QCOMPARE(fast.text().isNull(), slow.text().isNull());
        // Font and brush are also compared with the original cell, which catches a mistake that
        // both readers might share.
        QCOMPARE(fast.font(), cell->font());
        QCOMPARE(fast.foreground(), cell->foreground());
    }
    qDeleteAll(cells);
}

void TestZylExtendedItem::commentMarker_data()
{
    QTest::addColumn<int>("noteRole");
    QTest::addColumn<bool>("marked");
    QTest::newRow("no note") << 0 << false;
    // The casts are needed because QtTest requires the type of each value to match its column,
    // here int and not the enum. A role of 0 stands for no note, as 0 is Qt::DisplayRole and
    // cannot be a note role.
    QTest::newRow("first note") << int(ZylExtendedItem::Note1Role) << true;
    QTest::newRow("fourth note only") << int(ZylExtendedItem::Note4Role) << true;
}

void TestZylExtendedItem::commentMarker()
{
    QFETCH(int, noteRole);
    QFETCH(bool, marked);
    QTableWidget table(1, 1);
    auto *cell = new ZylExtendedItem;
    if (noteRole)
        cell->setData(noteRole, QStringLiteral("a note"));
    table.setItem(0, 0, cell);

    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // The cell covers x 0 to 29 and y 0 to 19 of a larger image. Pixel (28, 1) therefore lies just
    // inside the top right corner, where the marker belongs, and (2, 15) near the bottom left,
    // which must stay white.
    option.rect = QRect(0, 0, 30, 20);
    ZylPaintCommentMarker(&painter, option, table.model()->index(0, 0));
    painter.end();

    const QColor marker(QStringLiteral("#4680B3"));
    // Comparing two booleans serves both kinds of row: with a note the pixel must have the marker
    // colour, without one it must not.
    QCOMPARE(image.pixelColor(28, 1) == marker, marked);
    QCOMPARE(image.pixelColor(2, 15), QColor(Qt::white));
}

void TestZylExtendedItem::framedCellRightEdge_data()
{
    QTest::addColumn<int>("neighbourRole");
    QTest::addColumn<bool>("redrawn");
    // The second column is true only where the neighbour has neither a left border nor a frame,
    // because then nothing else draws the shared edge.
    QTest::newRow("neighbour without flags") << 0 << true;
    QTest::newRow("neighbour with left border") << int(ZylExtendedItem::BorderLeftRole) << false;
    QTest::newRow("framed neighbour") << int(ZylExtendedItem::BorderAllRole) << false;
}

// A framed cell draws its right edge again unless the neighbour draws it.
void TestZylExtendedItem::framedCellRightEdge()
{
    QFETCH(int, neighbourRole);
    QFETCH(bool, redrawn);
    QTableWidget table(1, 2);
    auto *framed = new ZylExtendedItem;
    framed->setData(ZylExtendedItem::BorderAllRole, true);
    framed->setData(ZylExtendedItem::BorderColorRole, QColor(Qt::red));
    framed->setData(ZylExtendedItem::BorderWidthRole, 1.0f);
    table.setItem(0, 0, framed);
    auto *neighbour = new ZylExtendedItem;
    if (neighbourRole)
        neighbour->setData(neighbourRole, true);
    table.setItem(0, 1, neighbour);

    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // With x 5 and width 20, right() is 5 + 20 - 1 = 24, one pixel short of the frame line at 25.
    // The sampled row y = 12 lies between the top at 5 and the bottom near 20, clear of the
    // horizontal lines.
    option.rect = QRect(5, 5, 20, 15);
    // The table is passed along with the index so that the neighbour in column 1 can be looked up.
    ZylPaintCellBorders(&painter, option, table.model()->index(0, 0), &table);
    painter.end();

    // The frame runs along x = 5 and x = 25; the extra right edge along right() = 24.
    QVERIFY(image.pixelColor(5, 12) != QColor(Qt::white));
    // Anything but white counts as drawn, so the check does not depend on the exact shade of the
    // line.
    QCOMPARE(image.pixelColor(24, 12) != QColor(Qt::white), redrawn);
}

// QTEST_MAIN supplies main() and the application object that the widgets, fonts and painters need.
// The moc file has to be included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestZylExtendedItem)
#include "tst_zylextendeditem.moc"

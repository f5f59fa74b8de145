// A tree page's drag read straight from its bytes gives the items a model
// receiving the drop would show; damaged payloads give nothing.
#include "ZylDroppedTree.h"
#include "ZylItemList.h"

#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {

// The format QStandardItemModel uses for its own drags. Its payload has no leading count: items
// simply follow one another, each top-level one starting with its source row and column.
const QString kFormat = QStringLiteral("application/x-qstandarditemmodeldatalist");

// "P(a,b(c))" -> items; a name "#n" holds the number n as its display value
// and every item also carries a font and a tool tip.
QStandardItem *parseItem(const QString &text, int &at)
{
    // Reads one name up to the next bracket, comma or semicolon and leaves the position on that
    // character. An empty name is allowed, so "P(#12,,x)" gives "P" three children, the middle one
    // without text.
    QString name;
    while (at < text.size() && !QStringLiteral("(),;").contains(text[at]))
        name += text[at++];
    auto *item = new QStandardItem;
    if (name.startsWith(QLatin1Char('#')))
        item->setData(name.mid(1).toInt(), Qt::DisplayRole);
    else
        item->setText(name);
    // The font makes each item carry a value that isn't plain text, so a reader that skips such a
    // value wrongly loses its place in the bytes that follow.
    item->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    item->setToolTip(name + QStringLiteral(" tip"));
    if (at < text.size() && text[at] == QLatin1Char('(')) {
        ++at;
        while (true) {
            // Each pass reads one child with its whole subtree, then steps over the comma or
            // closing bracket behind it. In "P(a,b(c))" the inner call takes "c" and its bracket,
            // and the outer one ends on the last bracket. There is no check for the end of the
            // text here, so brackets must be balanced.
            item->appendRow(parseItem(text, at));
            if (text[at++] == QLatin1Char(')'))
                break;
        }
    }
    return item;
}

// Writes an item back in the notation parseItem reads, except that a number loses its "#". Only
// column 0 is followed, and a missing item gives "-", so an absent item and an absent tree node
// compare as equal.
QString dump(const QStandardItem *item)
{
    if (!item)
        return QStringLiteral("-");
    QStringList children;
    for (int r = 0; r < item->rowCount(); ++r)
        children << dump(item->child(r, 0));
    return item->text() + (children.isEmpty() ? QString() : "(" + children.join(',') + ")");
}

// Every value of the item and its children, in every column.
QString dumpValues(const QStandardItem *item)
{
    if (!item)
        return QStringLiteral("-");
    QStringList parts;
    // The values are asked of the model, so an item that belongs to none shows only its flags and
    // children.
    const QMap<int, QVariant> values = item->model() ? item->model()->itemData(item->index()) : QMap<int, QVariant>();
    for (auto it = values.begin(); it != values.end(); ++it)
        parts << QString::number(it.key()) + '=' + it.value().toString();
    parts << QString::number(int(item->flags()));
    for (int r = 0; r < item->rowCount(); ++r)
        for (int c = 0; c < item->columnCount(); ++c)
            parts << dumpValues(item->child(r, c));
    return '[' + parts.join('|') + ']';
}

// Unlike dump(), this also shows roles, flags and further columns, so two models with the same
// texts but a lost font or tool tip compare as different.
QString dumpValues(const QStandardItemModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            rows << dumpValues(model.item(r, c));
    return rows.join(';');
}

// Gives a parsed tree the same form as the item version above, so the two strings can be compared
// directly; a negative index stands for no tree and gives "-".
QString dump(const ZylDroppedTree &tree, int index)
{
    if (index < 0)
        return QStringLiteral("-");
    QStringList children;
    for (int child : tree.node(index).children)
        children << dump(tree, child);
    const QString text = tree.node(index).text;
    return text + (children.isEmpty() ? QString() : "(" + children.join(',') + ")");
}

// Top-level trees separated by ';', laid on the given source rows; the
// listed ones (by position) are dragged.
QMimeData *drag(const QString &trees, const QList<int> &rows, const QList<int> &dragged)
{
    // The model can go when the function returns, because mimeData() has already written the items
    // into bytes. The caller owns the returned object.
    QStandardItemModel source;
    int at = 0;
    int i = 0;
    while (at < trees.size()) {
        // Setting an item on a row past the end makes the model grow, so rows 1, 4 and 9 leave
        // empty rows between the trees.
        source.setItem(rows.at(i++), 0, parseItem(trees, at));
        if (at < trees.size())
            ++at;
    }
    QModelIndexList indexes;
    for (int d : dragged)
        indexes << source.index(rows.at(d), 0);
    return source.mimeData(indexes);
}

// One top-level item holding a single value written by hand after its role.
QByteArray itemWithValue(const QByteArray &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(0) << qint32(0) << quint32(1) << qint32(Qt::UserRole);
    // The value is already encoded, so it is copied raw; streaming it as a byte array would put a
    // length in front and shift what follows.
    out.writeRawData(value.constData(), value.size());
    // Flags, column count and child count, all zero: the item ends here and has no children.
    out << qint32(0) << qint32(0) << qint32(0);
    return bytes;
}

// A value starts with its type and a null flag. The list then claims the given number of elements
// but holds a single one, so a reader that believes the claim runs out of bytes.
QByteArray listClaiming(quint32 count)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    out << quint32(QMetaType::QVariantList) << qint8(0) << count << quint32(QMetaType::Int) << qint8(0) << qint32(1);
    return itemWithValue(value);
}

// A number inside as many lists, each the only element of the one around it.
QByteArray listsWithin(int depth)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    // Every level costs 9 bytes: 4 for the type, 1 for the null flag and 4 for the count of one. A
    // depth of 1000 thus fits in about 9 KB, and the size alone gives no reason to refuse it.
    for (int level = 0; level < depth; ++level)
        out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
    out << quint32(QMetaType::Int) << qint8(0) << qint32(1);
    return itemWithValue(value);
}

QByteArray colourOfModel(int model)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    // After the model byte come alpha, red, green, blue and padding, so the length is right and
    // only the model can be the reason for refusal.
    out << quint32(QMetaType::QColor) << qint8(0) << qint8(model) << quint16(0xFFFF) << quint16(1) << quint16(2)
        << quint16(3) << quint16(0);
    return itemWithValue(value);
}

QByteArray valueOfType(int type)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    // The four zero bytes read as an empty container, which leaves the type as the only thing to
    // object to.
    out << quint32(type) << qint8(0) << quint32(0);
    return itemWithValue(value);
}

// The payload is refused whole: by the drop, and by the list reader, which
// keeps none of it.
void verifyGivesNothing(const QByteArray &payload)
{
    // A failing check here returns from this helper only, so a caller with more to do has to ask
    // whether the test has failed.
    QMimeData data;
    data.setData(kFormat, payload);
    QCOMPARE(ZylDroppedTree(data).first(), -1);
    ZylItemList items;
    QVERIFY(!items.read(payload));
    QVERIFY(items.items().isEmpty());
}

// A top-level item "D" holding a date-time of the given Qt::TimeSpec: 61 bytes.
QByteArray itemWithDateTime(int timeSpec)
{
    // The size adds up as 12 bytes for row, column and value count, 15 for the text "D", 22 for
    // the date-time and 12 for flags, columns and children: 61.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(0) << qint32(0) << quint32(2);
    out << qint32(Qt::DisplayRole) << quint32(QMetaType::QString) << qint8(0) << QStringLiteral("D");
    out << qint32(Qt::UserRole) << quint32(QMetaType::QDateTime) << qint8(0) << QDate(2023, 5, 1).toJulianDay()
        << quint32(36000000) << qint8(timeSpec);
    out << qint32(0) << qint32(0) << qint32(0);
    return bytes;
}

// Writes the bare day number instead of a QDate, so a day beyond what QDate can hold still gets
// into the payload.
QByteArray dateOfDay(qint64 julianDay)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    out << quint32(QMetaType::QDate) << qint8(0) << julianDay;
    return itemWithValue(value);
}

// Milliseconds since midnight. The last valid value is 86399999, and the test passes 24 * 3600 *
// 1000 = 86400000, one more.
QByteArray timeOfMsecs(quint32 msecs)
{
    QByteArray value;
    QDataStream out(&value, QIODevice::WriteOnly);
    out << quint32(QMetaType::QTime) << qint8(0) << msecs;
    return itemWithValue(value);
}

} // namespace

// The expected result comes from Qt itself where Qt can read the payload: the same bytes are
// dropped on a QStandardItemModel and both outcomes are compared. Payloads that Qt must not be
// given are written by hand and have to be refused as a whole.
class TestDroppedTree : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheItemModelDoes_data()
    {
        QTest::addColumn<QString>("trees");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("dragged");
        QTest::newRow("one item") << "P" << QList<int>{0} << QList<int>{0};
        QTest::newRow("three levels") << "P(a(a1,a2),b(b1),c)" << QList<int>{2} << QList<int>{0};
        QTest::newRow("deeper levels are kept") << "P(a(b(c(d))))" << QList<int>{0} << QList<int>{0};
        QTest::newRow("numbers and empty texts") << "P(#12,,x)" << QList<int>{0} << QList<int>{0};
        // The gaps between source rows 1, 4 and 9 must not show up in the result: the three trees
        // land on adjoining rows.
        QTest::newRow("rows closed up") << "P(a);Q(b);R(c)" << QList<int>{1, 4, 9} << QList<int>{0, 1, 2};
        QTest::newRow("dragged in another order") << "P(a);Q(b);R(c)" << QList<int>{0, 1, 2} << QList<int>{2, 0};
        // Only the parent is listed; its children come along in its payload because an item is
        // written with its whole subtree.
        QTest::newRow("a child dragged with its parent") << "P(a,b)" << QList<int>{0} << QList<int>{0};
    }

    void readsAsTheItemModelDoes()
    {
        QFETCH(QString, trees);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, dragged);
        std::unique_ptr<QMimeData> data(drag(trees, rows, dragged));
        QStandardItemModel receiver;
        receiver.dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex());
        const ZylDroppedTree tree(*data);
        QCOMPARE(dump(tree, tree.first()), dump(receiver.item(0, 0)));
        // With a single dragged tree there is no second node and no item on row 1, so both sides
        // give "-" and the comparison still holds.
        QCOMPARE(dump(tree, tree.second()), dump(receiver.item(1, 0)));

        // The checked reader inserts what the model's own drop inserts.
        QStandardItemModel ours;
        ZylItemList items;
        QVERIFY(items.read(data->data(kFormat)));
        QVERIFY(items.dropInto(ours, 0, 0, QModelIndex()));
        QCOMPARE(dumpValues(ours), dumpValues(receiver));
    }

    // Into a filled model, at a row, under a parent, past the end.
    void dropsWhereTheItemModelDoes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("underParent");
        QTest::newRow("first row") << 0 << false;
        QTest::newRow("between rows") << 1 << false;
        QTest::newRow("past the end") << 9 << false;
        // Row -1 is what a drop directly on an item gives; the new rows then go behind the
        // children it already has.
        QTest::newRow("on an item") << -1 << true;
        QTest::newRow("under an item") << 1 << true;
    }

    void dropsWhereTheItemModelDoes()
    {
        QFETCH(int, row);
        QFETCH(bool, underParent);
        // The trees lie on rows 0, 3 and 4 and are listed out of order, so the gaps and the order
        // are both handled during the drop.
        std::unique_ptr<QMimeData> data(drag(QStringLiteral("P(a,b);Q(c);R"), {0, 3, 4}, {1, 0, 2}));
        QStandardItemModel theirs;
        QStandardItemModel ours;
        for (QStandardItemModel *model : {&theirs, &ours}) {
            int at = 0;
            model->appendRow(parseItem(QStringLiteral("X(x1,x2)"), at));
            at = 0;
            model->appendRow(parseItem(QStringLiteral("Y"), at));
        }
        // An index is valid only in the model that made it, so each model needs its own index for
        // the same parent.
        const QModelIndex parent = underParent ? theirs.index(0, 0) : QModelIndex();
        QVERIFY(theirs.dropMimeData(data.get(), Qt::CopyAction, row, 0, parent));
        ZylItemList items;
        QVERIFY(items.read(data->data(kFormat)));
        QVERIFY(items.dropInto(ours, row, 0, underParent ? ours.index(0, 0) : QModelIndex()));
        QCOMPARE(dumpValues(ours), dumpValues(theirs));
    }

    // Items of two sources on the same row and column: the second goes below.
    void itemsOnTheSameCellAreStacked()
    {
        std::unique_ptr<QMimeData> one(drag(QStringLiteral("P(a)"), {3}, {0}));
        std::unique_ptr<QMimeData> two(drag(QStringLiteral("Q(b)"), {3}, {0}));
        QMimeData both;
        // Joining the two byte arrays gives a valid payload, as no count at the front has to be
        // adjusted. Both trees then name row 3, column 0.
        both.setData(kFormat, one->data(kFormat) + two->data(kFormat));
        const ZylDroppedTree tree(both);
        QCOMPARE(dump(tree, tree.first()), QStringLiteral("P(a)"));
        QCOMPARE(dump(tree, tree.second()), QStringLiteral("Q(b)"));
    }

    // A table source: only the first column's children count as rows.
    void childrenOfOtherColumnsAreLeftOut()
    {
        QStandardItemModel source;
        auto *top = new QStandardItem(QStringLiteral("P"));
        top->setColumnCount(2);
        top->setChild(0, 0, new QStandardItem(QStringLiteral("a")));
        top->setChild(0, 1, new QStandardItem(QStringLiteral("side")));
        top->setChild(1, 1, new QStandardItem(QStringLiteral("alone")));
        top->setChild(2, 0, new QStandardItem(QStringLiteral("c")));
        // Fills the free cells with empty items, here (1,0) and (2,1), so every child is a real
        // item. Column 0 then reads "a", empty, "c".
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                if (!top->child(r, c))
                    top->setChild(r, c, new QStandardItem);
        source.appendRow(top);
        std::unique_ptr<QMimeData> data(source.mimeData({top->index()}));
        QStandardItemModel receiver;
        receiver.dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex());
        const ZylDroppedTree tree(*data);
        QCOMPARE(dump(tree, tree.first()), dump(receiver.item(0, 0)));
        // Checked against fixed text as well, so that a child of the second column showing up on
        // both sides wouldn't pass.
        QCOMPARE(dump(tree, tree.first()), QStringLiteral("P(a,,c)"));
    }

    void damagedPayloadsGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // Six numbers of 4 bytes: row, column, value count, flags, column count, child count. Only
        // a top-level item has the first two, so mid(8) cuts them off to make the header of a
        // child.
        auto header = [](qint32 values, qint32 columns, qint32 children) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << qint32(0) << qint32(0) << quint32(values) << qint32(0) << columns << children;
            return bytes;
        };
        QTest::newRow("a million children in no bytes") << header(0, 1, 1000000);
        QTest::newRow("negative child count") << header(0, 1, -1);
        QTest::newRow("children without a column") << header(0, 0, 1) + header(0, 1, 0).mid(8);
        QTest::newRow("more values than bytes") << header(100000, 1, 0);
        QTest::newRow("negative source row") << QByteArray::fromHex("ffffffff00000000") + header(0, 1, 0).mid(8);
        // Qt's own reader reserves what a list claims, and indexes by the rows a payload names.
        QTest::newRow("five bytes f0 f0 f0 f0 00") << QByteArray::fromHex("f0f0f0f000");
        QTest::newRow("a list claiming 0x7FFFFFFF values") << listClaiming(0x7FFFFFFF);
        // Deeper than any item's value goes, yet shallow enough that a reader
        // without a bound would take it rather than run out of stack.
        QTest::newRow("lists within lists 1000 deep") << listsWithin(1000);
        // Two real children follow, so the column count is the only damaged field; a row and
        // column computed from it must not be used to size anything.
        QTest::newRow("0x7FFFFFFF columns") << header(0, 0x7FFFFFFF, 2) + header(0, 1, 0).mid(8) + header(0, 1, 0).mid(8);
        QTest::newRow("a colour of unknown model") << colourOfModel(105);
        QTest::newRow("a value of a type not read") << valueOfType(QMetaType::QPolygon);
        // A chain of 300 items with one child each, closed by a leaf. The counts and bytes are
        // consistent, so depth is the only ground for refusal.
        QByteArray deep;
        for (int level = 0; level < 300; ++level)
            deep += (level == 0 ? header(0, 1, 1) : header(0, 1, 1).mid(8));
        QTest::newRow("nested deeper than a tree file") << deep + header(0, 1, 0).mid(8);
    }

    void damagedPayloadsGiveNothing()
    {
        QFETCH(QByteArray, payload);
        verifyGivesNothing(payload);
    }

    // Values of every kind the reader takes come back as Qt reads them.
    void valuesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(QStringLiteral("texte é"));
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("number") << QVariant(12);
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("font") << QVariant(QFont(QStringLiteral("DejaVu Sans"), 9));
        QTest::newRow("colour") << QVariant(QColor(1, 2, 3, 4));
        QTest::newRow("size") << QVariant(QSize(3, 4));
        QTest::newRow("texts") << QVariant(QStringList{"a", "b"});
        // The invalid variant inside the list checks that a value with no type is read at its
        // place and doesn't shift the map around it.
        QTest::newRow("list in a map") << QVariant(QVariantMap{{"k", QVariantList{1, "x", QVariant()}}});
        QTest::newRow("hash") << QVariant(QVariantHash{{"k", true}});
        QTest::newRow("date") << QVariant(QDate(2023, 5, 1));
        QTest::newRow("time") << QVariant(QTime(10, 0, 0, 5));
        QTest::newRow("local date-time") << QVariant(QDateTime(QDate(2023, 5, 1), QTime(10, 0)));
        QTest::newRow("UTC date-time") << QVariant(QDateTime(QDate(2023, 5, 1), QTime(10, 0), Qt::UTC));
        QTest::newRow("date-time at +02:00")
            << QVariant(QDateTime(QDate(2023, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200));
        QTest::newRow("null date-time") << QVariant(QDateTime());
    }

    void valuesReadAsQtReadsThem()
    {
        QFETCH(QVariant, value);
        QStandardItemModel source;
        auto *item = new QStandardItem(QStringLiteral("P"));
        item->setData(value, Qt::UserRole);
        source.appendRow(item);
        std::unique_ptr<QMimeData> data(source.mimeData({source.index(0, 0)}));
        ZylItemList items;
        QVERIFY(items.read(data->data(kFormat)));
        QCOMPARE(items.items().size(), 1);
        // The item holds its text and the tested value, in the order they were set, so the tested
        // one is at position 1.
        QCOMPARE(items.items().first().values.size(), 2);
        QCOMPARE(items.items().first().values.at(1).value, value);
        if (value.type() == QVariant::Font)
            QCOMPARE(items.items().first().values.at(1).value.value<QFont>().families(), value.value<QFont>().families());
    }

    // A date that Qt would keep but not write back: the item would crash the
    // program when dragged again.
    void datesQtCannotWriteBackGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("TimeSpec 0x13, 61 bytes") << itemWithDateTime(0x13);
        QTest::newRow("TimeSpec 0x04") << itemWithDateTime(0x04);
        QTest::newRow("TimeSpec 0xff") << itemWithDateTime(0xff);
        QTest::newRow("date past QDate's range") << dateOfDay(Q_INT64_C(784354017365));
        QTest::newRow("time of 24 hours") << timeOfMsecs(24 * 3600 * 1000);
    }

    void datesQtCannotWriteBackGiveNothing()
    {
        QFETCH(QByteArray, payload);
        verifyGivesNothing(payload);
        // The helper's failure doesn't end this function, so it is asked for here before going on.
        if (QTest::currentTestFailed())
            return;
        // The same item with a Qt::TimeSpec it knows is taken, and drags again.
        if (!payload.startsWith(itemWithDateTime(1).left(12)))
            return;
        ZylItemList items;
        QVERIFY(items.read(itemWithDateTime(Qt::UTC)));
        QStandardItemModel model;
        QVERIFY(items.dropInto(model, 0, 0, QModelIndex()));
        // Writes the inserted item out again, the step an unwritable date would break, and the
        // result has to be readable once more.
        std::unique_ptr<QMimeData> again(model.mimeData({model.index(0, 0)}));
        ZylItemList back;
        QVERIFY(back.read(again->data(kFormat)));
        QCOMPARE(back.items().size(), 1);
        const QDateTime expected(QDate(2023, 5, 1), QTime(10, 0), Qt::UTC);
        QCOMPARE(model.item(0, 0)->data(Qt::UserRole).toDateTime(), expected);
        for (const ZylItemList::Value &value : back.items().first().values) {
            if (value.role == Qt::UserRole)
                QCOMPARE(value.value.toDateTime(), expected);
        }
    }

    // Every cut of a real payload is read without reading past it; a cut
    // inside the first item gives nothing.
    void cutPayloadsStayInside()
    {
        std::unique_ptr<QMimeData> data(drag(QStringLiteral("P(a(a1,#2),b);Q(c)"), {0, 1}, {0, 1}));
        const QByteArray whole = data->data(kFormat);
        const ZylDroppedTree full(*data);
        QVERIFY(full.second() >= 0);
        // Stops one byte short of the whole payload. Two trees were dragged, so any cut loses part
        // of the second one and it must never be reported.
        for (int size = 0; size < whole.size(); ++size) {
            QMimeData cut;
            // A copy of its own, so that a read past the end is caught.
            cut.setData(kFormat, QByteArray(whole.constData(), size));
            const ZylDroppedTree tree(cut);
            QVERIFY(tree.second() < 0);
        }
    }
};

QTEST_MAIN(TestDroppedTree)
#include "tst_droppedtree.moc"

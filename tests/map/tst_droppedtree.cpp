// A tree page's drag read straight from its bytes gives the items a model
// receiving the drop would show; damaged payloads give nothing.
#include "ZylDroppedTree.h"

#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {

const QString kFormat = QStringLiteral("application/x-qstandarditemmodeldatalist");

// "P(a,b(c))" -> items; a name "#n" holds the number n as its display value
// and every item also carries a font and a tool tip.
QStandardItem *parseItem(const QString &text, int &at)
{
    QString name;
    while (at < text.size() && !QStringLiteral("(),;").contains(text[at]))
        name += text[at++];
    auto *item = new QStandardItem;
    if (name.startsWith(QLatin1Char('#')))
        item->setData(name.mid(1).toInt(), Qt::DisplayRole);
    else
        item->setText(name);
    item->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    item->setToolTip(name + QStringLiteral(" tip"));
    if (at < text.size() && text[at] == QLatin1Char('(')) {
        ++at;
        while (true) {
            item->appendRow(parseItem(text, at));
            if (text[at++] == QLatin1Char(')'))
                break;
        }
    }
    return item;
}

QString dump(const QStandardItem *item)
{
    if (!item)
        return QStringLiteral("-");
    QStringList children;
    for (int r = 0; r < item->rowCount(); ++r)
        children << dump(item->child(r, 0));
    return item->text() + (children.isEmpty() ? QString() : "(" + children.join(',') + ")");
}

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
    QStandardItemModel source;
    int at = 0;
    int i = 0;
    while (at < trees.size()) {
        source.setItem(rows.at(i++), 0, parseItem(trees, at));
        if (at < trees.size())
            ++at;
    }
    QModelIndexList indexes;
    for (int d : dragged)
        indexes << source.index(rows.at(d), 0);
    return source.mimeData(indexes);
}

} // namespace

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
        QTest::newRow("rows closed up") << "P(a);Q(b);R(c)" << QList<int>{1, 4, 9} << QList<int>{0, 1, 2};
        QTest::newRow("dragged in another order") << "P(a);Q(b);R(c)" << QList<int>{0, 1, 2} << QList<int>{2, 0};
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
        QCOMPARE(dump(tree, tree.second()), dump(receiver.item(1, 0)));
    }

    // Items of two sources on the same row and column: the second goes below.
    void itemsOnTheSameCellAreStacked()
    {
        std::unique_ptr<QMimeData> one(drag(QStringLiteral("P(a)"), {3}, {0}));
        std::unique_ptr<QMimeData> two(drag(QStringLiteral("Q(b)"), {3}, {0}));
        QMimeData both;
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
        QCOMPARE(dump(tree, tree.first()), QStringLiteral("P(a,,c)"));
    }

    void damagedPayloadsGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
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
    }

    void damagedPayloadsGiveNothing()
    {
        QFETCH(QByteArray, payload);
        QMimeData data;
        data.setData(kFormat, payload);
        QCOMPARE(ZylDroppedTree(data).first(), -1);
    }

    // Every cut of a real payload is read without reading past it; a cut
    // inside the first item gives nothing.
    void cutPayloadsStayInside()
    {
        std::unique_ptr<QMimeData> data(drag(QStringLiteral("P(a(a1,#2),b);Q(c)"), {0, 1}, {0, 1}));
        const QByteArray whole = data->data(kFormat);
        const ZylDroppedTree full(*data);
        QVERIFY(full.second() >= 0);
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

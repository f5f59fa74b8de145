/*
 * Checks how the tree model turns its items into XML and back, and what it does with files it
 * can't read or write. Most tests build a tree or a file in a temporary directory, run a save,
 * load or import, then compare raw bytes or the one-line form that describe() gives, where
 * "(Base(A,B))" stands for one top-level item with two children. Tests with a _data slot run once
 * for each row of that table. A load empties the model when it fails, while an import leaves the
 * old tree in place, and the tests hold the two apart.
 */
#include "ZylBaseTreeModel.h"

#include "../support/ZylFullDisk.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that can't be opened gives an empty array, so a comparison with expected content fails
// there.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// QVERIFY returns from this helper, not from the test that called it: a failed open is recorded,
// but the caller goes on. The file is closed on return, so it can be read at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// "text" for a leaf, "text(child,child)" for an item with children.
QString describe(const QStandardItem* item)
{
    QStringList children;
    for (int row = 0; row < item->rowCount(); ++row)
        children << describe(item->child(row));
    const QString text = item->text();
    return children.isEmpty() ? text : text + "(" + children.join(",") + ")";
}

// The invisible root has no text of its own, so a model with items gives a string that starts with
// "(", and an empty model gives "".
QString describe(const ZylBaseTreeModel& model)
{
    return describe(model.invisibleRootItem());
}

// A document of nested "node" elements, the document element included.
QByteArray nested(int depth)
{
    // With depth 3 this gives the document element around two nested nodes. Each node takes 23
    // bytes, tags included, so 30 bytes a level spare the large documents from growing the buffer
    // again and again.
    QByteArray xml;
    xml.reserve(depth * 30);
    xml += "<invisible_root>";
    for (int level = 1; level < depth; ++level)
        xml += "<node title=\"n\">";
    for (int level = 1; level < depth; ++level)
        xml += "</node>";
    xml += "</invisible_root>";
    return xml;
}

// The description of the tree nested() gives.
QString nestedTree(int depth)
{
    // The document element counts as a level but makes no item: depth 3 gives two items and
    // "(n(n))". The innermost item has no children, hence no parentheses and one repeat less. The
    // depth must be at least 2.
    const int items = depth - 1;
    return "(" + QString("n(").repeated(items - 1) + "n" + QString(")").repeated(items - 1) + ")";
}

QByteArray utf16WithBom(const QString& text)
{
    // FF FE is the little-endian mark, while utf16() gives units in the byte order of the machine,
    // so mark and text agree on a little-endian host. The length counts two bytes for each unit.
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Splits each unit by shifting, so the result doesn't depend on the machine's own byte order. "<"
// (U+003C) becomes 3C 00 in little-endian order and 00 3C in big-endian order.
QByteArray utf16WithoutMark(const QString& text, QSysInfo::Endian order)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        bytes.append(order == QSysInfo::BigEndian ? high : low).append(order == QSysInfo::BigEndian ? low : high);
    }
    return bytes;
}

} // namespace

class TestZylBaseTreeModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, and skips the test when it fails. The
    // directory is the same for the whole run, so files written by earlier tests are still there.
    void init() { QVERIFY(m_dir.isValid()); }

    void startsWithItsFirstItem()
    {
        ZylBaseTreeModel model("Base danger");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.item(0, 0)->text(), QString("Base danger"));
        const Qt::ItemFlags itemFlags = model.flags(model.index(0, 0));
        for (Qt::ItemFlag flag : {Qt::ItemIsSelectable, Qt::ItemIsEditable, Qt::ItemIsDragEnabled,
                                  Qt::ItemIsDropEnabled, Qt::ItemIsEnabled})
            QVERIFY(itemFlags.testFlag(flag));
        // The root takes drops, which lets an item become a top-level one, but can't be dragged
        // itself.
        const Qt::ItemFlags rootFlags = model.flags(QModelIndex());
        QVERIFY(rootFlags.testFlag(Qt::ItemIsDropEnabled));
        QVERIFY(!rootFlags.testFlag(Qt::ItemIsDragEnabled));
    }

    void dragsCarryWholeSubtrees()
    {
        ZylBaseTreeModel model("Base");
        auto* branch = new QStandardItem("A");
        branch->appendRow(new QStandardItem("A1"));
        model.item(0, 0)->appendRow(branch);
        model.item(0, 0)->appendRow(new QStandardItem("B"));
        // Both indexes stay valid through the drops below, since these append after the existing
        // rows and move none of them.
        const QModelIndex a = model.index(0, 0, model.index(0, 0));
        const QModelIndex b = model.index(1, 0, model.index(0, 0));

        // The caller owns what mimeData() returns, hence the unique_ptr. The same data serves for
        // two drops.
        std::unique_ptr<QMimeData> data(model.mimeData({a}));
        QVERIFY(data);
        // Row and column -1 mean "on the parent itself" rather than between two of its rows, so
        // the subtree is appended as the last child of B.
        QVERIFY(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, b));
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, b));
        // Dropped on the empty area, a subtree becomes a top-level item.
        QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, -1, -1, QModelIndex()));
        // A is still under Base although the drop was a move: dropping inserts the copy, and
        // removing the source is the task of the view that started the drag, which has no part
        // here.
        QCOMPARE(describe(model), QString("(Base(A(A1),B(A(A1))),A(A1))"));
    }

    void writesTheExactBytesOfASmallTree()
    {
        // The tree covers both forms of an item, with and without children, each with a plain
        // text, an empty one and one that needs escaping or more than ASCII.
        ZylBaseTreeModel model("Base danger");
        QStandardItem* root = model.item(0, 0);
        auto* fire = new QStandardItem("Incendie & <explosion>");
        fire->appendRow(new QStandardItem("Nappe"));
        fire->appendRow(new QStandardItem(""));
        root->appendRow(fire);
        root->appendRow(new QStandardItem("Chute \"d'objet\""));
        auto* empty = new QStandardItem("");
        empty->appendRow(new QStandardItem("é"));
        root->appendRow(empty);

        const QString path = m_dir.filePath("tree.xml");
        QVERIFY(model.saveTreeToXml(path));
        // An item with children becomes a node with its text in the title attribute; one without
        // becomes a leaf with its text as content. Double quotes are escaped in both places,
        // apostrophes are not, and "é" takes two bytes in UTF-8.
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<invisible_root>\n"
            "    <node title=\"Base danger\">\n"
            "        <node title=\"Incendie &amp; &lt;explosion&gt;\">\n"
            "            <leaf>Nappe</leaf>\n"
            "            <leaf></leaf>\n"
            "        </node>\n"
            "        <leaf>Chute &quot;d'objet&quot;</leaf>\n"
            "        <node title=\"\">\n"
            "            <leaf>\xc3\xa9</leaf>\n"
            "        </node>\n"
            "    </node>\n"
            "</invisible_root>\n";
        QCOMPARE(readAll(path), expected);

        // Reading and writing again changes nothing, empty texts included.
        ZylBaseTreeModel reread("");
        QCOMPARE(reread.loadTreeFromXml(path), ZylBaseTreeModel::XmlLoaded);
        QCOMPARE(describe(reread), describe(model));
        const QString again = m_dir.filePath("again.xml");
        QVERIFY(reread.saveTreeToXml(again));
        QCOMPARE(readAll(again), expected);
    }

    void singleRootIsOneLeaf()
    {
        // With no child, even the top-level item is written as a leaf and not as a node.
        ZylBaseTreeModel model("Base systeme");
        const QString path = m_dir.filePath("single.xml");
        QVERIFY(model.saveTreeToXml(path));
        QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<invisible_root>\n"
                                           "    <leaf>Base systeme</leaf>\n"
                                           "</invisible_root>\n"));
        ZylBaseTreeModel reread("x");
        reread.loadTreeFromXml(path);
        QCOMPARE(describe(reread), QString("(Base systeme)"));
    }

    // Blanks alone and carriage returns come back as typed, in a leaf and in
    // a node's title.
    void keepsTextsAsTyped_data()
    {
        // XML parsers turn a raw "\r\n" or lone "\r" into "\n", and raw tabs and line ends in an
        // attribute into spaces. These texts come back unchanged only if the writer protects such
        // characters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("node");
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("tab") << "\t" << false;
        QTest::newRow("line ends") << "x\r\ny" << false;
        QTest::newRow("carriage returns alone") << "\rx\r" << false;
        QTest::newRow("blank line ends") << " \r\n" << false;
        QTest::newRow("blanks around") << " x\t" << false;
        QTest::newRow("title") << "\t x\r\n " << true;
    }

    void keepsTextsAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, node);
        ZylBaseTreeModel model("Base");
        auto* item = new QStandardItem(text);
        // A child turns the item into a node, so its text travels in the title attribute instead
        // of a leaf's content.
        if (node)
            item->appendRow(new QStandardItem("A"));
        model.item(0, 0)->appendRow(item);
        model.item(0, 0)->appendRow(new QStandardItem("B"));

        const QString path = m_dir.filePath("typed.xml");
        QVERIFY(model.saveTreeToXml(path));
        ZylBaseTreeModel reread("");
        QCOMPARE(reread.loadTreeFromXml(path), ZylBaseTreeModel::XmlLoaded);
        QCOMPARE(describe(reread), describe(model));
        // Checked apart from describe(), which would give the same string if a text were to hold
        // its brackets or commas.
        QCOMPARE(reread.item(0, 0)->child(0)->text(), text);
    }

    void readsTolerantly_data()
    {
        // The second column is the describe() form of the expected tree, with the invisible root's
        // parentheses around it.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("tree");

        // The last comment stands inside the leaf "B", whose text must come through without it.
        QTest::newRow("comments anywhere")
            << QByteArray("<?xml version=\"1.0\"?><!-- a --><invisible_root><!-- b -->"
                          "<node title=\"R\"><!-- c --><leaf>A</leaf><leaf>B<!-- d --></leaf></node>"
                          "</invisible_root>")
            << "(R(A,B))";
        QTest::newRow("other document element")
            << QByteArray("<arbre><node title=\"R\"><leaf>A</leaf></node><leaf>S</leaf></arbre>")
            << "(R(A),S)";
        // What makes an item is its place in the document: "groupe" gives G and "x" gives its
        // child A, while the id attribute is passed over.
        QTest::newRow("element names play no part")
            << QByteArray("<r><groupe title=\"G\" id=\"7\"><x>A</x></groupe></r>") << "(G(A))";
        // The outer parentheses belong to the invisible root, the inner ones to an item whose text
        // is empty because the title is missing.
        QTest::newRow("node without title")
            << QByteArray("<r><node><leaf>A</leaf></node></r>") << "((A))";
        // Two leaves with empty text give the two blanks before the commas, and a node without
        // children reads like a leaf with its title as text.
        QTest::newRow("empty elements are items")
            << QByteArray("<r><node title=\"R\"><leaf/><leaf></leaf><node title=\"T\"/></node></r>")
            << "(R(,,T))";
        // The blanks and line ends between elements must add no items and no text.
        QTest::newRow("indented file") << QByteArray("<r>\n  <node title=\"R\">\n    <leaf>A</leaf>\n"
                                                     "  </node>\n</r>\n")
                                       << "(R(A))";
        // A document element without content is a valid, empty tree: the load succeeds and even
        // "old" is gone.
        QTest::newRow("empty document element") << QByteArray("<invisible_root/>") << "";
        // Read in the encoding the file declares, not as UTF-8.
        QTest::newRow("ISO-8859-1 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                          "<r><node title=\"\xc9t\xe9\"><leaf>Chute d'\xe9l\xe9ment</leaf></node></r>")
            << QString::fromUtf8("(Été(Chute d'élément))");
        // The bytes 80 and 9C are "€" and "œ" in windows-1252 but control characters in
        // ISO-8859-1, so this row fails if the two encodings are taken for one another.
        QTest::newRow("windows-1252 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r><leaf>\x80 \x9c</leaf></r>")
            << QString::fromUtf8("(€ œ)");
        QTest::newRow("UTF-16 with its mark") << utf16WithBom(QString::fromUtf8("<r><leaf>é</leaf></r>"))
                                              << QString::fromUtf8("(é)");
        // Without a mark, the "<" that opens the file gives the byte order away.
        QTest::newRow("UTF-16LE without a mark")
            << utf16WithoutMark(QString::fromUtf8("<r><leaf>危険物</leaf></r>"), QSysInfo::LittleEndian)
            << QString::fromUtf8("(危険物)");
        QTest::newRow("UTF-16BE without a mark")
            << utf16WithoutMark(QString::fromUtf8("<r><leaf>危険物</leaf></r>"), QSysInfo::BigEndian)
            << QString::fromUtf8("(危険物)");
        // A vertical tab pasted from a word processor, raw or as a reference,
        // is removed; the characters XML allows stay.
        QTest::newRow("raw control characters")
            << QByteArray("<r><node title=\"A\x0b\x01\"><leaf>Fuite\x0b" "de\x0c gaz\x1f</leaf></node></r>")
            << "(A(Fuitede gaz))";
        // The references 11, x0B, x1f and 0 name characters XML forbids and vanish; 9 is a tab and
        // 233 is "é", and both stay.
        QTest::newRow("control character references")
            << QByteArray("<r><node title=\"A&#11;\"><leaf>B&#x0B;&#x1f;&#0;&#9;C&#233;</leaf></node></r>")
            << QString::fromUtf8("(A(B\tCé))");
        // Cleaned once decoded: the escape bytes of ISO-2022-JP stay, and a
        // UTF-16 file loses its control characters as any other.
        QTest::newRow("ISO-2022-JP declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>"
                          "<r><leaf>\x1b$B4m81J*\x1b(B</leaf></r>")
            << QString::fromUtf8("(危険物)");
        QTest::newRow("UTF-16 with a control character")
            << utf16WithBom(QString::fromUtf8("<r><node title=\"A\x0b\"><leaf>Fuite\x0b" "de gaz</leaf></node></r>"))
            << "(A(Fuitede gaz))";
        // Blanks alone name a leaf only where the file says they do.
        QTest::newRow("blank leaves") << QByteArray("<r>\n <leaf xml:space=\"preserve\"> \t</leaf>\n <leaf> </leaf>\n</r>")
                                      << "( \t,)";
        // The bound includes the document element, so a document exactly MaxXmlDepth levels deep
        // still loads; the table of rejected files has the one a level deeper.
        QTest::newRow("nested to the bound") << nested(ZylBaseTreeModel::MaxXmlDepth)
                                             << nestedTree(ZylBaseTreeModel::MaxXmlDepth);
    }

    void readsTolerantly()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, tree);
        const QString path = m_dir.filePath("in.xml");
        writeFile(path, xml);
        // Starts with an item of its own, so a load that added to the tree instead of replacing it
        // would show "old" in the description.
        ZylBaseTreeModel model("old");
        QCOMPARE(model.loadTreeFromXml(path), ZylBaseTreeModel::XmlLoaded);
        QCOMPARE(describe(model), tree);
    }

    void reportsFilesThatHoldNoTree_data()
    {
        QTest::addColumn<QByteArray>("xml"); // null: no file at all
        QTest::addColumn<int>("status");
        // QByteArray() is null and makes the test write no file, while QByteArray("") is empty but
        // not null and gives a file of zero bytes. Both count as missing, not as unreadable.
        QTest::newRow("missing") << QByteArray() << int(ZylBaseTreeModel::XmlMissing);
        QTest::newRow("empty") << QByteArray("") << int(ZylBaseTreeModel::XmlMissing);
        QTest::newRow("malformed") << QByteArray("<r><node title=\"R\"><leaf>A</node></r>")
                                   << int(ZylBaseTreeModel::XmlUnreadable);
        QTest::newRow("not xml") << QByteArray("Base danger") << int(ZylBaseTreeModel::XmlUnreadable);
        // Replacement characters would be written back over the accents.
        QTest::newRow("undeclared Latin-1 bytes") << QByteArray("<r><leaf>\xc9t\xe9</leaf></r>")
                                                  << int(ZylBaseTreeModel::XmlUnreadable);
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-nowhere\"?><r><leaf>A</leaf></r>")
            << int(ZylBaseTreeModel::XmlUnreadable);
        QTest::newRow("one level past the bound") << nested(ZylBaseTreeModel::MaxXmlDepth + 1)
                                                  << int(ZylBaseTreeModel::XmlUnreadable);
        // About 1 MB: recursion over it took the program down.
        QTest::newRow("50 000 levels") << nested(50000) << int(ZylBaseTreeModel::XmlUnreadable);
    }

    void reportsFilesThatHoldNoTree()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, status);
        const QString path = m_dir.filePath("bad.xml");
        // The rows share this path, so a file left by an earlier one has to go before the row that
        // needs none.
        QFile::remove(path);
        if (!xml.isNull())
            writeFile(path, xml);

        // A failed load still drops the old items: the model ends up empty, and the caller has to
        // supply a first item.
        ZylBaseTreeModel loaded("old");
        QCOMPARE(int(loaded.loadTreeFromXml(path)), status);
        QCOMPARE(loaded.rowCount(), 0);

        // An import keeps the tree it cannot replace.
        ZylBaseTreeModel imported("old");
        QCOMPARE(int(imported.importTreeFromXml(path)), status);
        QCOMPARE(describe(imported), QString("(old)"));
    }

    void importReplacesTheTree()
    {
        const QString path = m_dir.filePath("import.xml");
        writeFile(path, "<r><node title=\"N\"><leaf>A</leaf></node></r>");
        ZylBaseTreeModel model("old");
        QCOMPARE(model.importTreeFromXml(path), ZylBaseTreeModel::XmlLoaded);
        QCOMPARE(describe(model), QString("(N(A))"));
    }

    void failedSaveReportsIt()
    {
        ZylBaseTreeModel model("new");
        QString error;
        // The save doesn't create missing directories; it returns false and fills in the reason.
        QVERIFY(!model.saveTreeToXml(m_dir.filePath("missing-dir/tree.xml"), &error));
        QVERIFY(!error.isEmpty());
        // A directory in the way is left as it is.
        QVERIFY(QDir(m_dir.path()).mkdir("taken.xml"));
        // Emptied so that the next check can't pass on the message of the first failure.
        error.clear();
        QVERIFY(!model.saveTreeToXml(m_dir.filePath("taken.xml"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(m_dir.filePath("taken.xml")).isDir());
    }

    // A small tree waits in the file's buffer until the commit, where the
    // disk turns out to be full.
    void fullDiskKeepsTheOldFile()
    {
        ZylFullDisk disk;
        // Where no file system can be mounted the test is reported as skipped, not as passed.
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        const QString path = disk.filePath("tree.xml");
        // Saved while there is still room, so that the later failure has an older file to spare.
        QVERIFY(ZylBaseTreeModel("Ancien").saveTreeToXml(path));
        const QByteArray old = readAll(path);
        QVERIFY(old.contains("Ancien"));
        QVERIFY(disk.fill());

        ZylBaseTreeModel model("Nouveau");
        QString error;
        QVERIFY(!model.saveTreeToXml(path, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
        // An exact list of names: besides the filler and the old tree, no half-written temporary
        // file may be left behind.
        QCOMPARE(disk.entries(), (QStringList{"filler", "tree.xml"}));
    }

    // Typed or pasted texts lose what XML cannot hold; a text set on an item
    // by any other road is written without it, so no save fails on it.
    void charactersXmlCannotHoldNeverStopTheSave()
    {
        ZylBaseTreeModel model("Base");
        const QString pair = QString::fromUtf8("\xf0\x9f\x94\xa5"); // one character, two UTF-16 units
        // The lone surrogate D800 and the noncharacter FFFE must go, while the valid surrogate
        // pair stays. The filter therefore can't judge UTF-16 units one by one, or it would drop
        // both halves of the pair.
        QVERIFY(model.setData(model.index(0, 0), QString("Fuite\vde gaz\x01\t") + pair + QChar(0xD800)
                                                     + QChar(0xFFFE)));
        QCOMPARE(model.item(0, 0)->text(), QString("Fuitede gaz\t") + pair);
        // Set through the constructor, the text doesn't pass through the model's setData() and
        // still holds its vertical tab when the save begins.
        auto* pasted = new QStandardItem(QString("Explosion\v"));
        pasted->appendRow(new QStandardItem(QString("\f")));
        model.item(0, 0)->appendRow(pasted);

        const QString path = m_dir.filePath("control.xml");
        QString error;
        QVERIFY2(model.saveTreeToXml(path, &error), qPrintable(error));
        ZylBaseTreeModel reread("");
        QCOMPARE(reread.loadTreeFromXml(path), ZylBaseTreeModel::XmlLoaded);
        // "Explosion()" is an item with one child of empty text, what is left of the form feed;
        // without a child it would read "Explosion".
        QCOMPARE(describe(reread), QString("(Fuitede gaz\t" + pair + "(Explosion()))"));
    }

private:
    // Deleted with its content when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestZylBaseTreeModel)
#include "tst_ZylBaseTreeModel.moc"

/*
 * Runs a whole tree page against a file in a temporary directory: reading it on construction,
 * editing through actions and delegate, import, export, and saving on demand, on closing and on
 * destruction. TreePage replaces the dialogs, giving prepared answers and recording what was asked
 * or reported, so nothing waits for a user. Many tests put the page in an inner block, because its
 * destruction writes the file and the check must come after that. A page whose file couldn't be
 * read protects that file from being overwritten until an import succeeds.
 */
#include "FrenchQLineEdit.h"
#include "ZylBaseTreeDelegate.h"
#include "ZylBaseTreeModel.h"
#include "ZylBaseTreeSheet.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A reference-tree page built the way the concrete pages build theirs, with
// scripted dialogs.
class TreePage : public ZylBaseTreeSheet
{
public:
    // Order matters here: the file name, the view and its model are in place before fill() reads
    // the file, and the selection model exists only once the view has its model. The first item is
    // added after reading, because a load that finds no tree leaves the model empty.
    explicit TreePage(const QString& fileName)
    {
        auto* model = new ZylBaseTreeModel(QString(), this);
        m_fileName = fileName;
        m_view = new QTreeView(this);
        m_view->setModel(model);
        m_title = QStringLiteral("Base test");
        fill();
        if (!model->item(0, 0))
            model->setItem(0, 0, new QStandardItem(QStringLiteral("Base test")));
        m_view->setHeaderHidden(true);
        m_view->setContextMenuPolicy(Qt::CustomContextMenu);
        // A view doesn't take ownership of its delegate, so the view is also given as the parent
        // that deletes it.
        m_view->setItemDelegate(new ZylBaseTreeDelegate(m_view));
        // This follows the selection model of the current model; calling setModel() again would
        // create another one, without this connection.
        connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ZylBaseTreeSheet::updateActions);
        m_layout = new QVBoxLayout(this);
        createAction();
        createMenu();
        createContextMenu();
        createUpperWidget();
        m_layout->addWidget(m_view);
        connect(m_view, &QTreeView::customContextMenuRequested, this,
                &ZylBaseTreeSheet::customMenuRequested);
        // Nothing has been selected so far, so no signal has set the state of the actions yet.
        updateActions();
    }

    // Finds an action by its visible text, in French and with any "&" mark included. Gives the
    // first match, or null when no text is equal, so a changed label makes the tests that look for
    // it fail.
    QAction* action(const QString& text) const
    {
        for (QAction* action : findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Walks down from the top level, one row for each step: {0, 1} is the second child of the
    // first top-level item, and an empty list gives the invalid root index. The rows must exist,
    // since after an invalid step the walk would start again from the top level.
    QModelIndex at(std::initializer_list<int> rows) const
    {
        QModelIndex index;
        for (int row : rows)
            index = treeModel()->index(row, 0, index);
        return index;
    }
    QString text(std::initializer_list<int> rows) const { return at(rows).data().toString(); }

    // Returned by both file dialogs; an empty string stands for a cancelled one.
    QString answer;
    QStringList asked;
    QStringList warnings;

protected:
    // Adds three entries for each dialog, title, proposal and filter, so a test can compare the
    // whole call in one go.
    QString askSaveFileName(const QString& title, const QString& proposed, const QString& filter) override
    {
        asked << title << proposed << filter;
        return answer;
    }
    QString askOpenFileName(const QString& title, const QString& directory, const QString& filter) override
    {
        asked << title << directory << filter;
        return answer;
    }
    // Keeps the text instead of opening a message box, which would block the run.
    void showWarning(const QString& text) override { warnings << text; }
    bool askQuestion(const QString& text) override
    {
        questions << text;
        return closeAnyway;
    }

public:
    QStringList questions;
    // The scripted reply to a question; false means the user chooses to stay on the page.
    bool closeAnyway = false;
};

// Puts a directory where the file was, so that it can no longer be replaced.
void blockFile(const QString& path)
{
    // The file must exist, or this check fails and no directory is made. What it leaves behind is
    // removed by init() before the next test.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
}

// Written exactly as the model saves it, indentation included, so a load followed by a save must
// give the same bytes back.
const QByteArray kTree = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<invisible_root>\n"
                         "    <node title=\"Base\">\n"
                         "        <node title=\"A\">\n"
                         "            <leaf>A1</leaf>\n"
                         "        </node>\n"
                         "        <leaf>B</leaf>\n"
                         "    </node>\n"
                         "</invisible_root>\n";

} // namespace

class TestZylBaseTreeSheet : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("bdd-test.xml");
        // An earlier test may have left a file here or, through blockFile(), a directory. The
        // first call removes the one, the second the other.
        QFile::remove(m_file);
        QDir(m_file).removeRecursively();
    }

    void baseDefaults()
    {
        // A bare sheet, without the setup TreePage does: it has a default file name but no model
        // yet.
        ZylBaseTreeSheet sheet;
        QCOMPARE(sheet.fileName(), QString("bdd-xml.xml"));
        QVERIFY(!sheet.treeModel());
    }

    void readsItsFileAndSavesItOnDestruction()
    {
        writeFile(m_file, kTree);
        {
            TreePage page(m_file);
            QCOMPARE(page.text({0}), QString("Base"));
            QCOMPARE(page.text({0, 0, 0}), QString("A1"));
            QVERIFY(page.warnings.isEmpty());
            // Changes the item directly, with no call to save; the check after the block then
            // depends on the destructor alone.
            page.treeModel()->itemFromIndex(page.at({0, 1}))->setText("B2");
        }
        QVERIFY(readAll(m_file).contains("<leaf>B2</leaf>"));
    }

    void missingFileGivesTheFirstItemSilently()
    {
        {
            TreePage page(m_file);
            QCOMPARE(page.treeModel()->rowCount(), 1);
            QCOMPARE(page.text({0}), QString("Base test"));
            QVERIFY(page.warnings.isEmpty());
        }
        // The supplied first item is saved as well, so a page opened without a file leaves one
        // behind.
        QVERIFY(readAll(m_file).contains("<leaf>Base test</leaf>"));
    }

    void unreadableFileIsReportedAndNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("broken");
        QTest::newRow("malformed") << QByteArray("<invisible_root><node title=\"Base\"><leaf>A</node>");
        // Read as UTF-8, its accents would come back as replacement characters.
        QTest::newRow("Latin-1 without declaration")
            << QByteArray("<invisible_root><node title=\"Base\"><leaf>\xc9t\xe9</leaf></node></invisible_root>");
        QByteArray deep = "<invisible_root>";
        for (int level = 0; level < 50000; ++level)
            deep += "<node title=\"n\">";
        QTest::newRow("nested 50 000 levels deep") << deep;
    }

    void unreadableFileIsReportedAndNeverReplaced()
    {
        QFETCH(QByteArray, broken);
        writeFile(m_file, broken);
        {
            TreePage page(m_file);
            // A missing file is passed over in silence, but one that is there and can't be read
            // gives one warning that names it.
            QCOMPARE(page.warnings.size(), 1);
            QVERIFY(page.warnings.first().contains(m_file));
            QVERIFY(page.fileProtected());
            // The file has to survive both this explicit save and the one on destruction, at the
            // end of the block.
            page.save();
        }
        QCOMPARE(readAll(m_file), broken);
    }

    void failedSaveSaysWhy()
    {
        TreePage page(m_file);
        // Creates the file, which blockFile() needs to be there before it can put a directory in
        // its place.
        QVERIFY(page.saveToBdd());
        blockFile(m_file);
        QVERIFY(!page.saveToBdd());
        QCOMPARE(page.warnings.size(), 1);
        // The file, then the system's reason.
        QVERIFY2(page.warnings.first().contains(m_file + QString::fromUtf8(" » n'a pas pu être enregistré : ")),
                 qPrintable(page.warnings.first()));
        // A message ending this way would mean that the system's reason was empty.
        QVERIFY(!page.warnings.first().endsWith(QString::fromUtf8("enregistré : .")));
        // Saving this way reports the failure too, which makes the second warning.
        page.save();
        QCOMPARE(page.warnings.size(), 2);
    }

    // A page of its own window is written as it closes; when it cannot be,
    // the user stays unless choosing to close anyway.
    void closingTheWindowAsksWhenTheTreeCannotBeWritten()
    {
        {
            TreePage page(m_file);
            page.show();
            page.treeModel()->item(0, 0)->setText("Fermée");
            // Read back while the page still exists, so it is the closing and not the destructor
            // that wrote the file.
            QVERIFY(page.close());
            QVERIFY(page.questions.isEmpty());
            QVERIFY(readAll(m_file).contains("<leaf>Fermée</leaf>"));
        }
        // Reads the file the first page left, so there is one to remove when blockFile() is
        // called.
        TreePage page(m_file);
        page.show();
        blockFile(m_file);
        // close() returns false when the page refuses the close event. With closeAnyway still
        // false the page asks once and stays visible.
        QVERIFY(!page.close());
        QCOMPARE(page.questions.size(), 1);
        QVERIFY(page.questions.first().contains(m_file));
        QVERIFY(page.isVisible());
        page.closeAnyway = true;
        QVERIFY(page.close());
        // The second attempt fails to write as well and asks again; this time the answer lets the
        // window close.
        QCOMPARE(page.questions.size(), 2);
    }

    // A vertical tab pasted from a word processor into an item no longer
    // makes every later save of the base fail.
    void pastedControlCharacterIsSaved()
    {
        TreePage page(m_file);
        QAbstractItemDelegate* delegate = page.view()->itemDelegate();
        const QModelIndex root = page.at({0});
        QStyleOptionViewItem option;
        // Takes the steps a view takes for an edit: create the editor, fill it, hand its text to
        // the model. No view manages this editor, so the unique_ptr deletes it.
        std::unique_ptr<QWidget> editor(delegate->createEditor(page.view()->viewport(), option, root));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        QVERIFY(line);
        line->setText("Fuite\vde gaz");
        delegate->setModelData(editor.get(), page.treeModel(), root);
        // The vertical tab is gone by the time the text is in the model, so the saves that follow
        // don't meet it.
        QCOMPARE(page.text({0}), QString("Fuitede gaz"));
        QVERIFY(page.saveToBdd());
        QVERIFY(page.warnings.isEmpty());
        QVERIFY(readAll(m_file).contains("<leaf>Fuitede gaz</leaf>"));
    }

    void importOfAReadableFileLiftsTheProtection()
    {
        // This content can't be parsed, so the page starts out with its file protected.
        writeFile(m_file, "not a tree");
        const QString source = m_dir.filePath("source.xml");
        writeFile(source, kTree);
        {
            TreePage page(m_file);
            page.answer = source;
            // Triggering the action also checks that it is connected to the import slot.
            page.action("Importer un fichier XML")->trigger();
            QCOMPARE(page.asked, QStringList({"Importer un fichier XML", "/home", "XML (*.xml)"}));
            QCOMPARE(page.text({0, 0}), QString("A"));
            QVERIFY(!page.fileProtected());
        }
        // With the protection lifted, the destructor replaces the unreadable content with the
        // imported tree, byte for byte the same as the source.
        QCOMPARE(readAll(m_file), kTree);
    }

    void importOfAnUnreadableFileKeepsTheTree()
    {
        writeFile(m_file, kTree);
        const QString source = m_dir.filePath("broken.xml");
        writeFile(source, "<r><leaf>x</r>");
        TreePage page(m_file);
        page.answer = source;
        page.importXmlFileSlot();
        QCOMPARE(page.warnings.size(), 1);
        QCOMPARE(page.text({0, 0, 0}), QString("A1"));

        // Now the dialog is cancelled: no second warning may appear, and the tree stays as it was.
        page.answer.clear();
        page.importXmlFileSlot();
        QCOMPARE(page.warnings.size(), 1);
        QCOMPARE(page.text({0, 0, 0}), QString("A1"));
    }

    void exportNames_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        // ".xml" is added only to a name without a suffix; "tree.old" keeps its own.
        QTest::newRow("no suffix") << "tree" << "tree.xml";
        QTest::newRow("other suffix") << "tree.old" << "tree.old";
        QTest::newRow("xml") << "tree.xml" << "tree.xml";
    }

    void exportNames()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        writeFile(m_file, kTree);
        TreePage page(m_file);
        page.answer = m_dir.filePath(answer);
        page.action("Exporter au format XML")->trigger();
        QCOMPARE(page.asked, QStringList({"Exporter au format XML", "untitled.xml", "XML (*.xml)"}));
        QCOMPARE(readAll(m_dir.filePath(written)), kTree);
        // An export writes a copy: the page goes on saving to its own file, not to the exported
        // one.
        QCOMPARE(page.fileName(), m_file);
        // Two rows write "tree.xml"; without this, the later one could pass on the file of the
        // earlier one.
        QFile::remove(m_dir.filePath(written));
    }

    void cancelledOrFailedExport()
    {
        TreePage page(m_file);
        // Listed while the page is alive, so a file that its destructor writes can't blur the
        // comparison.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        page.answer.clear();
        page.exportAsXmlSlot();
        QVERIFY(page.warnings.isEmpty());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);

        // Unlike a cancelled dialog, a name that can't be written has to be reported.
        page.answer = m_dir.filePath("no-such-dir/tree.xml");
        page.exportAsXmlSlot();
        QCOMPARE(page.warnings.size(), 1);
    }

    void editingActions()
    {
        writeFile(m_file, kTree);
        TreePage page(m_file);
        QAction* insertRow = page.action("Insérer ligne");
        QAction* removeRow = page.action("Supprimer ligne");
        QAction* insertChild = page.action("Insérer feuille");
        QVERIFY(insertRow && removeRow && insertChild);

        // Without a current item the row actions do nothing.
        QVERIFY(!insertRow->isEnabled());
        QVERIFY(!removeRow->isEnabled());
        // Needs no current item, unlike the two row actions.
        QVERIFY(insertChild->isEnabled());
        // A disabled action ignores trigger(), so the slots are called directly to show that they
        // do nothing by themselves either.
        page.insertRow();
        page.removeRow();
        QCOMPARE(page.treeModel()->rowCount(page.at({0})), 2);
        QCOMPARE(page.treeModel()->rowCount(), 1);

        // A child goes last, the first child becomes current.
        page.view()->setCurrentIndex(page.at({0}));
        QVERIFY(insertRow->isEnabled());
        QVERIFY(removeRow->isEnabled());
        // Base holds A and B, so the new child gets row 2, while the current item moves to A in
        // row 0.
        insertChild->trigger();
        QCOMPARE(page.text({0, 2}), QString("A remplir"));
        QCOMPARE(page.view()->currentIndex(), page.at({0, 0}));
        QCOMPARE(page.view()->selectionModel()->selectedIndexes(), QModelIndexList({page.at({0, 0})}));

        // A row goes last among the current item's siblings.
        insertRow->trigger();
        // A is current, so the new row goes under Base, after its three children, and makes four.
        QCOMPARE(page.treeModel()->rowCount(page.at({0})), 4);
        QCOMPARE(page.text({0, 3}), QString("A remplir"));

        // A top-level item gets a top-level sibling.
        page.view()->setCurrentIndex(page.at({0}));
        page.insertRow();
        QCOMPARE(page.treeModel()->rowCount(), 2);

        // Removing takes the whole subtree.
        page.view()->setCurrentIndex(page.at({0, 0}));
        removeRow->trigger();
        // A was removed along with A1, so B moves up to row 0 and three of the four children are
        // left.
        QCOMPARE(page.text({0, 0}), QString("B"));
        QCOMPARE(page.treeModel()->rowCount(page.at({0})), 3);
    }

    void contextMenuHoldsTheEditActions()
    {
        TreePage page(m_file);
        QStringList texts;
        // The search goes through the page's children at every depth, and the title picks out the
        // context menu from the others.
        const QList<QMenu*> menus = page.findChildren<QMenu*>();
        QMenu* context = nullptr;
        for (QMenu* candidate : menus)
            if (candidate->title() == "Editer")
                context = candidate;
        QVERIFY(context);
        for (QAction* action : context->actions())
            texts << action->text();
        // The order is compared as well, not just the presence of the three entries.
        QCOMPARE(texts, QStringList({"Insérer ligne", "Supprimer ligne", "Insérer feuille"}));
        QCOMPARE(page.action("&Retour")->shortcut(), QKeySequence("Ctrl+Q"));
    }

    void delegateWritesTheModel()
    {
        // Runs the delegate without a page or view, so the model and the delegate are tested by
        // themselves.
        ZylBaseTreeModel model("Base");
        ZylBaseTreeDelegate delegate;
        QWidget parent;
        QStyleOptionViewItem option;
        // The height of 12 is there to differ from the expected hint, which keeps the width of 240
        // but asks for 30 in height.
        option.rect = QRect(0, 0, 240, 12);
        const QModelIndex index = model.index(0, 0);
        // The editor belongs to the parent widget and is deleted with it, so it isn't deleted
        // here.
        QWidget* editor = delegate.createEditor(&parent, option, index);
        auto* line = qobject_cast<FrenchQLineEdit*>(editor);
        QVERIFY(line);
        delegate.setEditorData(editor, index);
        QCOMPARE(line->text(), QString("Base"));
        line->setText("Base danger");
        delegate.setModelData(editor, &model, index);
        QCOMPARE(model.item(0, 0)->text(), QString("Base danger"));
        QCOMPARE(delegate.sizeHint(option, index), QSize(240, 30));
    }

private:
    QTemporaryDir m_dir;
    // Set again by init() before each test; the name stays the same, but what an earlier test left
    // there is removed.
    QString m_file;
};

QTEST_MAIN(TestZylBaseTreeSheet)
#include "tst_ZylBaseTreeSheet.moc"

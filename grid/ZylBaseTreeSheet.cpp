/*
 * Page that edits a tree of texts and keeps it in an XML file: fill() loads the file into the
 * model behind m_view, the menu actions change that model, and a save, the closing of a top-level
 * page or its destruction writes it back. m_fileProtected links these paths: once the file proves
 * unreadable, the page's own writes are refused, until an import or a later fill() lifts the flag.
 * The build order matters: createAction() comes before createMenu() and createContextMenu(), which
 * add its actions, and createMenu() before createUpperWidget(), which places the menu bar.
 */
#include "ZylBaseTreeSheet.h"

#include "ZylBaseTreeModel.h"
#include "ZylFileSuffix.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItem>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const char* const kUpperBarStyle = "spacing: 0px;background: transparent;margin:0px;padding:0px;border:none;";
const char* const kMenuBandStyle = "spacing: 0px;background: #3C3C3C;margin:0px;padding:0px;border:none;";
const char* const kSpacerStyle = "background-color: transparent;";

QLabel* spacer(int width)
{
    // Created without a parent: the toolbar it is added to takes ownership.
    auto* label = new QLabel;
    label->setFixedWidth(width);
    label->setStyleSheet(QString::fromLatin1(kSpacerStyle));
    return label;
}
}

// The default name is relative, so it is resolved against the working directory of the process.
ZylBaseTreeSheet::ZylBaseTreeSheet(QWidget* parent)
    : QWidget(parent)
    , m_fileName(QStringLiteral("bdd-xml.xml"))
{
}

ZylBaseTreeSheet::~ZylBaseTreeSheet()
{
    // The tree is also kept when the application ends without a save; the
    // pages' own saves have told the user about a file that cannot be written.
    QString error;
    // writeOwnFile() also returns false for a protected file or a missing model; the two extra
    // tests keep the log for writes that were tried and failed. The view's child widgets still
    // exist here, since QWidget deletes its children after this body.
    if (!writeOwnFile(&error) && !m_fileProtected && treeModel())
        qWarning() << "Reference base not saved:" << m_fileName << error;
}

// Null while there is no view, or when the view shows another kind of model; callers test for it
// before they touch the tree.
ZylBaseTreeModel* ZylBaseTreeSheet::treeModel() const
{
    return m_view ? qobject_cast<ZylBaseTreeModel*>(m_view->model()) : nullptr;
}

void ZylBaseTreeSheet::populate(QList<QStringList>)
{
}

void ZylBaseTreeSheet::populate()
{
}

// The result can be dropped because saveToBdd() has already shown the failure to the user.
void ZylBaseTreeSheet::save()
{
    (void)saveToBdd();
}

bool ZylBaseTreeSheet::saveToBdd()
{
    // Nothing to write counts as success, so a protected file brings no second warning at each
    // save; fill() warns when it sets the flag.
    if (m_fileProtected || !treeModel())
        return true;
    QString error;
    if (writeOwnFile(&error))
        return true;
    showWarning(notSavedText(m_fileName, error));
    return false;
}

// A refusal returns false and leaves error as it was, so callers that must tell it from a failed
// write test the flag and the model themselves.
bool ZylBaseTreeSheet::writeOwnFile(QString* error)
{
    ZylBaseTreeModel* model = treeModel();
    if (!model || m_fileProtected)
        return false;
    return model->saveTreeToXml(m_fileName, error);
}

QString ZylBaseTreeSheet::notSavedText(const QString& fileName, const QString& error)
{
    // Both values go in with a single arg() call: with chained calls, a file name containing "%2"
    // would be taken for the place of the error text.
    return tr("Le fichier « %1 » n'a pas pu être enregistré : %2.").arg(fileName, error);
}

void ZylBaseTreeSheet::closeEvent(QCloseEvent* event)
{
    // A page embedded in another widget skips this and closes without a write; its tree is still
    // written by the destructor.
    if (isWindow() && !m_fileProtected && treeModel()) {
        QString error;
        // The question is asked only after a failed write. Any answer but Yes ignores the event,
        // which keeps the window open with the tree intact.
        if (!writeOwnFile(&error)
            && !askQuestion(notSavedText(m_fileName, error) + QStringLiteral("\n\n")
                            + tr("Fermer la fenêtre quand même ? Les modifications de l'arbre seront perdues."))) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void ZylBaseTreeSheet::fill()
{
    ZylBaseTreeModel* model = treeModel();
    if (!model)
        return;
    // A file that exists but cannot be read may still hold the user's base:
    // it is reported and no save of this page replaces it.
    m_fileProtected = model->loadTreeFromXml(m_fileName) == ZylBaseTreeModel::XmlUnreadable;
    // The load has already emptied the model, so without the flag the next save, or the
    // destructor, would write an empty tree over the file. A missing or empty file does not set
    // it: there is nothing to lose, and the first save creates the content.
    if (m_fileProtected)
        showWarning(tr("Le fichier « %1 » est illisible : il ne sera pas remplacé. "
                       "Les modifications peuvent être enregistrées par « Exporter au format XML ».")
                        .arg(m_fileName));
}

// Both the back action and the back button end here; this class has nothing to do for them.
void ZylBaseTreeSheet::closeRequired()
{
}

void ZylBaseTreeSheet::createAction()
{
    m_backAction = new QAction(tr("&Retour"), this);
    m_backAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(m_backAction, &QAction::triggered, this, &ZylBaseTreeSheet::closeRequired);

    m_insertRowAction = new QAction(tr("Insérer ligne"), this);
    connect(m_insertRowAction, &QAction::triggered, this, &ZylBaseTreeSheet::insertRow);
    m_removeRowAction = new QAction(tr("Supprimer ligne"), this);
    connect(m_removeRowAction, &QAction::triggered, this, &ZylBaseTreeSheet::removeRow);
    m_insertChildAction = new QAction(tr("Insérer feuille"), this);
    connect(m_insertChildAction, &QAction::triggered, this, &ZylBaseTreeSheet::insertChild);

    m_importAction = new QAction(tr("Importer un fichier XML"), this);
    connect(m_importAction, &QAction::triggered, this, &ZylBaseTreeSheet::importXmlFileSlot);
    m_exportAction = new QAction(tr("Exporter au format XML"), this);
    connect(m_exportAction, &QAction::triggered, this, &ZylBaseTreeSheet::exportAsXmlSlot);
}

void ZylBaseTreeSheet::createMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu* editMenu = m_menuBar->addMenu(tr("&Editer"));
    editMenu->addAction(m_insertRowAction);
    editMenu->addAction(m_removeRowAction);
    editMenu->addAction(m_insertChildAction);
    // The enabled states are worked out just before the menu opens, so changes of selection need
    // not be followed one by one.
    connect(editMenu, &QMenu::aboutToShow, this, &ZylBaseTreeSheet::updateActions);

    m_importMenu = m_menuBar->addMenu(tr("&Importer"));
    m_importMenu->addAction(m_importAction);
    m_exportMenu = m_menuBar->addMenu(tr("&Exporter"));
    m_exportMenu->addAction(m_exportAction);
}

// Stacks two bars: back button, gap and title above, the menu bar below. Without m_menuBar the
// lower band holds only its gap, and without m_layout the bars are created but not placed.
void ZylBaseTreeSheet::createUpperWidget()
{
    auto* upperBar = new QToolBar(this);
    upperBar->setStyleSheet(QString::fromLatin1(kUpperBarStyle));

    m_backButton = new QPushButton(upperBar);
    m_backButton->setFixedSize(30, 30);
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_backButton->setToolTip(tr("Retourner en arrière"));
    m_backButton->setAutoFillBackground(true);
    // A border image scales the whole icon into the button (see ZylSpreadSheet).
    m_backButton->setStyleSheet(QStringLiteral("border-image: url(") + m_backIcon
                                + QStringLiteral(") 0 0 0 0 stretch stretch; border-radius:0px;margin:0px;padding:0px;"));
    // Reacts as the mouse button goes down, without waiting for its release.
    connect(m_backButton, &QPushButton::pressed, this, &ZylBaseTreeSheet::closeRequired);

    auto* titleLabel = new QLabel(m_title, upperBar);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(16);
    font.setWeight(75);
    titleLabel->setFont(font);

    upperBar->addWidget(m_backButton);
    upperBar->addWidget(spacer(20));
    upperBar->addWidget(titleLabel);

    auto* menuBand = new QToolBar(this);
    menuBand->setStyleSheet(QString::fromLatin1(kMenuBandStyle));
    menuBand->addWidget(spacer(10));
    if (m_menuBar)
        menuBand->addWidget(m_menuBar);

    if (m_layout) {
        m_layout->addWidget(upperBar);
        m_layout->addWidget(menuBand);
    }
}

void ZylBaseTreeSheet::createContextMenu()
{
    m_contextMenu = new QMenu(tr("Editer"), this);
    m_contextMenu->addAction(m_insertRowAction);
    m_contextMenu->addAction(m_removeRowAction);
    m_contextMenu->addAction(m_insertChildAction);
    connect(m_contextMenu, &QMenu::aboutToShow, this, &ZylBaseTreeSheet::updateActions);
}

void ZylBaseTreeSheet::updateActions()
{
    // A view without a model has no selection model either.
    if (!m_view || !m_view->selectionModel())
        return;
    // Removal depends on a selection, row insertion on a current item, and the two can differ.
    // Inserting a child is left enabled since it also works with no current item, adding at the
    // top level.
    if (m_removeRowAction)
        m_removeRowAction->setEnabled(!m_view->selectionModel()->selection().isEmpty());
    const QModelIndex current = m_view->currentIndex();
    if (m_insertRowAction)
        m_insertRowAction->setEnabled(current.isValid());
    if (current.isValid())
        m_view->closePersistentEditor(current);
}

void ZylBaseTreeSheet::customMenuRequested(QPoint pos)
{
    // pos is read in viewport coordinates; mapping it from the view itself would shift the menu by
    // the frame and any header.
    if (m_contextMenu && m_view)
        m_contextMenu->popup(m_view->viewport()->mapToGlobal(pos));
}

// Adds at the end of the parent's children, or at the top level for an invalid parent. The model
// is used unchecked, so callers must have tested treeModel() first.
void ZylBaseTreeSheet::appendNewItem(const QModelIndex& parent)
{
    ZylBaseTreeModel* model = treeModel();
    QStandardItem* parentItem = parent.isValid() ? model->itemFromIndex(parent)
                                                 : model->invisibleRootItem();
    parentItem->appendRow(new QStandardItem(tr("A remplir")));
}

void ZylBaseTreeSheet::insertChild()
{
    if (!treeModel())
        return;
    const QModelIndex current = m_view->currentIndex();
    // Children hang from column 0, so a current cell in another column is first brought back to
    // the first cell of its row.
    const QModelIndex parent = current.isValid() ? current.sibling(current.row(), 0) : QModelIndex();
    appendNewItem(parent);
    if (parent.isValid())
        m_view->expand(parent);
    const QModelIndex first = treeModel()->index(0, 0, parent);
    m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    updateActions();
}

void ZylBaseTreeSheet::insertRow()
{
    if (!treeModel())
        return;
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The new item becomes the last sibling of the current one: with the current item at row 1 of
    // 4, it lands at row 4.
    appendNewItem(current.parent());
    updateActions();
}

void ZylBaseTreeSheet::removeRow()
{
    if (!treeModel())
        return;
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The item goes with its whole subtree; the parent is invalid for a top-level row, which the
    // model takes as its root.
    treeModel()->removeRow(current.row(), current.parent());
    updateActions();
}

void ZylBaseTreeSheet::insertColumn(const QModelIndex& parent)
{
    if (!treeModel())
        return;
    const QModelIndex current = m_view->currentIndex();
    // With no current item column() is -1, so the new column goes in at 0; with the current cell
    // in column 0 it goes in at 1. The tree file stores column 0 only, so texts in further columns
    // are not saved.
    treeModel()->insertColumn(current.column() + 1, parent);
    updateActions();
}

void ZylBaseTreeSheet::insertColumn()
{
    insertColumn(QModelIndex());
}

void ZylBaseTreeSheet::removeColumn(const QModelIndex& parent)
{
    if (!treeModel())
        return;
    const QModelIndex current = m_view->currentIndex();
    // With no current item the column is -1, which the model refuses by returning false, and
    // nothing changes.
    const bool removed = treeModel()->removeColumn(current.column(), parent);
    if (!parent.isValid() && removed)
        updateActions();
}

void ZylBaseTreeSheet::removeColumn()
{
    removeColumn(QModelIndex());
}

void ZylBaseTreeSheet::importXmlFileSlot()
{
    ZylBaseTreeModel* model = treeModel();
    if (!model)
        return;
    const QString name = askOpenFileName(tr("Importer un fichier XML"), QStringLiteral("/home"),
                                         tr("XML (*.xml)"));
    if (name.isEmpty())
        return;
    // A file without a readable tree leaves the current tree in place.
    if (model->importTreeFromXml(name) != ZylBaseTreeModel::XmlLoaded) {
        showWarning(tr("Le fichier « %1 » ne contient pas d'arbre lisible.").arg(name));
        return;
    }
    // From here the page's saves write the imported tree to m_fileName, not to the file it was
    // read from, even if m_fileName was unreadable before.
    m_fileProtected = false;
    updateActions();
}

void ZylBaseTreeSheet::exportAsXmlSlot()
{
    ZylBaseTreeModel* model = treeModel();
    if (!model)
        return;
    const QString filter = tr("XML (*.xml)");
    // The cancel test below sees the name after this step, so it relies on an empty name coming
    // back empty.
    const QString name = ZylFileSuffix::withFilterSuffix(
        askSaveFileName(tr("Exporter au format XML"), QStringLiteral("untitled.xml"), filter), filter);
    if (name.isEmpty())
        return;
    QString error;
    // The protection flag is neither tested nor changed: a page whose own file is unreadable can
    // still export, and that file stays protected afterwards.
    if (!model->saveTreeToXml(name, &error))
        showWarning(notSavedText(name, error));
}

QString ZylBaseTreeSheet::askSaveFileName(const QString& title, const QString& proposed,
                                          const QString& filter)
{
    return QFileDialog::getSaveFileName(this, title, proposed, filter);
}

QString ZylBaseTreeSheet::askOpenFileName(const QString& title, const QString& directory,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileName(this, title, directory, filter);
}

void ZylBaseTreeSheet::showWarning(const QString& text)
{
    // The page title stands in when the widget has no window title, as it may when embedded.
    QMessageBox::warning(this, windowTitle().isEmpty() ? m_title : windowTitle(), text);
}

bool ZylBaseTreeSheet::askQuestion(const QString& text)
{
    // Dismissing the box with Escape counts as No, so closeEvent() then keeps the window open.
    return QMessageBox::question(this, windowTitle().isEmpty() ? m_title : windowTitle(), text)
        == QMessageBox::Yes;
}

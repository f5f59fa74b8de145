/*
 * Builds a page around a model shared by the open pages of one base file, and leaves the page by
 * saving and then showing the main application. The constructor takes the model from a registry of
 * weak references, so a model lives only while something holds a share of it. The page that had to
 * create the model also fills it; later pages only take over its protection flag. The back action
 * and a close request both end in retourSlot().
 */
#include "ZylBddTreeSheet.h"

#include "ZylBaseTreeDelegate.h"
#include "ZylBddTreeBase.h"
#include "ZylBddTreeModel.h"
#include "ZylBddTreeView.h"
#include "ZylPageLeave.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>
#include <QWeakPointer>

namespace {

// The live model of each base file, while a page shows it.
QHash<QString, QWeakPointer<ZylBddTreeModel>> &liveModels()
{
    // Weak references keep the registry from holding a model alive after its last page; an expired
    // entry stays until the same file is opened again and its key is overwritten.
    static QHash<QString, QWeakPointer<ZylBddTreeModel>> models;
    return models;
}

// Keeps a page's share of its model until the page's children go, that is
// after the base page has written the file.
class ModelShare : public QObject
{
public:
    ModelShare(QSharedPointer<ZylBddTreeModel> model, QObject *parent)
        : QObject(parent)
        , m_model(std::move(model))
    {
    }

private:
    QSharedPointer<ZylBddTreeModel> m_model;
};

} // namespace

ZylBddTreeSheet::ZylBddTreeSheet(ZylPageHost::TreeBase base, const Texts &texts, QWidget *parent,
                                 const std::function<ZylBddTreeModel *()> &makeModel,
                                 const std::function<ZylBddTreeView *(QWidget *)> &makeView)
    : ZylBaseTreeSheet(parent)
    , m_base(base)
    , m_texts(texts)
{
    m_fileName = ZylBddTreeBase::fileName(base);
    bool isNew = false;
    const QSharedPointer<ZylBddTreeModel> model = sharedModel(makeModel, isNew);
    // Parented to the page, the share outlives this constructor; the local pointer alone would let
    // a new model die on return.
    new ModelShare(model, this);

    m_view = makeView(this);
    m_view->setModel(model.data());
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setDragEnabled(true);
    m_view->viewport()->setAcceptDrops(true);
    m_view->setDropIndicatorShown(true);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setHeaderHidden(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setItemDelegate(new ZylBaseTreeDelegate(m_view));

    m_title = texts.title;
    m_backIcon = texts.icon;
    setWindowTitle(m_title);

    // Only the page that made the model fills it: filling again would act on a tree another page
    // is showing and may have changed.
    if (isNew) {
        fill();
        model->setFileProtected(fileProtected());
    } else {
        setFileProtected(model->fileProtected());
    }
    // Checked after filling, so the default root is added only when filling gave none.
    if (!model->item(0, 0))
        model->setItem(0, 0, new QStandardItem(ZylBddTreeBase::rootText(base)));

    // Connected after setModel(), which gives the view a new selection model.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZylBaseTreeSheet::updateActions);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The actions come first because createMenu() puts them into its menus.
    createAction();
    createMenu();
    createContextMenu();
    createUpperWidget();
    m_layout->addWidget(m_view);

    connect(m_view, &QWidget::customContextMenuRequested, this, &ZylBaseTreeSheet::customMenuRequested);
    updateActions();
}

ZylBddTreeSheet::~ZylBddTreeSheet() = default;

QSharedPointer<ZylBddTreeModel> ZylBddTreeSheet::sharedModel(const std::function<ZylBddTreeModel *()> &makeModel,
                                                             bool &isNew)
{
    // The absolute path ties a relative name to the current directory, so equal names in different
    // directories get separate models.
    const QString key = QFileInfo(m_fileName).absoluteFilePath();
    // An absent key and an expired reference both give a null pointer, and so a new model.
    QSharedPointer<ZylBddTreeModel> model = liveModels().value(key).toStrongRef();
    isNew = model.isNull();
    if (isNew) {
        model = QSharedPointer<ZylBddTreeModel>(makeModel());
        liveModels().insert(key, model.toWeakRef());
    }
    return model;
}

ZylBddTreeView *ZylBddTreeSheet::treeView() const
{
    // The cast holds because m_view comes from makeView, which returns this type.
    return static_cast<ZylBddTreeView *>(m_view);
}

void ZylBddTreeSheet::createAction()
{
    ZylBaseTreeSheet::createAction();
    m_retourAction = new QAction(m_texts.backText, this);
    connect(m_retourAction, &QAction::triggered, this, &ZylBddTreeSheet::retourSlot);
}

void ZylBddTreeSheet::createMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu *back = m_menuBar->addMenu(tr("&Retour"));
    back->addAction(m_retourAction);

    QMenu *edit = m_menuBar->addMenu(tr("&Editer"));
    edit->addAction(m_insertRowAction);
    edit->addAction(m_removeRowAction);
    edit->addAction(m_insertChildAction);
    connect(edit, &QMenu::aboutToShow, this, &ZylBaseTreeSheet::updateActions);

    m_importMenu = m_menuBar->addMenu(tr("&Importer"));
    m_importMenu->addAction(m_importAction);
    m_exportMenu = m_menuBar->addMenu(tr("&Exporter"));
    m_exportMenu->addAction(m_exportAction);
}

void ZylBddTreeSheet::createUpperWidget()
{
    ZylBaseTreeSheet::createUpperWidget();
    if (m_backButton)
        m_backButton->setToolTip(m_texts.buttonTip);
}

void ZylBddTreeSheet::closeRequired()
{
    retourSlot();
}

void ZylBddTreeSheet::retourSlot()
{
    // An item still being edited belongs to the tree that is saved.
    ZylPageLeave::commitOpenEditor(this);
    save();
    if (ZylPageHost *host = ZylPageHost::instance())
        host->showMainApp();
}

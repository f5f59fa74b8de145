/*
 * Builds the page's actions, then the menus and the tool bars that show them. createActions()
 * connects to the grid and the undo stack and reads the stack's state, so both must exist first.
 * The menu methods hand over the action pointers as they stand, so they run after it.
 * createToolBar() comes last, because it places the finished menu bar in its row and needs
 * mainLayout. The action members are also shared with the selection slot, which switches those
 * listed by selectionActions() on and off.
 */
#include "ZylSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylPageLeave.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QUndoStack>

// The spreadsheet page's actions, menus and tool bar.

QAction *ZylSpreadSheet::makeAction(const QString &text, const QString &shortcut)
{
    // The page is the parent and deletes the action. A shortcut set here answers only once the
    // action has been added to a widget, which the menus do; an action left out of them has a dead
    // shortcut.
    auto *action = new QAction(text, this);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

void ZylSpreadSheet::createActions()
{
    newTableAction = makeAction(tr("Créer un tableau vide"));
    connect(newTableAction, &QAction::triggered, this, &ZylSpreadSheet::openRowsColsAddWidget);
    // The keys go through tr() like the caption, so a translation can change them too.
    backAction = makeAction(tr("&Retour"), tr("Ctrl+Q"));
    // What is still typed in a cell belongs to the page that is left.
    connect(backAction, &QAction::triggered, this, [this] {
        ZylPageLeave::commitOpenEditor(this);
        closeRequired();
    });

    // The single-page and multi-page actions share their captions; the sub-menu that holds them
    // tells the user which is which.
    pdfSinglePageAction = makeAction(tr("PDF"));
    connect(pdfSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::pdfSinglePageSlot);
    pdfMultiPageAction = makeAction(tr("PDF"));
    connect(pdfMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::pdfMultiPageSlot);
    printSinglePageAction = makeAction(tr("Imprimer"));
    connect(printSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::printSinglePageSlot);
    printMultiPageAction = makeAction(tr("Imprimer"));
    connect(printMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::printMultipageSlot);
    imageSinglePageAction = makeAction(tr("Image"));
    connect(imageSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::exportSinglePageSlot);
    imageMultiPageAction = makeAction(tr("Image"));
    connect(imageMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::exportMultiPageSlot);
    exportExcelAction = makeAction(tr("Excel"));
    connect(exportExcelAction, &QAction::triggered, this, &ZylSpreadSheet::exportToExcel);
    exportCsvAction = makeAction(tr("CSV"));
    connect(exportCsvAction, &QAction::triggered, this, &ZylSpreadSheet::exportToCsv);

    // The stack's own actions would prefix its English "Undo"/"Redo"; these
    // show the next command's own (French) text instead.
    undoAction = makeAction(tr("Annuler"), tr("Ctrl+Z"));
    // canUndoChanged reports changes only, so the state at the start has to be read here; without
    // this the action would begin enabled on an empty stack.
    undoAction->setEnabled(undoStack->canUndo());
    connect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    // With the page as context object, the destructor's disconnect of the stack from the page cuts
    // this connection as well. Otherwise the stack, emptying itself late, could run the lambda on
    // a page that is already half destroyed.
    connect(undoStack, &QUndoStack::undoTextChanged, this, [this](const QString &text) {
        // The text is empty when nothing is left to undo, and also for a command that has no text;
        // the caption then goes back to the plain word.
        undoAction->setText(text.isEmpty() ? tr("Annuler") : text);
    });
    redoAction = makeAction(tr("Rétablir"), tr("Ctrl+Y"));
    // Redo mirrors undo. A new edit made after an undo discards the undone commands, and
    // canRedoChanged then switches this action off.
    redoAction->setEnabled(undoStack->canRedo());
    connect(redoAction, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::redoTextChanged, this, [this](const QString &text) {
        redoAction->setText(text.isEmpty() ? tr("Rétablir") : text);
    });

    copyAction = makeAction(tr("&Copier"), tr("Ctrl+C"));
    connect(copyAction, &QAction::triggered, this, &ZylSpreadSheet::copy);
    cutAction = makeAction(tr("C&ouper"), tr("Ctrl+X"));
    connect(cutAction, &QAction::triggered, this, &ZylSpreadSheet::cut);
    pasteAction = makeAction(tr("&Coller"), tr("Ctrl+V"));
    connect(pasteAction, &QAction::triggered, this, &ZylSpreadSheet::paste);
    deleteAction = makeAction(tr("&Supprimer"), tr("Del"));
    connect(deleteAction, &QAction::triggered, this, &ZylSpreadSheet::deleteContents);
    deleteRowsAction = makeAction(tr("&Ligne(s)"), tr("Ctrl+Del"));
    connect(deleteRowsAction, &QAction::triggered, this, &ZylSpreadSheet::deleteEntireRows);
    deleteColumnsAction = makeAction(tr("C&olonne(s)"), tr("Ctrl+Shift+Del"));
    connect(deleteColumnsAction, &QAction::triggered, this, &ZylSpreadSheet::deleteEntireColumns);
    selectRowAction = makeAction(tr("Sélectionner la li&gne courante"));
    // The three selection actions go straight to the grid, past the page's slots, so overriding a
    // slot of the page does not change them.
    connect(selectRowAction, &QAction::triggered, table, &ZylBaseTableWidget::selectCurrentRow);
    selectColumnAction = makeAction(tr("Sélectionner la Co&lonne courante"));
    connect(selectColumnAction, &QAction::triggered, table, &ZylBaseTableWidget::selectCurrentColumn);
    // Not part of selectionActions(): it stays enabled with nothing selected, as a way to get a
    // selection in the first place.
    selectAllAction = makeAction(tr("Tout sélectionner"), tr("Ctrl+A"));
    connect(selectAllAction, &QAction::triggered, table, &ZylBaseTableWidget::selectAll);
    insertRowsAction = makeAction(tr("Insérer &ligne(s)"), tr("Ctrl+Shift+R"));
    // insertRows has two overloads, so the connection must name one; this one reads position and
    // amount from the selection.
    connect(insertRowsAction, &QAction::triggered, this, qOverload<>(&ZylSpreadSheet::insertRows));
    insertColumnsAction = makeAction(tr("Insérer &Colonnes"), tr("Ctrl+Shift+C"));
    connect(insertColumnsAction, &QAction::triggered, this, qOverload<>(&ZylSpreadSheet::insertColumns));
    fontAction = makeAction(tr("&Police.."));
    connect(fontAction, &QAction::triggered, this, &ZylSpreadSheet::font);

    alignLeftAction = makeAction(tr("&Gauche"));
    connect(alignLeftAction, &QAction::triggered, this, &ZylSpreadSheet::alignLeft);
    alignCenterAction = makeAction(tr("&Centre"));
    connect(alignCenterAction, &QAction::triggered, this, &ZylSpreadSheet::alignCenter);
    alignRightAction = makeAction(tr("&Droite"));
    connect(alignRightAction, &QAction::triggered, this, &ZylSpreadSheet::alignRight);
    auto *alignGroup = new QActionGroup(this);
    alignGroup->addAction(alignLeftAction);
    alignGroup->addAction(alignCenterAction);
    alignGroup->addAction(alignRightAction);
    foregroundAction = makeAction(tr("&Couleur du texte"));
    connect(foregroundAction, &QAction::triggered, this, &ZylSpreadSheet::foreground);

    borderLeftAction = makeAction(tr("&Gauche"));
    connect(borderLeftAction, &QAction::triggered, this, &ZylSpreadSheet::borderLeftSlot);
    borderRightAction = makeAction(tr("&Droite"));
    connect(borderRightAction, &QAction::triggered, this, &ZylSpreadSheet::borderRightSlot);
    borderTopAction = makeAction(tr("&Supérieure"));
    connect(borderTopAction, &QAction::triggered, this, &ZylSpreadSheet::borderTopSlot);
    borderBottomAction = makeAction(tr("&Inférieure"));
    connect(borderBottomAction, &QAction::triggered, this, &ZylSpreadSheet::borderBottomSlot);
    borderAllAction = makeAction(tr("&Toutes"));
    connect(borderAllAction, &QAction::triggered, this, &ZylSpreadSheet::borderAllSlot);
    borderNoneAction = makeAction(tr("&Aucune"));
    connect(borderNoneAction, &QAction::triggered, this, &ZylSpreadSheet::borderNoneSlot);
    auto *borderGroup = new QActionGroup(this);
    borderGroup->addAction(borderAllAction);
    borderGroup->addAction(borderNoneAction);
    borderWidth0_5Action = makeAction(tr("0.5"));
    // triggered carries no width, so each width has a slot of its own.
    connect(borderWidth0_5Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth0_5Slot);
    borderWidth1Action = makeAction(tr("1"));
    connect(borderWidth1Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth1Slot);
    borderWidth1_5Action = makeAction(tr("1.5"));
    connect(borderWidth1_5Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth1_5Slot);
    borderWidth2Action = makeAction(tr("2"));
    connect(borderWidth2Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth2Slot);

    fitAction = makeAction(tr("Tableau entièrement visible"));
    connect(fitAction, &QAction::triggered, this, &ZylSpreadSheet::resizeToViewPort);
    // One entry per zoom. It holds the address of the member, not its value, so that the loop can
    // store the new action in the member itself. A further zoom needs a member, a slot, an entry
    // here and a place in addViewMenu().
    const struct {
        QAction **action;
        const char *text;
        void (ZylSpreadSheet::*slot)();
    } zooms[] = {
        {&zoom25Action, "25%", &ZylSpreadSheet::resizeTo25p},    {&zoom50Action, "50%", &ZylSpreadSheet::resizeTo50p},
        {&zoom75Action, "75%", &ZylSpreadSheet::resizeTo75p},    {&zoom100Action, "100%", &ZylSpreadSheet::resizeTo100p},
        {&zoom125Action, "125%", &ZylSpreadSheet::resizeTo125p}, {&zoom150Action, "150%", &ZylSpreadSheet::resizeTo150p},
        {&zoom175Action, "175%", &ZylSpreadSheet::resizeTo175p}, {&zoom200Action, "200%", &ZylSpreadSheet::resizeTo200p},
        {&zoom300Action, "300%", &ZylSpreadSheet::resizeTo300p},
    };
    // The captions are plain percentages and stay out of tr(). The action has to be stored before
    // the connect, which reads it back through the same pointer.
    for (const auto &zoom : zooms) {
        *zoom.action = makeAction(QString::fromLatin1(zoom.text));
        connect(*zoom.action, &QAction::triggered, this, zoom.slot);
    }

    fusionAction = makeAction(tr("Fusion"));
    connect(fusionAction, &QAction::triggered, this, &ZylSpreadSheet::fusion);
    defusionAction = makeAction(tr("Défusion"));
    connect(defusionAction, &QAction::triggered, this, &ZylSpreadSheet::defusion);
    addCommentAction = makeAction(tr("Ajouter"));
    connect(addCommentAction, &QAction::triggered, this, &ZylSpreadSheet::insertCommentaire);
    removeCommentAction = makeAction(tr("Supprimer"));
    connect(removeCommentAction, &QAction::triggered, this, &ZylSpreadSheet::removeCommentaire);
    // The one shortcut that does not go through tr(): it stays Ctrl+S in every language.
    saveAction = makeAction(tr("Sauver le tableau"), QStringLiteral("Ctrl+S"));
    // The bool that saveToBdd() returns is dropped by the signal; only a direct caller can read
    // it.
    connect(saveAction, &QAction::triggered, this, &ZylSpreadSheet::saveToBdd);

    // A page starts with no selection, and itemSelectionChangedSlot() switches these on with the
    // first one. This has to follow the creation of all the listed actions, since a null pointer
    // in the list would be dereferenced here.
    for (QAction *action : selectionActions())
        action->setEnabled(false);
    // These start on: the page decides what they do without a selection.
    fontAction->setEnabled(true);
    // These two and the font action remain in selectionActions(), so this start state lasts until
    // the next selection change: from then on they too go off when the selection is empty.
    addCommentAction->setEnabled(true);
    removeCommentAction->setEnabled(true);
}

QList<QAction *> ZylSpreadSheet::selectionActions() const
{
    // The list is built anew from the members at each call. An action that needs a selection
    // belongs here. The merge actions are not listed and stay enabled; fusion() and defusion()
    // check the range themselves.
    return {copyAction,         cutAction,           pasteAction,         deleteAction,       deleteRowsAction,
            deleteColumnsAction, selectRowAction,     selectColumnAction,  insertRowsAction,   insertColumnsAction,
            fontAction,         alignLeftAction,     alignCenterAction,   alignRightAction,   foregroundAction,
            borderLeftAction,   borderRightAction,   borderTopAction,     borderBottomAction, borderAllAction,
            borderNoneAction,   borderWidth0_5Action, borderWidth1Action, borderWidth1_5Action, borderWidth2Action,
            addCommentAction,   removeCommentAction};
}

QMenu *ZylSpreadSheet::subMenu(const QString &text)
{
    auto *menu = new QMenu(text);
    // addMenu(QMenu *) does not take ownership, so a menu made without a parent must be in this
    // list for the destructor to delete it. Menus made by menuBar->addMenu(text) belong to the bar
    // and must stay out of it, or they would be deleted twice.
    m_subMenus.append(menu);
    return menu;
}

QMenu *ZylSpreadSheet::addTableMenu()
{
    // A second call keeps the bar that is there, but adds another menu to it.
    if (!menuBar)
        menuBar = new QMenuBar(this);
    tableMenu = menuBar->addMenu(tr("&Tableau"));
    tableMenu->addAction(saveAction);
    tableMenu->addMenu(newExportMenu());
    tableMenu->addActions({newTableAction, backAction});
    return tableMenu;
}

QMenu *ZylSpreadSheet::newExportMenu()
{
    // Each call makes three new menus around the same actions, so an action that is disabled or
    // renamed changes wherever it is shown.
    QMenu *exportMenu = subMenu(tr("Exporter"));
    QMenu *singlePage = subMenu(tr("Mode page unique"));
    singlePage->addActions({imageSinglePageAction, pdfSinglePageAction, printSinglePageAction});
    QMenu *multiPage = subMenu(tr("Mode multi-page"));
    multiPage->addActions({imageMultiPageAction, pdfMultiPageAction, printMultiPageAction});
    exportMenu->addMenu(singlePage);
    exportMenu->addMenu(multiPage);
    exportMenu->addSeparator();
    exportMenu->addActions({exportExcelAction, exportCsvAction});
    return exportMenu;
}

QMenu *ZylSpreadSheet::addViewMenu()
{
    // The bar must exist by now: unlike addTableMenu(), this method does not make one.
    viewMenu = menuBar->addMenu(tr("Affichage"));
    viewMenu->addActions({fitAction, zoom25Action, zoom50Action, zoom75Action, zoom100Action, zoom125Action,
                          zoom150Action, zoom175Action, zoom200Action, zoom300Action});
    return viewMenu;
}

void ZylSpreadSheet::createMenus()
{
    // Goes first, because it makes the menu bar that the rest of this method uses without a check.
    addTableMenu();

    editMenu = menuBar->addMenu(tr("&Editer"));
    // The captions of these two follow the stack, so the menu names the command that would be
    // undone or redone.
    editMenu->addActions({undoAction, redoAction});
    editMenu->addSeparator();
    editMenu->addActions({copyAction, cutAction, pasteAction});
    editMenu->addSeparator();
    editMenu->addActions({selectAllAction, selectRowAction, selectColumnAction});

    deleteMenu = menuBar->addMenu(tr("&Supprimer"));
    deleteMenu->addActions({deleteAction, deleteRowsAction, deleteColumnsAction});

    insertMenu = menuBar->addMenu(tr("&Insérer"));
    insertMenu->addActions({insertRowsAction, insertColumnsAction});

    formatMenu = menuBar->addMenu(tr("Fo&rmat"));
    formatMenu->addAction(fontAction);
    formatMenu->addSeparator();
    // The border menu only holds two others, one for the width and one for the sides. All three
    // come from subMenu(), which keeps them for deletion.
    QMenu *borderMenu = subMenu(tr("Bordure"));
    QMenu *widthMenu = subMenu(tr("Epaisseur"));
    widthMenu->addActions({borderWidth0_5Action, borderWidth1Action, borderWidth1_5Action, borderWidth2Action});
    QMenu *typeMenu = subMenu(tr("Type"));
    typeMenu->addActions({borderLeftAction, borderRightAction, borderTopAction, borderBottomAction, borderAllAction,
                          borderNoneAction});
    borderMenu->addMenu(widthMenu);
    borderMenu->addMenu(typeMenu);
    formatMenu->addMenu(borderMenu);
    QMenu *alignMenu = subMenu(tr("Aligner"));
    alignMenu->addActions({alignLeftAction, alignRightAction, alignCenterAction});
    formatMenu->addMenu(alignMenu);
    formatMenu->addSeparator();
    formatMenu->addActions({fusionAction, defusionAction});
    formatMenu->addSeparator();
    formatMenu->addAction(foregroundAction);

    // The bar shows its menus in the order they are added, so this call sets the place of the view
    // menu, between format and comments.
    addViewMenu();

    QMenu *commentMenu = menuBar->addMenu(tr("Commentaire"));
    // Both lead to hooks that are empty in this class; they take effect on a page that overrides
    // insertCommentaire() and removeCommentaire().
    commentMenu->addActions({addCommentAction, removeCommentAction});
}

void ZylSpreadSheet::createToolBar()
{
    // title and iconPath are read once while the bar is built, so a page has to set them before
    // this call; a later change does not reach the label or the button.
    auto *titleBar = new QToolBar(this);
    // A style sheet without a selector also applies to child widgets. The title label takes its
    // transparent background from here, while the button sets its own look below.
    titleBar->setStyleSheet(QStringLiteral("spacing: 0px;background: transparent;margin:0px;padding:0px;border:none;"));
    backButton = new QPushButton(titleBar);
    backButton->setToolTip(tr("Retourner en arrière"));
    backButton->setCursor(Qt::PointingHandCursor);
    // The page icons are drawn larger than the button: a border image scales
    // the whole icon into it, where a background image showed only its middle.
    backButton->setStyleSheet(QStringLiteral("border-image: url(") + iconPath
                              + QStringLiteral(") 0 0 0 0 stretch stretch; border-radius:0px;margin:0px;padding:0px;"));
    backButton->setAutoFillBackground(true);
    backButton->setFixedSize(30, 30);
    // pressed fires as the mouse button goes down, without waiting for the release as clicked
    // would. The two steps are those of backAction and keep their order: the open cell editor is
    // committed before the page is asked to close.
    connect(backButton, &QPushButton::pressed, this, [this] {
        ZylPageLeave::commitOpenEditor(this);
        closeRequired();
    });
    titleBar->addWidget(backButton);
    auto *spacer = new QLabel(titleBar);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(20);
    titleBar->addWidget(spacer);
    auto *titleLabel = new QLabel(title, titleBar);
    // What the page is called where it is named: its questions, the list of
    // pages not saved as the program closes.
    if (windowTitle().isEmpty())
        setWindowTitle(title);
    QFont titleFont(QStringLiteral("sans-serif"));
    // In pixels, like the fixed button beside it, so the title does not grow with the screen's
    // resolution setting.
    titleFont.setPixelSize(16);
    titleFont.setWeight(75);
    titleLabel->setFont(titleFont);
    titleBar->addWidget(titleLabel);

    menuToolBar = new QToolBar(this);
    menuToolBar->setStyleSheet(QStringLiteral("spacing: 0px;background: #3C3C3C;margin:0px;padding:0px;border:none;"));
    auto *menuSpacer = new QLabel(menuToolBar);
    menuSpacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    // Moves the menus 45 pixels in, close to the title, which comes after the 30-pixel button and
    // the 20-pixel spacer.
    menuSpacer->setFixedWidth(45);
    menuToolBar->addWidget(menuSpacer);
    // A page without menus still gets this row, empty but for the spacer. addWidget() makes the
    // menu bar a child of the tool bar, which deletes it from then on.
    if (menuBar)
        menuToolBar->addWidget(menuBar);

    // Both bars go in with stretch 0 and before the grid, so they sit on top and the spare height
    // can go to the grid the page adds next.
    mainLayout->addWidget(titleBar, 0);
    mainLayout->addWidget(menuToolBar, 0);
}

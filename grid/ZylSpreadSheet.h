#ifndef ZYLSPREADSHEET_H
#define ZYLSPREADSHEET_H

#include <QList>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QAbstractItemDelegate;
class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;
class QTableView;
class QToolBar;
class QUndoStack;
class QVBoxLayout;
class ZylBaseTableWidget;

// Base of the grid pages: title bar, menu bar row and grid, the standard
// actions and menus, and the undo stack that every grid edit goes through.
// A page builds, in order: undo stack, grid, layout, title, createActions(),
// its menus, createToolBar(); then adds the grid to the layout and connects it.
class ZylSpreadSheet : public QWidget
{
    Q_OBJECT
public:
    // The zoom the sections show, per direction, in percent of the reference
    // (100 %) sizes; 0 once a fit made them no percentage of those.
    struct Zoom
    {
        int columns = 100;
        int rows = 100;
    };

    explicit ZylSpreadSheet(QWidget *parent = nullptr);
    ~ZylSpreadSheet() override;

    QUndoStack *getUndoStack() const { return undoStack; }
    ZylBaseTableWidget *getTable() const { return table; }

    virtual void createEmptyTable(int rows, int columns);
    // The current sizes become the 100 % sizes.
    void saveColumnWidths();
    void saveRowHeights();
    Zoom zoom() const { return m_zoom; }

public slots:
    virtual void cellDataChangedSlot(int row, int column, QString &oldText, QString &newText);
    virtual void cut();
    virtual void dragDropSlot(const QMimeData &payload, int row, int column);
    virtual void cutSlot(QMimeData &mimeData);
    virtual void copy();
    virtual void font();
    virtual void paste();
    virtual void deleteEntireRows();
    virtual void deleteEntireColumns();
    virtual void insertRows(int top, int amount);
    virtual void insertRows();
    virtual void insertColumns(int left, int amount);
    virtual void insertColumns();
    // Writes the page to the database; false when it could not (the close
    // path then tells the user).
    virtual bool saveToBdd();
    virtual void itemSelectionChangedSlot();
    virtual void spreadSheetModified();
    virtual void closeRequired();
    virtual void exportToExcel();
    virtual void exportToCsv();
    virtual void fusion();
    virtual void defusion();
    virtual void insertCommentaire();
    virtual void removeCommentaire();
    virtual void copyForExcel();
    virtual void closeMainWindowSlot();
    virtual void printMultipageSlot();
    virtual void printSinglePageSlot();
    virtual void exportSinglePageSlot();
    virtual void exportMultiPageSlot();
    virtual void pdfMultiPageSlot();
    virtual void pdfSinglePageSlot();
    virtual void exportationSlot(QString type);
    virtual void showSubQmlWindow(QString path);
    virtual void openRowsColsAddWidget();

    // Pages that keep more than texts with their cells (the map) clear them their own way.
    virtual void deleteContents();
    void align(QString align);
    void alignLeft();
    void alignRight();
    void alignCenter();
    void foreground();
    void resizeTo25p();
    void resizeTo50p();
    void resizeTo75p();
    void resizeTo100p();
    void resizeTo125p();
    void resizeTo150p();
    void resizeTo175p();
    void resizeTo200p();
    void resizeTo300p();
    void borderLeftSlot();
    void borderRightSlot();
    void borderTopSlot();
    void borderBottomSlot();
    void borderAllSlot();
    void borderNoneSlot();
    void borderWidth0_5Slot();
    void borderWidth1Slot();
    void borderWidth1_5Slot();
    void borderWidth2Slot();
    void resizeToViewPort();
    void resizeToPercent(int percent);
    void setBorderWidth(float border);
    void openPreviewExport(QTableView &v, QString &type);
    void rowHeightChangedSlot(int index, int oldSize, int newSize);
    void columnHeightChangedSlot(int index, int oldSize, int newSize);
    QList<QStringList> getTextTable();
    std::vector<std::vector<std::string>> getTransposedTextTable();

protected:
    virtual void createActions();
    virtual void createMenus();
    virtual void createToolBar();
    // "&Tableau": save, the "Exporter" sub-menu, new table and back; the menu
    // bar is made first when the page has none yet.
    QMenu *addTableMenu();
    // The "Exporter" sub-menu: single page, multi-page, then Excel and CSV.
    QMenu *newExportMenu();
    // "Affichage": the fit to the view, then the zooms.
    QMenu *addViewMenu();
    // Connects the grid's signals to the page's slots (the pairs in common use).
    void connectTable();

    // Before whole lines go: when merged blocks widen the deletion past the
    // lines the user selected, asks, naming them; true goes on.
    bool confirmLinesBeyondSelection(Qt::Orientation orientation, int first, int count);
    // That question; a message box unless a test replaces it.
    virtual bool confirmDeletionBeyondSelection(const QString &text);

    // File choice and result message of the table export; pages and tests may replace them.
    virtual QString askExportFileName(const QString &proposedPath, const QString &filter);
    virtual void showExportMessage(const QString &text, bool failed);
    // Headers then every row, column 0 included; false when the file was not written whole.
    // `written` receives the file the writer chose (a fallback name for an
    // unknown suffix).
    bool writeTableTo(const QString &fileName, QString *written = nullptr);
    // The success message of a table export, naming the file written.
    static QString exportedText(const QString &written);
    // Prints or exports the grid through a hidden view painted by delegate
    // (owned by the view), with the grid's sizes and merged blocks.
    void exportThrough(QAbstractItemDelegate *delegate, QString type);
    // Shows the print, PDF or picture preview of view; tests replace it,
    // since the preview runs modal.
    virtual void previewExport(QTableView &view, QString &type);
    // A zoom or fit (or its undo) gave every row a height. A hidden row takes
    // its own silently and shows it once shown again: a page that keeps the
    // heights of hidden rows hears them here.
    virtual void rowHeightsApplied(const QList<int> &heights) { Q_UNUSED(heights); }
    // After a command of the page inserted or removed whole lines: the
    // reference sizes stay those of 100 %, an inserted line taking the size a
    // new line has at 100 % and showing it at the current zoom. References
    // out of step with the grid are only refreshed at 100 %.
    void referenceLinesInserted(Qt::Orientation orientation, int first, int count);
    void referenceLinesRemoved(Qt::Orientation orientation, int first, int count);

    ZylBaseTableWidget *table = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QPushButton *backButton = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *menuToolBar = nullptr;
    QMenu *tableMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *insertMenu = nullptr;
    QMenu *deleteMenu = nullptr;
    QMenu *formatMenu = nullptr;
    QMenu *viewMenu = nullptr;

    QAction *newTableAction = nullptr;
    QAction *exportExcelAction = nullptr;
    QAction *exportCsvAction = nullptr;
    QAction *backAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteRowsAction = nullptr;
    QAction *deleteColumnsAction = nullptr;
    QAction *selectRowAction = nullptr;
    QAction *selectColumnAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *insertRowsAction = nullptr;
    QAction *insertColumnsAction = nullptr;
    QAction *fontAction = nullptr;
    QAction *alignLeftAction = nullptr;
    QAction *alignCenterAction = nullptr;
    QAction *alignRightAction = nullptr;
    QAction *foregroundAction = nullptr;
    QAction *addCommentAction = nullptr;
    QAction *removeCommentAction = nullptr;
    QAction *fitAction = nullptr;
    QAction *zoom25Action = nullptr;
    QAction *zoom50Action = nullptr;
    QAction *zoom75Action = nullptr;
    QAction *zoom100Action = nullptr;
    QAction *zoom125Action = nullptr;
    QAction *zoom150Action = nullptr;
    QAction *zoom175Action = nullptr;
    QAction *zoom200Action = nullptr;
    QAction *zoom300Action = nullptr;
    QAction *borderLeftAction = nullptr;
    QAction *borderRightAction = nullptr;
    QAction *borderTopAction = nullptr;
    QAction *borderBottomAction = nullptr;
    QAction *borderAllAction = nullptr;
    QAction *borderNoneAction = nullptr;
    QAction *borderWidth0_5Action = nullptr;
    QAction *borderWidth1Action = nullptr;
    QAction *borderWidth1_5Action = nullptr;
    QAction *borderWidth2Action = nullptr;
    QAction *fusionAction = nullptr;
    QAction *defusionAction = nullptr;
    QAction *printSinglePageAction = nullptr;
    QAction *printMultiPageAction = nullptr;
    QAction *imageSinglePageAction = nullptr;
    QAction *imageMultiPageAction = nullptr;
    QAction *pdfSinglePageAction = nullptr;
    QAction *pdfMultiPageAction = nullptr;
    QAction *saveAction = nullptr;

    QUndoStack *undoStack = nullptr;
    QString title;
    QString iconPath;
    QList<int> referenceColumnWidths;
    QList<int> referenceRowHeights;

private:
    friend class ZylPageSizeCommand;

    QAction *makeAction(const QString &text, const QString &shortcut = QString());
    QMenu *subMenu(const QString &text);
    QList<QAction *> selectionActions() const;
    enum class BorderEdit { Left, Right, Top, Bottom, All, None, Width };
    void changeBorders(BorderEdit edit, float width = 0.0f);
    void exportTable(const QString &proposedName, const QString &filter, const QString &defaultSuffix);
    // Zoom and fit resize sections themselves; the references must not follow.
    void disconnectHeaderTracking();
    void connectHeaderTracking();
    void allowSmallSections();
    QList<int> &references(Qt::Orientation orientation);
    int &zoomOf(Qt::Orientation orientation);
    void saveReferences(Qt::Orientation orientation);

    // Sub-menus have no parent widget; the page deletes them.
    QList<QMenu *> m_subMenus;
    Zoom m_zoom;
};

#endif // ZYLSPREADSHEET_H

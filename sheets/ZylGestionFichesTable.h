#pragma once

#include "ZylBaseTableWidget.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylGestionFichesStore.h"

#include <QSet>

class QAction;
class QMenu;
class ZylGestionFichesDelegate;
class ZylTopFichesTable;
struct ZylGestionFichesLayout;

// Grid of a sheet management page with its frozen header overlay. Its
// context-menu row operations write the database at once, each as one unit
// that leaves the grid as it was when it fails; they act on data rows only.
class ZylGestionFichesTable : public ZylBaseTableWidget
{
    Q_OBJECT
public:
    const ZylGestionFichesLayout &layout() const { return m_layout; }
    ZylTopFichesTable *overlay() const { return m_overlay; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *insertRowAction() const { return m_insertAction; }
    QAction *removeRowAction() const { return m_removeAction; }

    // The analysis whose entries the grid shows (-1 before any load) and the
    // entries as read since that load, with their revisions, that the page's
    // save compares with; the page sets both when it loads.
    int analyseId() const { return m_analyseId; }
    void setAnalyseId(int id) { m_analyseId = id; }
    ZylBddRevisedRows &heldEntries() { return m_held; }
    // The scenario links of the entries as the page last read them: an
    // entry deleted goes only with those.
    ZylGestionFichesStore::LinksRead &linksRead() { return m_linksRead; }

    // Entry id of a row, or -1 when the row holds none.
    int entryId(int row) const;
    // Makes a data row's cells (flags of band and count cells included).
    void prepareDataRow(int row);

    using ZylBaseTableWidget::insertRows;
    bool pasteMimeData(const QMimeData *data, int row, int column) override;
    void clearRange(const QRect block) override;
    void insertColumns(int position, int amount) override;
    QTableWidgetItem *itemOrCreate(int row, int column) override;
    void setSpan(int row, int column, int rowSpan, int columnSpan) override;
    void initFrozenTables() override;
    void updateFrozenTablesGeometry() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // The page as its user is told of it ("la gestion des fiches de ...").
    QString pageName() const;
    // The rows of these entries as the questions name them (the sheets'
    // titles), in the grid's order; an entry whose links another session
    // changed says so (linksRead().changed).
    QStringList clashNames(const ZylBddRevisedSave::Conflicts &clashed) const;
    // The name, said to have had its links changed when it did.
    QString relinked(int id, const QString &name) const;

    // The context-menu operations; false when nothing was written. The
    // removal asks over another session's change of an entry it removes.
    bool addEntries();
    bool removeEntries();
    // Asks before the entries of data rows go with their sheets and links,
    // naming how many; ids receives the entries of those rows. Every road
    // that removes entries asks this same question.
    bool confirmRemoval(int firstRow, int rowCount, QList<int> &ids);

signals:
    // Entries were added or removed in the database and in the grid.
    void entriesChanged();
    // The user chose to see what is stored, dropping the page's changes.
    void reloadRequested();
    // A double-click on the name of the entry of a data row.
    void openFicheRequested(int row);

public slots:
    void customMenuRequested(QPoint pos);
    void cellDoubleClickedSlot(int row, int column);
    void insertRows() override;
    void removeRow();

protected:
    ZylGestionFichesTable(const ZylGestionFichesLayout &layout, QWidget *parent);
    // Ends the construction with the concrete overlay and delegates.
    void build(ZylTopFichesTable *overlay, ZylGestionFichesDelegate *overlayDelegate,
               ZylGestionFichesDelegate *gridDelegate);


private:
    void createContextActions();
    void createContextMenu();
    bool isCurrentAnalyse();
    // First data row and count of the selection's data rows.
    QPair<int, int> selectedDataRows() const;

    const ZylGestionFichesLayout &m_layout;
    ZylTopFichesTable *m_overlay = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_copyForExcelAction = nullptr;
    QAction *m_removeAction = nullptr;
    QAction *m_insertAction = nullptr;
    int m_analyseId = -1;
    ZylBddRevisedRows m_held;
    ZylGestionFichesStore::LinksRead m_linksRead;
};

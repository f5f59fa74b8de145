#ifndef ZYLSCENARIOTABLE_H
#define ZYLSCENARIOTABLE_H

#include "ZylBaseTableWidget.h"
#include "ZylScenarioColumn.h"
#include "ZylSheetLinkRows.h"

class QAction;
class QMenu;

// Grid of the scenario table: the derived columns Gi, Ci and Cr are read-only
// cells, grid cells are dragged only onto the text and choice columns, and the
// context menu reaches the rows and the linked sheets.
class ZylScenarioTable : public ZylBaseTableWidget, public ZylSheetLinkRows
{
    Q_OBJECT
public:
    explicit ZylScenarioTable(QWidget *parent = nullptr);
    ~ZylScenarioTable() override;

    static bool isReadOnlyColumn(int column);
    // Columns where dropped grid cells are refused: levels, derived classes, P and E.
    static bool refusesCells(int column);
    static Qt::ItemFlags flagsFor(int column);

    // The hidden column of the scenario keys: no selection, clear, cut, paste
    // or drop ever touches it, so every row keeps its scenario.
    static constexpr int KeyColumn = ZylScenarioColumn::Id;

    // The selection without the key column.
    QRect selectedRange() const override;
    bool pasteMimeData(const QMimeData *data, int row, int column) override;
    // Kept as records: a cell's sheet markers belong to its row, not to it.
    ZylHeldCells holdCells(const QRect &block) override;
    ZylHeldCells takeCells(const QRect &block) override;
    bool pasteCheckedCells(const QByteArray &payload, int row, int column) override;
    void clearRange(const QRect block) override;
    QByteArray cellToByteArray(int row, int column) override;
    // Copies, drags and undo records carry the user's texts: the sheet
    // markers belong to the row and are rebuilt wherever the cells land.
    QByteArray rangeToByteArray(const QRect block) override;
    QTableWidgetItem *itemOrCreate(int row, int column) override;

    // Whole blocks of rows at once (the base moves one row at a time), every
    // new cell created with the flags of its column.
    void insertRowBlock(int row, int count);
    void removeRowBlock(int row, int count);
    // The cells of whole rows taken out of the grid, row after row, before the
    // rows go: the caller owns them. Putting them back inserts the rows with
    // those cells (a missing one is created), quietly, with one change notice.
    QVector<QTableWidgetItem *> takeRowItems(int row, int count);
    void insertRowItems(int row, int count, const QVector<QTableWidgetItem *> &items);
    // One change notice for rows whose cells changed while the model was quiet.
    void announceRows(int first, int last);

    // Count role and marker block of one kind in the row: 1014 and column 18
    // for risk-reduction sheets, 1015 and column 23 for safety-parameter sheets.
    void setSheetMarkers(int row, int kind, int count, const QStringList &entries,
                         const QVector<int> &sheets) override;

    QMenu *contextMenu() const { return m_menu; }
    QAction *graphicalEditAction() const { return m_graphicalEdit; }

signals:
    void linkFicheRisqueSignal();
    void linkFicheParamSecuSignal();
    void removeFicheParamSecuSignal();
    void removeFicheRisqueSignal();
    void editGraphiqueScenario();
    void seeFichesRisqueSignal();
    void seeFichesParamSecuSignal();
    // A link dialog rebuilt the row's sheet markers.
    void sheetMarkersChanged(int row);

public slots:
    void customMenuRequested(QPoint pos);
    void multipleChoiceComboChanged(int row, int col, QString &txt);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    QStringList mimeTypes() const override;

private:
    // The part of a block that lies in the grid, the key column left out.
    QRect userCells(const QRect &block) const;
    bool acceptsDrag(const QMimeData *data, const QPoint &pos) const;
    bool pasteCells(const QByteArray &payload, int row, int column);
    bool pasteText(const QString &text, int row, int column);
    QAction *addAction(const QString &text, void (ZylScenarioTable::*signal)());

    QMenu *m_menu = nullptr;
    QList<QMenu *> m_subMenus;
    QAction *m_graphicalEdit = nullptr;
};

#endif

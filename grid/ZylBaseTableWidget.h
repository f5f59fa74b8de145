#ifndef ZYLBASETABLEWIDGET_H
#define ZYLBASETABLEWIDGET_H

#include <QTableWidget>

class QMimeData;
class ZylHeldCells;

// Table of every editable grid page. Cells are ZylExtendedItems (or a page
// subclass); the table never pushes undo commands itself: pages and commands
// call it, and it reports user gestures through its signals.
class ZylBaseTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr const char *CellFormat = "cell";

    explicit ZylBaseTableWidget(QWidget *parent = nullptr);

    virtual bool pasteMimeData(const QMimeData *data, int row, int column);
    // The cells of a block as an undo keeps them: copies, or the items
    // themselves taken out, for the caller to fill the block again at once.
    // A grid that keeps blocks otherwise gives its own.
    virtual ZylHeldCells holdCells(const QRect &block);
    virtual ZylHeldCells takeCells(const QRect &block);
    // Puts held cells back where they were taken; they are used up.
    bool putBack(ZylHeldCells &cells);
    // Puts held cells back and holds, in their stead, those they replace.
    bool swapCells(ZylHeldCells &cells);
    // A "cell" payload already found whole, as a paste command keeps it.
    virtual bool pasteCheckedCells(const QByteArray &payload, int row, int column);
    virtual void clearRange(const QRect block);
    virtual QByteArray cellToByteArray(int row, int column);
    virtual QByteArray rangeToByteArray(const QRect block);
    virtual void insertRows(int row, int count);
    virtual void insertColumns(int column, int count);
    virtual QTableWidgetItem *itemOrCreate(int row, int column);
    virtual void setSpan(int row, int column, int rowSpan, int columnSpan);
    // Merges (or, 1 x 1, splits) a block and leaves every cell as it is; a
    // table whose setSpan changes cells (the map) gives its own.
    virtual void spanWithoutCells(int row, int column, int rowSpan, int columnSpan);
    // Every merged block split, in the grid and any pane that mirrors it.
    virtual void clearAllSpans();
    virtual void initFrozenTables();
    virtual void updateFrozenTablesGeometry();

    // A page whose grid holds a hidden key column leaves it out.
    virtual QRect selectedRange() const;
    // The top-left corner of selectedRange(), found along the selection's
    // top and left edges only.
    QPoint selectedOrigin() const;
    QList<int> selectedRows() const;
    bool setCellText(int row, int column, const QString &text);
    int cellAlignment(int row, int column) const;
    QString cellText(int row, int column) const;
    QFont cellFont(int row, int column) const;
    QBrush cellForeground(int row, int column) const;
    void setCellAlignment(int row, int column, int alignment);
    void setCellFont(int row, int column, const QFont &font);
    void setCellForeground(int row, int column, const QBrush &brush);
    QString rangeText(const QRect &block, int role) const;
    // The block as spreadsheet programs copy it: cells holding a tab, a line
    // end or a quote are quoted, so that a paste keeps them whole.
    QString clipboardText(const QRect &block, int role) const;
    void copyCellMime(QMimeData *data);
    void copyForExcel();
    void removeRows(int row, int count);
    void removeColumns(int column, int count);
    void fillRange(int row, int column, int rowCount, int columnCount);
    QList<QRect> spannedCellsInColumns(int firstColumn, int lastColumn) const;

    // The merged block holding a cell (1 x 1 for a cell outside any span).
    QRect cellBlock(int row, int column) const;
    // Block and table of a drag started here; an invalid block for other data.
    QRect dragSourceBlock(const QMimeData &data) const;

signals:
    void modified();
    void cellDataChangedSignal(int row, int col, QString &oldText, QString &newText);
    void copySignal();
    void pasteSignal();
    void dragDropSignal(const QMimeData &mimeData, int row, int column);
    void cutSignal(QMimeData &mimeData);
    void copyForExcelSignal();
    void pasteForExcelSignal();
    void deleteRowSignal();
    void deleteColumnSignal();
    void insertRowSignal();
    void insertColumnSignal();

public slots:
    void someThingChanged();
    void cellDataChangedSlot(int row, int col, QString &oldText, QString &newText);
    void selectCurrentRow();
    void selectCurrentColumn();
    virtual void commentTextChanged(QString &text);
    QList<QRect> getAllSpanedCells() const;
    virtual void insertRows();
    void selectAll() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTableWidgetItem *> items) const override;
    bool dropMimeData(int row, int column, const QMimeData *data, Qt::DropAction action) override;

private:
    bool pasteCells(const QByteArray &payload, int row, int column);
    bool pasteText(const QString &text, int row, int column);
    bool putBackPayload(ZylHeldCells &cells);
    bool holdsBlock(const QRect &block) const;
    QString blockText(const QRect &block, int role, bool quoted) const;
    QRect boundingBlock(const QList<QTableWidgetItem *> &items) const;
    QList<QRect> spansIn(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    // The first column (or, down, row) of the block holding a cell, found
    // from the spans alone.
    int blockStart(int row, int column, bool down) const;
    void spanAgain();
    bool inTable(int row, int column) const;
    bool beginBulkChange();
    void endBulkChange(bool wasBlocked, const QRect &block);
};

#endif // ZYLBASETABLEWIDGET_H

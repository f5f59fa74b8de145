#pragma once

#include "ZylCell.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPair>

class QUndoStack;
class ZylExport;

// Base of the QML table models: one grid of cells answered by role, "col_N"
// reading grid column N - 1 and "append_col_N" serving columns inserted at run
// time, with cell edits on the model's own undo stack.
class ZylTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int firstColRole = 256;        // "col_N" is 256 + N
    static constexpr int firstAppendColRole = 756;  // "append_col_N" is 756 + N
    static constexpr int maxRoleNumber = 500;

    explicit ZylTableModel(QObject *parent = nullptr);
    ~ZylTableModel() override;

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool insertRows(int row, int count, const QModelIndex &parent) override;
    bool insertColumns(int column, int count, const QModelIndex &parent) override;
    bool removeRows(int row, int count, const QModelIndex &parent) override;
    bool removeColumns(int column, int count, const QModelIndex &parent) override;
    QHash<int, QByteArray> roleNames() const override;

    const ZylGrid &grid() const { return cells; }

signals:
    void canRedoChangedSignal(bool isRedoable);
    void canUndoChangedSignal(bool isUndoable);
    // Once per export that exportTo accepted: whether the file was written.
    void exportFinished(bool written, QString path);

public slots:
    virtual void populate();
    // Exports the table to the file at the URL or path. False when nothing
    // will be written; true when exportFinished follows (at once for a
    // spreadsheet, once the page is rendered for the other formats).
    virtual bool exportTo(QString filepath);
    virtual void setCellText(int col, int row, QVariant v);
    // Writes the kept data back; false when the write failed.
    virtual bool saveToBdd();

public:
    Q_INVOKABLE QVariant getCellText(int column, int row) const;
    Q_INVOKABLE void setVerticalHeadersWidth(int value);
    Q_INVOKABLE void setVerticalHeadersHeight(QVector<int> value);
    Q_INVOKABLE void setHorizontalHeadersHeight(int value);
    Q_INVOKABLE void setHorizontalHeadersWidth(QVector<int> value);
    Q_INVOKABLE bool insertRow(int row, const QModelIndex &parent);
    Q_INVOKABLE bool insertRow(int row);
    Q_INVOKABLE bool insertColumn(int column, int role, const QModelIndex &parent);
    Q_INVOKABLE bool insertColumn(int column, int role);
    Q_INVOKABLE bool removeRow(int row, const QModelIndex &parent);
    Q_INVOKABLE bool removeRow(int row);
    Q_INVOKABLE bool removeColumn(int column, const QModelIndex &parent);
    Q_INVOKABLE bool removeColumn(int column);
    Q_INVOKABLE void setCellData(int col, int row, QVariant &v);
    Q_INVOKABLE bool isAvailableColumnRole(int col) const;
    Q_INVOKABLE int getAvailableRoleColumn() const;
    Q_INVOKABLE void setCellDataCommand(int col, int row, QVariant &v);
    Q_INVOKABLE void setCellTextCommand(int col, int row, QVariant v);
    Q_INVOKABLE void redo();
    Q_INVOKABLE void undo();
    Q_INVOKABLE int rowCount() const;
    Q_INVOKABLE int columnCount() const;

    QUndoStack *undoStackObject() const { return undoStack; }

    // The save as the page is left, while the user can still be asked; false
    // when the write failed. Saved this way, the model holds nothing the
    // store lacks until it changes again.
    bool saveOnLeave();
    // Whether the user changed the model since it was loaded or saved on leaving.
    bool hasUnsavedEdits() const;
    // Saved on leaving and unchanged since: nothing left for a destructor to write.
    bool savedOnLeave() const;

protected:
    int columnForRole(int role) const;
    void buildRoleNames();
    bool isInside(int col, int row) const;
    // Replaces the model's exporter by a new one (the previous one goes once
    // done) and runs it on path, relaying its end as exportFinished.
    bool runExport(ZylExport *newExporter, const QString &path);

    ZylGrid cells;
    ZylExport *exporter = nullptr;
    QHash<int, QByteArray> roleNameTable;
    QHash<QByteArray, int> roleByNameTable;
    QList<QPair<int, int>> roleColumns;
    QVector<int> verticalHeadersHeight;
    int verticalHeadersWidth = 0;
    int horizontalHeadersHeight = 0;
    QVector<int> horizontalHeadersWidth;
    QUndoStack *undoStack = nullptr;

private:
    bool leftSaved = false;

    void pushEdit(int col, int row, const QVariant &v);
    void renumberCells();
    void renumberRoleColumns();
};

#pragma once

#include "ZylBaseDelegate.h"

class QTableWidget;

// Paints the safety-allocation grid and edits its inputs. Each input cell
// accepts only its own kind of number, written in the C locale whatever the
// user's locale: the complexity percentage (0 to 100), N+ and the weights
// (whole numbers from 0), p0 (a finite real, scientific notation accepted).
// An edit is reported through cellDataChangedSignal, never written here.
class ZylAllocationDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    enum InputKind { ReadOnly, Complexite, Weight, NPlus, P0, Label };

    ZylAllocationDelegate(QTableWidget *grid, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // What the cell at (row, column) holds in a grid of `systemes` system columns.
    static InputKind inputKind(int row, int column, int systemes);
    // Whether text is a complete entry of that kind (labels take any text).
    static bool accepts(InputKind kind, const QString &text);
    // The C-locale readings of the number cells; ok false when text is not one.
    static int readInteger(const QString &text, bool *ok = nullptr);
    static double readReal(const QString &text, bool *ok = nullptr);

private:
    int systemCount() const;

    QTableWidget *m_grid;
};

#pragma once

#include "ZylBaseDelegate.h"

class QFontMetrics;
class QRect;
class QTableWidget;
struct ZylGestionFichesLayout;

// Editors and painting of a sheet management grid: a calendar for dates, a
// line editor for names and remarks, no editor for bands and header rows;
// summary colours, grey header rows, rate bands with their colour and check
// mark, an eye mark on entry names. An edit is only reported, for the undo stack.
class ZylGestionFichesDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    ZylGestionFichesDelegate(const ZylGestionFichesLayout &layout, QTableWidget *grid, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    static QColor bandColour(int offset);

private:
    static QString fitted(const QFontMetrics &metrics, const QRect &area, int flags, const QString &text);
    bool isDataRow(const QModelIndex &index) const;
    bool isDate(const QModelIndex &index) const;
    bool isBand(const QModelIndex &index) const;

    const ZylGestionFichesLayout &m_layout;
    QTableWidget *m_grid;
};

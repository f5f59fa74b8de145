#ifndef ZYLSCENARIODELEGATE_H
#define ZYLSCENARIODELEGATE_H

#include "ZylBaseDelegate.h"
#include "ZylScenarioChoiceHost.h"

#include <QPointer>

class QTableWidget;
class ZylSpreadSheet;

// Editors and painting of the scenario grid: a choice list for the codes,
// levels and consequences, a text field elsewhere; orange incoherent rows,
// class colours, blank unset levels and the linked-sheet count marker.
class ZylScenarioDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    // The host page holds the grid; when it is a ZylScenarioChoiceHost, it
    // gives the choice lists of the danger, system and consequence columns.
    ZylScenarioDelegate(ZylSpreadSheet *page, QObject *parent = nullptr);
    ~ZylScenarioDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // A cell whose text its row height cuts short shows it whole in a tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The entries of a column's choice list; empty for the text columns.
    QStringList choices(int column) const;
    static bool isChoiceColumn(int column);
    // Text as drawn: unset levels (0, empty or not a number) are blank.
    static QString displayText(int column, const QString &text);
    // Where the text of a cell is drawn, and in which font.
    static QRect textRect(const QRect &cell);
    static QFont cellFont(const QStyleOptionViewItem &option, const QModelIndex &index);

private:
    const QTableWidget *grid() const;
    QStringList hostList(QStringList (ZylScenarioChoiceHost::*list)() const) const;

    QPointer<ZylSpreadSheet> m_page;
};

#endif

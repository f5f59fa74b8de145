#ifndef ZYLSCENARIODELEGATE_H
#define ZYLSCENARIODELEGATE_H

#include "ZylBaseDelegate.h"

#include <QPointer>

class QTableWidget;
class ZylScenarioSpreadSheet;

// Editors and painting of the scenario grid: a choice list for the codes,
// levels and consequences, a text field elsewhere; orange incoherent rows,
// class colours, blank unset levels and the linked-sheet count marker.
class ZylScenarioDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    ZylScenarioDelegate(ZylScenarioSpreadSheet *page, QObject *parent = nullptr);
    ~ZylScenarioDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The entries of a column's choice list; empty for the text columns.
    QStringList choices(int column) const;
    static bool isChoiceColumn(int column);
    // Text as drawn: unset levels (0, empty or not a number) are blank.
    static QString displayText(int column, const QString &text);

private:
    const QTableWidget *grid() const;

    QPointer<ZylScenarioSpreadSheet> m_page;
};

#endif

#ifndef ZYLDEMOSPREADSHEET_H
#define ZYLDEMOSPREADSHEET_H

#include "ZylSpreadSheet.h"

#include "ZylTextEditorDelegate.h"

// Text editor that paints cells as the pages do: standard painting, then
// borders and the note marker.
class ZylDemoDelegate : public ZylTextEditorDelegate
{
    Q_OBJECT
public:
    using ZylTextEditorDelegate::ZylTextEditorDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A small page built the way real pages are: undo stack, grid, layout, title,
// actions, menus, bars, then the grid joins the layout and is connected.
class ZylDemoSpreadSheet : public ZylSpreadSheet
{
    Q_OBJECT
public:
    explicit ZylDemoSpreadSheet(int rows = 50, int columns = 20, QWidget *parent = nullptr);

    using ZylSpreadSheet::menuBar;
    using ZylSpreadSheet::table;
    using ZylSpreadSheet::referenceColumnWidths;
    using ZylSpreadSheet::referenceRowHeights;

    ZylTextEditorDelegate *delegate() const { return m_delegate; }
    QList<QAction *> allActions() const;
    QAction *action(const QString &member) const;

    int closeRequests = 0;
    // The questions before a deletion that reaches unselected lines, and their answer.
    QStringList reachQuestions;
    bool reachAnswer = true;

public slots:
    void closeRequired() override { ++closeRequests; }

protected:
    bool confirmDeletionBeyondSelection(const QString &text) override
    {
        reachQuestions << text;
        return reachAnswer;
    }

private:
    ZylTextEditorDelegate *m_delegate;
};

#endif // ZYLDEMOSPREADSHEET_H

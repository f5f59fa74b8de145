#ifndef ZYLBASEDELEGATE_H
#define ZYLBASEDELEGATE_H

#include <QStyledItemDelegate>

// Base of the grid delegates: an edit is reported, never written to the model;
// the page turns the report into an undoable command.
class ZylBaseDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ZylBaseDelegate(QObject *parent = nullptr);

signals:
    void cellDataChangedSignal(int row, int col, QString &olddata, QString &newdata);
};

#endif // ZYLBASEDELEGATE_H

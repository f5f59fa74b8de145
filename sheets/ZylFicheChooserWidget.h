#ifndef ZYLFICHECHOOSERWIDGET_H
#define ZYLFICHECHOOSERWIDGET_H

#include "ZylFicheWidget.h"

#include <QStringList>

class QDialogButtonBox;

// Lists the sheets of one kind that the scenario row is not linked to yet
// (told apart by their entry, not their name) and links the selected ones
// when "Valider" is pressed, all of them or none.
class ZylFicheChooserWidget : public ZylFicheWidget
{
    Q_OBJECT
public:
    ZylFicheChooserWidget(ZylBaseTableWidget *table, int column, int row, int kind, QWidget *parent);

    void populate() override;
    // Entry id, name and description of each sheet offered, in table order.
    QVector<QStringList> offeredRows() const { return m_offered; }
    QDialogButtonBox *buttons() const { return m_buttons; }

public slots:
    void validateSlot();

private:
    QVector<QStringList> m_offered;
    QDialogButtonBox *m_buttons = nullptr;
};

#endif

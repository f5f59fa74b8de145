#ifndef ZYLCHOOSEFILTERWIDGET_H
#define ZYLCHOOSEFILTERWIDGET_H

#include <QDialog>
#include <QItemSelection>
#include <QMap>
#include <QStringList>

class QComboBox;
class QListWidget;
class ZylScenarioSpreadSheet;

// The column filter of the scenario table: a column chosen in the combo, the
// distinct values of that column in the list. Every change of the picked
// values filters the page at once; the page holds the filter, which stays
// when the dialog closes.
class ZylChooseFilterWidget : public QDialog
{
    Q_OBJECT
public:
    ZylChooseFilterWidget(ZylScenarioSpreadSheet *sheet, QWidget *parent = nullptr);

    QListWidget *valueList() const { return listeWidget; }
    QComboBox *columnCombo() const { return columnList; }

    // Whole-word pattern of the values: "\b(v1|v2...)\b", each value taken
    // literally; the empty pattern for none.
    static QString patternFor(const QStringList &values);

public slots:
    void updateListeWidget(int index);
    void updateSelection(const QItemSelection &selected, const QItemSelection &deselected);

private:
    QListWidget *listeWidget = nullptr;
    QComboBox *columnList = nullptr;
    ZylScenarioSpreadSheet *sheet = nullptr;
    QMap<int, QStringList> columnValues;
};

#endif

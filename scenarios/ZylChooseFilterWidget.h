#ifndef ZYLCHOOSEFILTERWIDGET_H
#define ZYLCHOOSEFILTERWIDGET_H

#include <QDialog>
#include <QItemSelection>
#include <QMap>
#include <QRegularExpression>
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

    // Whole-word pattern of the values, each taken literally: a value matches
    // where no letter, digit or underscore touches it on either side, so that
    // one beginning or ending with an accented letter or a punctuation mark
    // matches too. The empty pattern for none.
    static QString patternFor(const QStringList &values);
    // The pattern as the filter runs it: accented letters are letters.
    static QRegularExpression expressionFor(const QStringList &values);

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

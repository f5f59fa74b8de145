/*
 * Ticks entries of a combo box whose items can be checked by calling its item handler directly,
 * with no mouse events. The first test then compares the selected texts, the emitted signals, the
 * width and the painted text; the second reaches the user value by property name.
 */
#include "QMultiComboBox.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

class TestQMultiComboBox : public QObject
{
    Q_OBJECT
private slots:
    void tickingShowsTheTickedTexts()
    {
        QMultiComboBox box;
        for (const char* text : {"Incendie", "Explosion", "Fuite"})
            box.addCheckableItem(text);
        QStringList selected;
        // The texts arrive by reference, so the lambda copies them while the signal is being
        // emitted.
        connect(&box, &QMultiComboBox::itemsSelectedChanged, this,
                [&selected](int, int, QString& texts) { selected << texts; });
        QSignalSpy changed(&box, &QMultiComboBox::itemChanged);

        // Item 2 is ticked before item 0, yet the expected texts follow the list: "Incendie", then
        // "Fuite".
        box.scanItemSelect(box.listWidget()->item(2));
        box.scanItemSelect(box.listWidget()->item(0));
        QCOMPARE(box.selectedTexts(), QStringList({"Incendie", "Fuite"}));
        QCOMPARE(box.user(), QString("Incendie"));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(selected.last(), QString("Incendie\nFuite\n"));
        QVERIFY(box.minimumWidth() >= box.fontMetrics().horizontalAdvance(box.displayText()) + 30);

        // A second tick on the same item takes it off again.
        box.scanItemSelect(box.listWidget()->item(0));
        QCOMPARE(box.selectedTexts(), QStringList({"Fuite"}));
        QCOMPARE(selected.last(), QString("Fuite\n"));

        QStyleOptionComboBox option;
        box.initStyleOption(&option);
        QCOMPARE(option.currentText, QString("Fuite"));
    }

    void userProperty()
    {
        QMultiComboBox box;
        QVERIFY(box.setProperty("user", "Dupont"));
        QCOMPARE(box.user(), QString("Dupont"));
    }
};

QTEST_MAIN(TestQMultiComboBox)
#include "tst_QMultiComboBox.moc"

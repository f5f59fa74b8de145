/*
 * Checks that the print preview offers saving in place of printing, that closing it destroys it,
 * and that ZylCapture maps file suffixes to format numbers.
 */
#include <QAction>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "ZylCapture.h"
#include "ZylPrintPreview.h"

class TestPrintPreview : public QObject
{
    Q_OBJECT
private slots:
    void toolBarEndsWithSaveInsteadOfPrint()
    {
        QPrinter printer;
        auto *preview = new ZylPrintPreview(&printer);
        QCOMPARE(preview->windowTitle(), QString("Prévisualisation"));
        QToolBar *bar = preview->findChildren<QToolBar *>().first();
        const QList<QAction *> actions = bar->actions();
        QAction *save = actions.last();
        // The print action stays in the bar, hidden and disabled, just before the save action; the
        // tests rely on this order.
        QAction *print = actions.at(actions.size() - 2);
        QVERIFY(!print->isVisible());
        QVERIFY(!print->isEnabled());
        QCOMPARE(save->text(), QString("Enregistrer"));
        QVERIFY(!save->icon().isNull());
        int visibleSaves = 0;
        for (QAction *a : actions)
            visibleSaves += a->isVisible() && a->text() == "Enregistrer";
        QCOMPARE(visibleSaves, 1);
        delete preview;
    }

    void saveEmitsOnceEachPressAndClosingDestroys()
    {
        QPrinter printer;
        // QPointer becomes null when the dialog is destroyed, which lets the end of the test see
        // the deletion.
        QPointer<ZylPrintPreview> preview = new ZylPrintPreview(&printer);
        QSignalSpy spy(preview.data(), &ZylPrintPreview::customSave);
        preview->show();
        QAction *save = preview->findChildren<QToolBar *>().first()->actions().last();
        save->trigger();
        save->trigger();
        QCOMPARE(spy.count(), 2);
        QVERIFY(preview->isVisible());
        preview->close();
        // The deletion may need the event loop, so the check is repeated while events run.
        QTRY_VERIFY(preview.isNull());
    }

    void captureFormatLookUp()
    {
        QCOMPARE(ZylCapture::formatOf("svg"), 1);
        QCOMPARE(ZylCapture::formatOf("bmp"), 11);
        QCOMPARE(ZylCapture::formatOf("xpm"), 14);
        // The look-up is case-sensitive, and unknown or empty suffixes give -1.
        QCOMPARE(ZylCapture::formatOf("PDF"), -1);
        QCOMPARE(ZylCapture::formatOf("gif"), -1);
        QCOMPARE(ZylCapture::formatOf(""), -1);
        QVERIFY(!ZylCapture::formats().values().contains(10));
    }
};

// Widgets need a full application object, so the variant without a GUI would not do here.
QTEST_MAIN(TestPrintPreview)
#include "tst_ZylPrintPreview.moc"

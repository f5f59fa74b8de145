/*
 * Reads the live table in two ways without changing it. The file exports gather header and cell
 * texts as plain strings and hand them to one writer, whose result decides the message shown. The
 * preview gets a second widget with items of its own, so nothing done to that widget reaches the
 * page's grid.
 */
#include "ZylScenarioSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylFileSuffix.h"
#include "ZylHeaderDelegate.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioDelegate.h"
#include "ZylScenarioItem.h"
#include "ZylXlsxCsvXls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include <memory>

// The scenario page's exports: table files of its rows, and the copy that
// prints and exports as pictures.

using Col = ZylScenarioColumn;

// ---------------------------------------------------------------- exports

void ZylScenarioSpreadSheet::exportTable(const QString &proposed, const QString &filter, const QString &suffix)
{
    // The cancel test below looks at the suffixed name, so it relies on withSuffix leaving an
    // empty name empty.
    const QString name = ZylFileSuffix::withSuffix(askExportFileName(QDir::current().filePath(proposed), filter), suffix);
    // A cancelled dialog writes nothing and says nothing.
    if (name.isEmpty())
        return;
    QStringList headers;
    // Starts at 1 to leave out the id column, as the cell loop below does: both must start alike
    // or headers and values would shift apart.
    for (int c = 1; c < Col::Count; ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        headers << (header ? header->text() : QString());
    }
    QList<QStringList> rows;
    // Rows hidden by the filter are written too, unlike in buildPrintCopy.
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 1; c < Col::Count; ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            // A missing cell still adds an empty text, which keeps the later values under their
            // headers.
            texts << (cell ? cell->text() : QString());
        }
        rows << texts;
    }
    ZylXlsxCsvXls writer(name);
    writer.setHeaders(headers);
    writer.writeRows(rows);
    if (writer.lastWriteSucceeded())
        showExportMessage(exportedText(writer.fileName()), false);
    else
        showExportMessage(QCoreApplication::translate("ZylSpreadSheet",
                                                      "Le tableau n'a pas pu être exporté dans le fichier « %1 ».")
                              .arg(name),
                          true);
}

void ZylScenarioSpreadSheet::exportToExcel()
{
    exportTable(QStringLiteral("untitled.xlsx"), tr("Excel (*.xls *.xlsx)"), QStringLiteral(".xlsx"));
}

void ZylScenarioSpreadSheet::exportToCsv()
{
    exportTable(QStringLiteral("untitled.csv"), tr("Excel (*.csv)"), QStringLiteral(".csv"));
}

QTableWidget *ZylScenarioSpreadSheet::buildPrintCopy()
{
    auto *copy = new QTableWidget(this);
    copy->setAttribute(Qt::WA_DontShowOnScreen);
    copy->hide();
    // Maps a row of the copy to its row in the table: with rows 0, 2 and 5 in view, kept is {0, 2,
    // 5} and row 1 of the copy is filled from row 2.
    QList<int> kept;
    for (int r = 0; r < table->rowCount(); ++r)
        if (!table->isRowHidden(r) && table->rowHeight(r) > 0)
            kept << r;
    copy->setRowCount(kept.size());
    copy->setColumnCount(table->columnCount());
    copy->setItemDelegate(new ZylScenarioDelegate(this, copy));
    copy->setShowGrid(false);
    // Section sizes and hidden flags belong to the header, so it is replaced before any of them is
    // set.
    copy->setHorizontalHeader(new ZylHeaderDelegate(copy, copy));
    copy->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem *header = table->horizontalHeaderItem(c))
            copy->setHorizontalHeaderItem(c, new QTableWidgetItem(header->text()));
        copy->setColumnWidth(c, table->columnWidth(c));
        copy->setColumnHidden(c, table->isColumnHidden(c));
    }
    for (int i = 0; i < kept.size(); ++i) {
        copy->setRowHeight(i, table->rowHeight(kept.at(i)));
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *cell = table->item(kept.at(i), c);
            // Only the text is taken over; colours and other roles stay behind.
            auto *item = new ZylScenarioItem(cell ? cell->text() : QString());
            item->setData(ZylScenarioItem::IncoherentRole, false);
            copy->setItem(i, c, item);
        }
    }
    copy->horizontalHeader()->setMinimumHeight(80);
    // Comes after the loop above, which gave column 0 the table's own width and visibility.
    copy->setColumnWidth(0, 0);
    copy->setColumnHidden(0, true);
    return copy;
}

void ZylScenarioSpreadSheet::exportationSlot(QString type)
{
    // The copy is deleted on return, which also detaches it from its parent page, so it is not
    // deleted twice.
    std::unique_ptr<QTableWidget> copy(buildPrintCopy());
    openPreviewExport(*copy, type);
}

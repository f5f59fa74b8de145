/*
 * Takes the table's contents out of the page along two paths. A file export asks for a name,
 * copies titles and cell texts into memory, hands them to a writer and reports the outcome in a
 * message box. Printing, pictures and PDF are chosen by a mode name: a temporary view is built
 * over the table's own model, and the printer previews it. During the preview the view is detached
 * from its parent, then put back.
 */
#include "ZylSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylFileSuffix.h"
#include "ZylNativePrinter.h"
#include "ZylXlsxCsvXls.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>

// The spreadsheet page's exports to table files, its print preview and its
// picture and PDF exports.

// ---------------------------------------------------------------- export and printing

QString ZylSpreadSheet::askExportFileName(const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, tr("Sauver"), proposedPath, filter);
}

void ZylSpreadSheet::showExportMessage(const QString &text, bool failed)
{
    if (failed) {
        QMessageBox::warning(this, tr("Sauver"), text);
        return;
    }
    QMessageBox box;
    box.setText(text);
    box.exec();
}

// Copies the whole grid to memory before the writer starts. When given, written receives the
// writer's own name for the file, on failure as well as on success.
bool ZylSpreadSheet::writeTableTo(const QString &fileName, QString *written)
{
    const int rowCount = table->verticalHeader()->count();
    const int columnCount = table->horizontalHeader()->count();
    QList<QStringList> rows;
    rows.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        QStringList texts;
        texts.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            texts << table->cellText(r, c);
        rows << texts;
    }
    QStringList titles;
    for (int c = 0; c < columnCount; ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        // A column without a header item is titled by its number counted from 1, so column 0
        // becomes "1".
        titles << (header ? header->text() : QString::number(c + 1));
    }

    ZylXlsxCsvXls writer(fileName);
    writer.setHeaders(titles);
    writer.writeRows(rows);
    if (written)
        *written = writer.fileName();
    return writer.lastWriteSucceeded();
}

void ZylSpreadSheet::exportTable(const QString &proposedName, const QString &filter,
                                 const QString &defaultSuffix)
{
    // getSaveFileName returns an empty string on cancel, so withSuffix must hand an empty name
    // back empty for the test below to end the export.
    const QString name = ZylFileSuffix::withSuffix(askExportFileName(QDir::current().filePath(proposedName), filter),
                                                   defaultSuffix);
    // A cancelled dialog ends the export: no fallback file, no message.
    if (name.isEmpty())
        return;
    QString written;
    if (writeTableTo(name, &written))
        showExportMessage(exportedText(written), false);
    else
        showExportMessage(tr("Le tableau n'a pas pu être exporté dans le fichier « %1 ».").arg(name), true);
}

QString ZylSpreadSheet::exportedText(const QString &written)
{
    return tr("Le tableau a été exporté dans le fichier « %1 ».").arg(QDir::toNativeSeparators(written));
}

void ZylSpreadSheet::exportToExcel()
{
    exportTable(QStringLiteral("untitled.xlsx"), tr("Excel (*.xls *.xlsx)"), QStringLiteral(".xlsx"));
}

void ZylSpreadSheet::exportToCsv()
{
    exportTable(QStringLiteral("untitled.csv"), tr("Excel (*.csv)"), QStringLiteral(".csv"));
}

namespace {

// The printer fixes a view at the size of the whole table with its scroll
// bars off. A page may hand over its own grid: for the time of the preview
// the grid leaves the page (so that it cannot stretch the window), then comes
// back to its place as it was.
class PrintedView
{
public:
    // The state is read before anything moves: setParent(nullptr) hides the widget, so m_hidden
    // would be wrong if read later. A view without a parent stays where it is and gets back just
    // its sizes and scroll bar policies.
    explicit PrintedView(QTableView &view)
        : m_view(view)
        , m_parent(view.parentWidget())
        , m_minimum(view.minimumSize())
        , m_maximum(view.maximumSize())
        , m_horizontal(view.horizontalScrollBarPolicy())
        , m_vertical(view.verticalScrollBarPolicy())
        , m_hidden(view.isHidden())
    {
        if (!m_parent)
            return;
        if (QLayout *layout = m_parent->layout()) {
            // replaceWidget returns the old layout item, which the caller must delete; the view
            // itself survives. If the layout does not hold the view, it returns null and the
            // placeholder gets no parent, which leaves m_inLayout false.
            delete layout->replaceWidget(&m_view, &m_placeholder);
            m_inLayout = m_placeholder.parentWidget() != nullptr;
        }
        m_geometry = view.geometry();
        view.setParent(nullptr);
    }

    ~PrintedView()
    {
        m_view.setMinimumSize(m_minimum);
        m_view.setMaximumSize(m_maximum);
        m_view.setHorizontalScrollBarPolicy(m_horizontal);
        m_view.setVerticalScrollBarPolicy(m_vertical);
        if (!m_parent)
            return;
        // The parent comes first: setParent moves and hides the widget, so geometry, layout place
        // and visibility have to be set after it.
        m_view.setParent(m_parent);
        m_view.setGeometry(m_geometry);
        if (m_inLayout && m_parent->layout())
            delete m_parent->layout()->replaceWidget(&m_placeholder, &m_view);
        m_view.setHidden(m_hidden);
    }

private:
    QTableView &m_view;
    QPointer<QWidget> m_parent;
    QWidget m_placeholder;
    QRect m_geometry;
    QSize m_minimum;
    QSize m_maximum;
    Qt::ScrollBarPolicy m_horizontal;
    Qt::ScrollBarPolicy m_vertical;
    bool m_hidden;
    bool m_inLayout = false;
};

} // namespace

void ZylSpreadSheet::openPreviewExport(QTableView &v, QString &type)
{
    struct Mode {
        const char *type;
        bool multiPage;
        bool toPrinter;
        bool pdf;
    };
    // Names are compared with their case: export_singlePage has a capital P, print_singlepage has
    // none. A name outside this table opens nothing.
    static const Mode modes[] = {
        {"print_multipage", true, true, false},   {"print_singlepage", false, true, false},
        {"export_singlePage", false, false, false}, {"export_multipage", true, false, false},
        {"pdf_multipage", true, true, true},      {"pdf_singlepage", false, true, true},
    };
    for (const Mode &mode : modes) {
        if (type != QLatin1String(mode.type))
            continue;
        // Declared before the printer and so destroyed after it: the view returns to its parent
        // once the printer is gone.
        PrintedView loan(v);
        ZylNativePrinter printer(&v, this, mode.multiPage, mode.toPrinter, mode.pdf);
        printer.showPreview();
        return;
    }
}

// The delegate must be heap allocated: it becomes a child of the local view, which deletes it on
// return. Widths, heights and merged blocks belong to a view and not to the model, so they are
// copied from the table.
void ZylSpreadSheet::exportThrough(QAbstractItemDelegate *delegate, QString type)
{
    QTableView view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setModel(table->model());
    delegate->setParent(&view);
    view.setItemDelegate(delegate);
    view.setShowGrid(false);
    view.setWordWrap(true);
    // With the style's minimum section size, narrow columns and rows would come out larger than in
    // the table.
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c)
        view.setColumnWidth(c, table->columnWidth(c));
    for (int r = 0; r < table->rowCount(); ++r)
        view.setRowHeight(r, table->rowHeight(r));
    // The rectangles hold columns in x and rows in y, while setSpan takes the row first: left 2,
    // top 5, width 3, height 1 becomes setSpan(5, 2, 1, 3).
    for (const QRect &block : table->getAllSpanedCells())
        view.setSpan(block.top(), block.left(), block.height(), block.width());
    previewExport(view, type);
}

void ZylSpreadSheet::previewExport(QTableView &view, QString &type)
{
    openPreviewExport(view, type);
}

void ZylSpreadSheet::printMultipageSlot() { exportationSlot(QStringLiteral("print_multipage")); }
void ZylSpreadSheet::printSinglePageSlot() { exportationSlot(QStringLiteral("print_singlepage")); }
void ZylSpreadSheet::exportSinglePageSlot() { exportationSlot(QStringLiteral("export_singlePage")); }
void ZylSpreadSheet::exportMultiPageSlot() { exportationSlot(QStringLiteral("export_multipage")); }
void ZylSpreadSheet::pdfMultiPageSlot() { exportationSlot(QStringLiteral("pdf_multipage")); }
void ZylSpreadSheet::pdfSinglePageSlot() { exportationSlot(QStringLiteral("pdf_singlepage")); }

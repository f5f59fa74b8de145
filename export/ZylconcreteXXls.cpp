/*
 * Puts titles and string rows into sheet 0 of a workbook object and reads them back from that same
 * object. writeRows and writeModel meet in writeBody, which lays down the header, fills the cells
 * and saves. readRows and loadIntoModel both go through sheetRows. The constructor adds the sheet
 * that the getSheet(0) calls rely on.
 */
#include "ZylconcreteXXls.h"

#include <QLoggingCategory>
#include <QStandardItemModel>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

const int Black = 1;
const int Teal = 21;
const int Medium = 2;
const int SparseDots = 6;
const int Centred = 2;

// The size is passed along, so a zero byte inside the text does not cut the string short.
std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

} // namespace

ZylconcreteXXls::ZylconcreteXXls(QStandardItemModel *model, const QString &fileName)
    : ZylxInterface(model, fileName), m_file(utf8(fileName), 0)
{
    m_file.addSheet("S1");
}

void ZylconcreteXXls::setHeaders(const QStringList &titles)
{
    ZylxInterface::setHeaders(titles);
    XLSSheet sheet = m_file.getSheet(0);
    for (int i = 0; i < titles.size(); ++i) {
        sheet.setLabel(0, i, utf8(titles.at(i)));
        sheet.setAllBorders(0, i, Black, Medium);
        sheet.setFill(0, i, Teal, SparseDots);
        sheet.setHorizontalAlign(0, i, Centred);
        sheet.setColumnWidth(1, 150);
    }
}

void ZylconcreteXXls::writeBody(const QList<QStringList> &rows)
{
    // Writes the stored titles into row 0 once more before the body; rows.at(0) then lands in
    // sheet row 1.
    setHeaders(m_headers);
    XLSSheet sheet = m_file.getSheet(0);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        for (int j = 0; j < row.size(); ++j) {
            sheet.setLabel(i + 1, j, utf8(row.at(j)));
            sheet.setHorizontalAlign(i + 1, j, Centred);
        }
    }
    // A result of 0 counts as success and is what lastWriteSucceeded reports.
    m_written = m_file.save() == 0;
}

void ZylconcreteXXls::writeRows(const QList<QStringList> &rows)
{
    writeBody(rows);
}

void ZylconcreteXXls::writeModel()
{
    writeBody(modelToRows());
}

QList<QStringList> ZylconcreteXXls::sheetRows()
{
    QList<QStringList> rows;
    XLSSheet sheet = m_file.getSheet(0);
    const int last = sheet.lastRow();
    const int columns = sheet.lastColumn() + 1;
    // The index is zero-based: 1 means a header and one data row and gives an empty list, while 2
    // gives rows 1 and 2.
    if (last < 2)
        return rows;
    for (int r = 1; r <= last; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            try {
                row << QString::fromStdString(sheet.getLabel(r, c));
            } catch (...) {
                qCDebug(lcExport) << "ERROR PARSING XLS FILE";
                // A cell that throws still takes its place, so the cells after it keep their
                // columns.
                row << QStringLiteral("null");
            }
        }
        rows << row;
    }
    return rows;
}

QList<QStringList> ZylconcreteXXls::readRows()
{
    XLSSheet sheet = m_file.getSheet(0);
    qCDebug(lcExport) << sheet.lastRow() << sheet.lastColumn() + 1;
    m_rows = sheetRows();
    return m_rows;
}

void ZylconcreteXXls::loadIntoModel()
{
    if (!m_model)
        return;
    m_model->clear();
    const QList<QStringList> rows = sheetRows();
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        m_model->appendRow(items);
    }
}

/*
 * Builds the sheet in m_document, header in row 1 and data from row 2, and saves it when the rows
 * are written. readRows loads the file into a separate document, whereas loadIntoModel takes its
 * rows from m_document.
 */
#include "ZylconcreteXxlsx.h"

#include <QStandardItemModel>

ZylconcreteXxlsx::ZylconcreteXxlsx(QStandardItemModel *model, const QString &fileName)
    : ZylxInterface(model, fileName)
{
}

void ZylconcreteXxlsx::setHeaders(const QStringList &titles)
{
    ZylxInterface::setHeaders(titles);
    m_document.setHeaderRow(titles);
}

void ZylconcreteXxlsx::writeRows(const QList<QStringList> &rows)
{
    // Sheet rows count from 1 and the header holds row 1, so rows.at(0) goes to row 2.
    for (int i = 0; i < rows.size(); ++i)
        m_document.writeRow(i + 2, rows.at(i));
    m_written = m_document.save(m_fileName);
}

void ZylconcreteXxlsx::writeModel()
{
    writeRows(modelToRows());
}

// The rows below the header; a table needs two data rows or more to give any.
QList<QStringList> ZylconcreteXxlsx::dataRows(const ZylXlsxDocument &doc)
{
    QList<QStringList> rows;
    // The header is left out of this count: a sheet with rows 1 to 4 gives d = 3, and the loop
    // reads rows 2, 3 and 4. An empty document gives 0.
    const int d = doc.lastRow() - doc.firstRow();
    const int n = doc.lastColumn() - doc.firstColumn() + 1;
    if (d < 2)
        return rows;
    for (int r = 0; r < d; ++r) {
        QStringList row;
        for (int c = 1; c <= n; ++c)
            row << doc.cellText(r + 2, c);
        rows << row;
    }
    return rows;
}

QList<QStringList> ZylconcreteXxlsx::readRows()
{
    m_rows = dataRows(ZylXlsxDocument::load(m_fileName));
    return m_rows;
}

void ZylconcreteXxlsx::loadIntoModel()
{
    m_rows.clear();
    if (!m_model)
        return;
    m_model->clear();
    const QList<QStringList> rows = dataRows(m_document);
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        m_model->appendRow(items);
    }
}

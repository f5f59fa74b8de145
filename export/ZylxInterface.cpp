/*
 * Holds what the backends share: do-nothing defaults for reading and writing, the stored titles,
 * and the conversion between rows of strings and model items. The model is not deleted here, and a
 * null one is tolerated by both conversions.
 */
#include "ZylxInterface.h"

#include <QStandardItemModel>

ZylxInterface::ZylxInterface(QStandardItemModel *model, const QString &fileName)
    : m_model(model), m_fileName(fileName)
{
}

ZylxInterface::~ZylxInterface() = default;

void ZylxInterface::loadIntoModel() {}

void ZylxInterface::writeModel() {}

void ZylxInterface::writeRows(const QList<QStringList> &rows)
{
    Q_UNUSED(rows)
}

QList<QStringList> ZylxInterface::readRows()
{
    return {};
}

void ZylxInterface::setHeaders(const QStringList &titles)
{
    m_headers = titles;
}

void ZylxInterface::rowsToModel(const QList<QStringList> &rows)
{
    if (!m_model)
        return;
    m_model->clear();
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        items.reserve(row.size());
        for (const QString &text : row)
            items << new QStandardItem(text);
        m_model->appendRow(items);
    }
}

QList<QStringList> ZylxInterface::modelToRows()
{
    m_rows.clear();
    if (!m_model)
        return m_rows;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_model->columnCount(); ++c) {
            const QStandardItem *item = m_model->item(r, c);
            // A position without an item becomes an empty string, so each row has columnCount
            // entries. The result also stays in m_rows, replacing what was there.
            row << (item ? item->text() : QString());
        }
        m_rows << row;
    }
    return m_rows;
}

/*
 * Writes a table as CSV through a writer bound to the model, and reads the file back line by line
 * without its header. setHeaders defines the writer's columns, so it has to come before a write.
 * Both read paths open the file afresh and work independently of the writer.
 */
#include "ZylconcreteXcsv.h"

#include "ZylCSVLineReader.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStandardItemModel>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

ZylconcreteXcsv::ZylconcreteXcsv(QStandardItemModel *model, const QString &fileName)
    : ZylxInterface(model, fileName), m_writer(QString())
{
    m_writer.setFileName(fileName);
    m_writer.setModel(model);
    // Nothing is created before the write: a write that fails leaves no
    // empty file behind.
}

void ZylconcreteXcsv::setHeaders(const QStringList &titles)
{
    ZylxInterface::setHeaders(titles);
    // Without this a second call would add its columns after those of the first. Title i is tied
    // to model column i and its display text.
    m_writer.clearColumns();
    for (int i = 0; i < titles.size(); ++i)
        m_writer.addColumn(titles.at(i), i, Qt::DisplayRole);
}

void ZylconcreteXcsv::writeRows(const QList<QStringList> &rows)
{
    // The writer takes its data from the model, so the rows replace whatever the model held.
    rowsToModel(rows);
    m_written = m_writer.write();
}

void ZylconcreteXcsv::writeModel()
{
    m_written = m_writer.write();
}

QList<QStringList> ZylconcreteXcsv::readRows()
{
    // Cleared before the open, so a file that cannot be opened leaves no rows of an earlier read.
    m_rows.clear();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcExport) << "QconcreteXcsv::setDataFromFile()  ::::::   probleme file.open(QIODevice::ReadOnly | QIODevice::Text)";
        return {};
    }
    ZylCSVLineReader reader(&file);
    reader.readLine(); // the header
    while (!reader.atEnd())
        m_rows << reader.readFields();
    file.close();
    return m_rows;
}

void ZylconcreteXcsv::loadIntoModel()
{
    m_rows.clear();
    // The model is emptied before the file is opened and stays empty when the open fails. The rows
    // read here go to the model alone; m_rows stays empty.
    if (m_model)
        m_model->clear();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcExport) << "QconcreteXcsv::setDataFromFile() :::::: probleme file.open(QIODevice::ReadOnly | QIODevice::Text)";
        return;
    }
    ZylCSVLineReader reader(&file);
    reader.readLine(); // the header
    QList<QStringList> rows;
    while (!reader.atEnd())
        rows << reader.readFields();
    file.close();
    if (!m_model)
        return;
    for (const QStringList &fields : qAsConst(rows)) {
        QList<QStandardItem *> items;
        for (const QString &text : fields)
            items << new QStandardItem(text);
        m_model->appendRow(items);
    }
}

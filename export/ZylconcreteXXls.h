#ifndef ZYLCONCRETEXXLS_H
#define ZYLCONCRETEXXLS_H

#include "XLSFile.h"
#include "ZylxInterface.h"

// XLS backend: one sheet "S1", a formatted header row 0, then the rows
// centred from row 1. Reads go to the workbook in memory, not to the file.
class ZylconcreteXXls : public ZylxInterface
{
public:
    ZylconcreteXXls(QStandardItemModel *model, const QString &fileName);

    void loadIntoModel() override;
    void writeModel() override;
    void writeRows(const QList<QStringList> &rows) override;
    QList<QStringList> readRows() override;
    void setHeaders(const QStringList &titles) override;

private:
    void writeBody(const QList<QStringList> &rows);
    QList<QStringList> sheetRows();

    xlsFile::XLSFile m_file;
};

#endif

#ifndef ZYLCONCRETEXXLSX_H
#define ZYLCONCRETEXXLSX_H

#include "ZylXlsxDocument.h"
#include "ZylxInterface.h"

// XLSX backend: a styled header row, the rows below it from column 1.
// The workbook is saved once, when the rows are written.
class ZylconcreteXxlsx : public ZylxInterface
{
public:
    ZylconcreteXxlsx(QStandardItemModel *model, const QString &fileName);

    void loadIntoModel() override;
    void writeModel() override;
    void writeRows(const QList<QStringList> &rows) override;
    QList<QStringList> readRows() override;
    void setHeaders(const QStringList &titles) override;

private:
    static QList<QStringList> dataRows(const ZylXlsxDocument &doc);

    ZylXlsxDocument m_document;
};

#endif

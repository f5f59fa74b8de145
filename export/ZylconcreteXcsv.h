#ifndef ZYLCONCRETEXCSV_H
#define ZYLCONCRETEXCSV_H

#include "ZylCSVModelWriter.h"
#include "ZylxInterface.h"

// CSV backend: the rows go through the facade's model to the CSV writer.
class ZylconcreteXcsv : public ZylxInterface
{
public:
    ZylconcreteXcsv(QStandardItemModel *model, const QString &fileName);

    void loadIntoModel() override;
    void writeModel() override;
    void writeRows(const QList<QStringList> &rows) override;
    QList<QStringList> readRows() override;
    void setHeaders(const QStringList &titles) override;

private:
    ZylCSVModelWriter m_writer;
};

#endif

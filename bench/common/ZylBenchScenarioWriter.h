#ifndef ZYLBENCHSCENARIOWRITER_H
#define ZYLBENCHSCENARIOWRITER_H

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Scenario rows of one analysis written straight, through one prepared
// statement: what a benchmark fills its store with, faster than the
// manager's saves and outside its figures. The caller chooses the values and
// opens the transaction.
class ZylBenchScenarioWriter
{
public:
    // The stored columns of the scenario sheet (ZylScenarioColumn), in
    // column order: the derived ones are computed, never written.
    static QVector<int> storedColumns();
    // Their field names, in the same order.
    static QStringList storedFields();

    explicit ZylBenchScenarioWriter(int idAnalyse);
    ZylBenchScenarioWriter(const ZylBenchScenarioWriter &) = delete;
    ZylBenchScenarioWriter &operator=(const ZylBenchScenarioWriter &) = delete;

    // One row: `values` holds a value per stored column, in their order; the
    // row's place in the sheet and the map cell it is tied to (-1 for none).
    [[nodiscard]] bool write(const QVariantList &values, int position, int cartoRow, int cartoColumn,
                             const QString &uuid);
    // The id of the row written last.
    QVariant lastInsertId() const;
    // Why the last write failed.
    QString error() const;

private:
    int m_idAnalyse;
    int m_columnCount;
    QSqlQuery m_insert;
    bool m_prepared = false;
};

#endif

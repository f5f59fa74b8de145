/*
 * Writes scenario rows through one insert prepared in the constructor and bound again for each
 * row. The field list and the bound values must keep the same order, as binding goes by position.
 */
#include "ZylBenchScenarioWriter.h"

#include "ZylBddSql.h"
#include "ZylScenarioColumn.h"

#include <QSqlError>

QVector<int> ZylBenchScenarioWriter::storedColumns()
{
    QVector<int> columns;
    // Column 0 is left out along with the derived ones.
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            columns << c;
    return columns;
}

QStringList ZylBenchScenarioWriter::storedFields()
{
    QStringList fields;
    for (int c : storedColumns())
        fields << ZylScenarioColumn::field(c);
    return fields;
}

ZylBenchScenarioWriter::ZylBenchScenarioWriter(int idAnalyse)
    : m_idAnalyse(idAnalyse)
    , m_columnCount(storedColumns().size())
    , m_insert(ZylBddSql::database())
{
    const QStringList fields = storedFields() + QStringList{"position", "height", "assoCartoRow", "assoCartoColumn",
                                                            "uuid", "analyse_id"};
    m_prepared = m_insert.prepare(ZylBddSql::insertStatement(QStringLiteral("zylbddscenario"), fields));
}

bool ZylBenchScenarioWriter::write(const QVariantList &values, int position, int cartoRow, int cartoColumn,
                                   const QString &uuid)
{
    // A list of the wrong length would shift the fields bound after it, so it is refused before
    // anything is bound.
    if (!m_prepared || values.size() != m_columnCount)
        return false;
    int i = 0;
    for (const QVariant &value : values)
        m_insert.bindValue(i++, value);
    // The counter runs on: with 20 stored columns, position binds at 20 and analyse_id at 25.
    for (const QVariant &value : {QVariant(position), QVariant(30), QVariant(cartoRow), QVariant(cartoColumn),
                                  QVariant(uuid), QVariant(m_idAnalyse)})
        m_insert.bindValue(i++, value);
    return m_insert.exec();
}

QVariant ZylBenchScenarioWriter::lastInsertId() const
{
    return m_insert.lastInsertId();
}

QString ZylBenchScenarioWriter::error() const
{
    return m_prepared ? m_insert.lastError().text() : QStringLiteral("the scenario insert could not be prepared");
}

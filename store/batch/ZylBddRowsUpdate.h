#ifndef ZYLBDDROWSUPDATE_H
#define ZYLBDDROWSUPDATE_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// The same fields of many rows of one table written by one statement per
// batch instead of one per row: each field takes its row's value through a
// CASE on the row's id, which every driver understands, and only the rows of
// the scope (an analysis) are touched. A batch holds as many rows as the
// server's limit of bound values allows, at most a few hundred (on SQLite,
// which has no round trips to save, one), within the bytes of a statement
// (ZylBddStatementSize). Every row written has its revision raised; a row
// given with the revision its writer read is written only while it still
// has it.
class ZylBddRowsUpdate
{
public:
    ZylBddRowsUpdate(const QString &table, const QStringList &fields, const QString &scopeColumn,
                     const QVariant &scope);

    // A row: its id and a value per field, in the order of the fields. An id
    // given twice keeps its first values: give each row once.
    void add(int id, const QVariantList &values);
    // The same, written only while the row's revision (NULL read as 0) is `revision`.
    void add(int id, const QVariantList &values, int revision);
    int rowCount() const { return m_ids.size(); }

    // Sends the batches; false at the first that fails (the caller's
    // transaction undoes the others). `changed` gets the rows written: fewer
    // than rowCount() when rows are gone or have another revision.
    [[nodiscard]] bool run(int *changed = nullptr) const;

    // Rows per batch for a number of fields under a limit of bound values.
    static int rowsPerStatement(int fields, int parameterLimit);

private:
    QString statement(int rows) const;
    QString rowStatement() const;
    std::optional<bool> runEachRow(int *changed) const;
    bool guarded() const { return !m_revisions.isEmpty(); }

    QString m_table;
    QStringList m_fields;
    QString m_scopeColumn;
    QVariant m_scope;
    QVector<int> m_ids;
    QVector<QVariantList> m_values;
    QVector<int> m_revisions; // one per row, or none when no row is guarded
};

#endif

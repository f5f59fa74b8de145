#ifndef ZYLBDDREVISEDROWS_H
#define ZYLBDDREVISEDROWS_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The rows of one table that a page read, of one owner (an analysis), each
// with the values of its columns and the revision it was read at: what the
// page's next save (ZylBddRevisedSave) compares with, to write only what the
// page changed and to tell another session's change of the same rows.
class ZylBddRevisedRows
{
public:
    // The table's rows are named by "id"; ownerColumn names the owner.
    ZylBddRevisedRows(const QString &table, const QStringList &columns,
                      const QString &ownerColumn = QStringLiteral("analyse_id"));

    const QString &table() const { return m_table; }
    const QStringList &columns() const { return m_columns; }
    const QString &ownerColumn() const { return m_ownerColumn; }
    int owner() const { return m_owner; }
    // Rows owned through another table: ownerColumn names a row of linkTable,
    // whose "analyse_id" is the owner (the loss and effort values of each
    // danger). A save of such rows adds none without an inserter.
    void setOwnerLink(const QString &linkTable) { m_linkTable = linkTable; }
    bool isOwnedThroughLink() const { return !m_linkTable.isEmpty(); }
    // Columns held beside the page's own, neither compared nor written over:
    // what "keep mine" needs to write again whole a row another session
    // deleted (its NOT NULL columns the page does not write; the owner
    // column of rows owned through another table).
    void setKeptColumns(const QStringList &columns) { m_keptColumns = columns; }
    const QStringList &keptColumns() const { return m_keptColumns; }
    // The condition that keeps the owner's rows, with one value bound: the owner.
    QString ownerCondition() const;
    // The same, for a read of rows named by their ids ("id IN (...)"): the
    // ids lead, the owner is checked on the rows they name.
    QString ownerConditionForIds() const;

    // Reads the owner's rows (id, the columns, the revision) in one statement,
    // ordered by orderBy then id, in place of those held; false when the read
    // fails, and nothing is held then.
    [[nodiscard]] bool read(int owner, const QStringList &orderBy = QStringList());
    // Forgets every row; a save then writes for this owner.
    void reset(int owner);

    // In the order read (rows held since come last).
    const QVector<int> &ids() const { return m_order; }
    bool contains(int id) const { return m_rows.contains(id); }
    // The values as read or last written; empty when the row is not held.
    QVariantList values(int id) const;
    // The revision the row was read or last written at; -1 when not held.
    qint64 revision(int id) const;
    // The kept columns' values as read; empty when the row is not held.
    QVariantList kept(int id) const;

    // The row as it now stands in the store (after this page wrote it). A
    // row held again without kept values keeps those it had.
    void hold(int id, qint64 revision, const QVariantList &values, const QVariantList &kept = {});
    void forget(int id);
    // The rows now stand in this order (as the page wrote their places);
    // rows held and not named follow in their order.
    void arrange(const QVector<int> &ids);

    // Whether a value the page holds is the one read: as the driver gave it
    // back, or as text (a null reads as the empty text).
    static bool same(const QVariant &held, const QVariant &read);

private:
    QString ownerConditionOn(const QString &column) const;

    struct Row
    {
        qint64 revision = 0;
        QVariantList values;
        QVariantList kept;
    };
    QString m_table;
    QStringList m_columns;
    QString m_ownerColumn;
    QString m_linkTable;
    QStringList m_keptColumns;
    int m_owner = -1;
    QVector<int> m_order;
    QHash<int, Row> m_rows;
};

#endif

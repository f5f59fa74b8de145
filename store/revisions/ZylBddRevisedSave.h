#ifndef ZYLBDDREVISEDSAVE_H
#define ZYLBDDREVISEDSAVE_H

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include <functional>

class ZylBddRevisedRows;

// One save of a page's rows of one table, against the rows it read
// (ZylBddRevisedRows): only the rows the page changed are written (of a row,
// only the columns that differ from those read), new rows are inserted and
// rows the page deleted are deleted, in one transaction; each written row's
// revision goes up by one. Before anything is written, one read finds the
// rows among those that another session changed or deleted since the page
// read them (on a server it locks them, waiting for a save of theirs not yet
// committed): then nothing is written, unless the page's user chose to keep
// his own (keepMine). Every update and deletion carries the revision it
// expects and must change its one row, else it is another's change too.
// After a write, the rows held are those now stored, so the page's next save
// asks nothing about its own writes.
class ZylBddRevisedSave
{
public:
    enum class Outcome {
        Written,       // written, or nothing to write
        OthersChanged, // another session changed rows of this save: nothing written
        Failed         // nothing written
    };
    // Rows read by the page that another session changed, or deleted, since.
    struct Conflicts
    {
        QVector<int> changed;
        QVector<int> deleted;
        // Of the rows in changed, those another session added under the key
        // of a row this save adds (setAddedKey): that key, as the page gave it.
        QVariantList addedKeys;
        bool isEmpty() const { return changed.isEmpty() && deleted.isEmpty(); }
    };
    // Writes a new row of the owner with these values (the columns in order);
    // gives its id, or -1 when it failed.
    using Inserter = std::function<int(int owner, const QVariantList &values)>;
    // Deletes rows of the owner (and what hangs on them); false when it failed.
    // Given only rows still stored at the revision checked, locked on a server.
    using Remover = std::function<bool(int owner, const QVector<int> &ids)>;

    explicit ZylBddRevisedSave(ZylBddRevisedRows &rows);

    // The page's row as it stands now, for a row it read: written only where
    // it differs from what was read.
    void offer(int id, const QVariantList &values);
    // A row the page added; its id is in addedIds() after the write.
    void add(const QVariantList &values);
    // A row read that the page deleted.
    void remove(int id);
    // Every row held and not offered is one the page deleted: for a page
    // that offers all of its rows.
    void removeUnoffered();

    // The column (an index of the rows' columns) that names a row among the
    // owner's, for a table without a key on it (a user's rights on an
    // analysis): a row the page adds whose value there another session
    // added since the page read is that session's change, not a second row;
    // "keep mine" writes over that row.
    void setAddedKey(int column) { m_addedKey = column; }

    // A plain INSERT / DELETE unless the table needs more.
    void setInserter(Inserter inserter) { m_inserter = std::move(inserter); }
    void setRemover(Remover remover) { m_remover = std::move(remover); }

    bool hasChanges() const;
    // Writes the changes, in one transaction with a stamp of the analysis
    // (idAnalyse; -1 stamps nothing). Nothing to write writes nothing. An
    // analysis gone (deleted by another session) fails, nothing asked: its
    // rows went with it.
    [[nodiscard]] Outcome write(int idAnalyse, bool keepMine = false);

    // In the caller's transaction, the analysis's row under the lock every
    // save of it takes on a server, before the save reads what it decides
    // on; false when it is gone (said in the log) or could not be locked.
    // -1 locks nothing.
    [[nodiscard]] static bool lockAnalyse(int idAnalyse);

    const Conflicts &conflicts() const { return m_conflicts; }
    // Ids of the added rows, in the order added.
    const QVector<int> &addedIds() const { return m_addedIds; }
    // Rows another session deleted that "keep mine" wrote again: old id, new id.
    const QHash<int, int> &recreated() const { return m_recreated; }

private:
    struct Update
    {
        int id;
        QVariantList values;
        QVector<int> changed; // indexes of the columns that differ
    };
    [[nodiscard]] bool readStored(QHash<int, qint64> *stored) const;
    [[nodiscard]] static bool readRevisions(const QString &sql, const QVariantList &values, const QSet<int> &wanted,
                                            QHash<int, qint64> *stored);
    void findConflicts(const QHash<int, qint64> &stored);
    [[nodiscard]] bool findAddedElsewhere(QHash<int, qint64> *stored, bool keepMine);
    [[nodiscard]] bool writeUpdates(const QHash<int, qint64> &stored, bool keepMine);
    [[nodiscard]] bool writeAdded();
    [[nodiscard]] bool writeRemovals(const QHash<int, qint64> &stored, bool keepMine);
    [[nodiscard]] bool updateRow(const Update &update, qint64 expected);
    // A row deleted by another session written again whole: the page's
    // values and the kept ones read with it.
    int insertRow(const QVariantList &values, const QVariantList &kept = {}) const;
    [[nodiscard]] bool removeRow(int id, qint64 expected);
    [[nodiscard]] bool readNewRevisions(QHash<int, qint64> *fresh) const;
    void holdWritten(const QHash<int, qint64> &stored, const QHash<int, qint64> &fresh);

    ZylBddRevisedRows &m_rows;
    QVector<Update> m_updates;
    QVector<QVariantList> m_added;
    QVector<int> m_removed;
    QVector<int> m_offered;
    int m_addedKey = -1;
    Inserter m_inserter;
    Remover m_remover;
    Conflicts m_conflicts;
    QVector<int> m_addedIds;
    QHash<int, int> m_recreated;
    // One prepared UPDATE per set of columns written (the DELETE under the
    // empty key), for this save.
    QHash<QString, QSqlQuery> m_prepared;
};

#endif

#pragma once

#include "ZylFicheKind.h"

#include <QStringList>
#include <QVariantMap>

// One sheet as its form edits it: the detail record's fields, read by the key
// of its management entry, and written back with the entry's name and rates.
class ZylFicheRecord
{
public:
    explicit ZylFicheRecord(const ZylFicheKind &kind);

    // Reads the sheet of a management entry of the current analysis; false
    // (and nothing changed) when the entry has no single detail record.
    bool load(int entryId);
    bool isLoaded() const { return m_loaded; }
    int entryId() const { return m_entryId; }

    QString text(const QString &field) const { return m_values.value(field).toString(); }
    int integer(const QString &field) const { return m_values.value(field).toInt(); }
    void setValue(const QString &field, const QVariant &value) { m_values.insert(field, value); }

    enum class Saved {
        Done,
        KeptMine, // written over another session's change: the form holds what is stored
        Reloaded,
        Cancelled,
        OthersKept,
        Gone, // another session deleted the entry: nothing written
        Failed
    };
    // Writes the fields changed since the load or the last save, then the
    // entry's name (namePrefix, a space, the number) and rates when their
    // fields changed, in one transaction with a stamp of the analysis:
    // values changed meanwhile elsewhere (the management page, another
    // session's form) stay. A field that another session changed too since
    // the read is not written over: the user is asked (mayAsk; `page` names
    // the form), or nothing is written and that is said. The same holds for
    // the entry's name and rates this save writes. Done when written or
    // nothing to write; KeptMine after "keep mine"; Reloaded when the user
    // chose to see what is stored; Gone when the entry was deleted
    // meanwhile, which is said (its sheet and links went with it: nothing is
    // made again, and the form holds nothing more to write).
    Saved saveChanges(const QString &namePrefix, const QString &page, bool mayAsk);
    bool hasChanges() const { return !changedFields().isEmpty(); }

    // Names of the risk-reduction entries sharing a scenario with a
    // safety-parameter entry, each once, in order of first appearance.
    static QStringList associatedReducRisqueNames(int paramSecuEntryId);

    // 1-based place of an entry among its analysis's entries in creation
    // order; 1 when it cannot be read.
    static int creationNumber(const ZylFicheKind &kind, int idAnalyse, int entryId);

private:
    QStringList changedFields() const;
    struct Written
    {
        bool othersChanged = false; // another session changed what the save writes
        bool gone = false;          // the entry is no longer stored
    };
    // The sheet's title as the form gives it: the prefix, a space, the number.
    QString title(const QString &namePrefix) const;
    // The entry's columns a save of these fields writes, with their values.
    QVariantMap entryColumns(const QStringList &fields, const QString &namePrefix) const;
    // False with othersChanged when another session changed one of the
    // fields or entry columns since the read (only checked unless keepMine).
    bool write(const QStringList &fields, const QString &namePrefix, bool keepMine, Written *result);
    // Reads the stored values of columns of a row and its revision; false
    // when the read failed, *found false when the row is gone.
    static bool readStored(const QString &table, const QStringList &columns, const QStringList &where,
                           const QVariantList &keys, QVariantList *values, qint64 *revision, bool *found);
    // An update carrying the revision read: false when it failed, and
    // *lost when another session wrote the row since that read.
    static bool updateAt(const QString &table, const QStringList &columns, const QVariantList &values,
                         const QStringList &where, const QVariantList &keys, qint64 revision, bool *lost);
    // Says that the entry was deleted by another session.
    static void tellGone(const QString &page);
    QVariant normalised(const QString &field, const QVariant &stored) const;

    const ZylFicheKind &m_kind;
    int m_entryId = -1;
    int m_analyseId = -1;
    bool m_loaded = false;
    QVariantMap m_values;
    QVariantMap m_saved; // as last read or written
    QVariantMap m_entrySaved; // the entry's name and rates, as last read or written
};

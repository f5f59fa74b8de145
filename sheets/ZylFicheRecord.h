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

    enum class Saved { Done, Reloaded, Cancelled, OthersKept, Failed };
    // Writes the fields changed since the load or the last save, then the
    // entry's name (namePrefix, a space, the number) and rates when their
    // fields changed, in one transaction with a stamp of the analysis:
    // values changed meanwhile elsewhere (the management page, another
    // session's form) stay. A field that another session changed too since
    // the read is not written over: the user is asked (mayAsk; `page` names
    // the form), or nothing is written and that is said. Done when written
    // or nothing to write; Reloaded when the user chose to see what is stored.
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
    // False with *othersChanged when another session changed one of the
    // fields since the read (only checked unless keepMine).
    bool write(const QStringList &fields, const QString &namePrefix, bool keepMine, bool *othersChanged);
    bool changedElsewhere(const QStringList &fields, bool *changed) const;
    QVariant normalised(const QString &field, const QVariant &stored) const;

    const ZylFicheKind &m_kind;
    int m_entryId = -1;
    int m_analyseId = -1;
    bool m_loaded = false;
    QVariantMap m_values;
    QVariantMap m_saved; // as last read or written
};

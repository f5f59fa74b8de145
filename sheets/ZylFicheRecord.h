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

    // Writes every field, then the entry's name (namePrefix, a space, the
    // number) and rates, in one transaction; false when nothing was written.
    bool save(const QString &namePrefix);
    // The same for what changed since the load or the last save only, so
    // values changed meanwhile elsewhere (the management page) stay.
    bool saveChanges(const QString &namePrefix);
    bool hasChanges() const { return !changedFields().isEmpty(); }

    // Names of the risk-reduction entries sharing a scenario with a
    // safety-parameter entry, each once, in order of first appearance.
    static QStringList associatedReducRisqueNames(int paramSecuEntryId);

    // 1-based place of an entry among its analysis's entries in creation
    // order; 1 when it cannot be read.
    static int creationNumber(const ZylFicheKind &kind, int idAnalyse, int entryId);

private:
    QStringList changedFields() const;
    bool write(const QStringList &fields, const QString &namePrefix);

    const ZylFicheKind &m_kind;
    int m_entryId = -1;
    int m_analyseId = -1;
    bool m_loaded = false;
    QVariantMap m_values;
    QVariantMap m_saved; // as last read or written
};

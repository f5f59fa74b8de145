#ifndef ZYLBDDPGPARAMS_H
#define ZYLBDDPGPARAMS_H

#include <QByteArray>
#include <QVariant>
#include <QVector>

// Bound values as libpq takes them: each one as text (bytes in the binary
// form of bytea), NULL as a null pointer. A value's type is left to the
// server, which takes it from the value's place in the statement as it does
// for a prepared statement's parameters; only a date and time is typed (with
// its zone, as Qt's driver writes it) so that a column without a zone gets
// it in the session's zone, as before.
//
// PostgreSQL's text cannot hold a NUL character, and libpq would end a
// text parameter at the first one: such a value is refused before anything
// is sent (refused() names it), never stored cut.
class ZylBddPgParams
{
public:
    explicit ZylBddPgParams(const QVector<QVariant> &values);

    int count() const { return m_values.size(); }
    const unsigned int *types() const { return m_types.constData(); }
    const char *const *values() const { return m_pointers.constData(); }
    const int *lengths() const { return m_lengths.constData(); }
    const int *formats() const { return m_formats.constData(); }
    // The place of the first text the server cannot hold whole, or -1.
    int refused() const { return m_refused; }

    // The text of one value as the server reads it; isNull set for NULL.
    static QByteArray text(const QVariant &value, bool *isNull, bool *binary, unsigned int *type);

private:
    QVector<QByteArray> m_values;
    QVector<const char *> m_pointers;
    QVector<int> m_lengths;
    QVector<int> m_formats;
    QVector<unsigned int> m_types;
    int m_refused = -1;
};

#endif

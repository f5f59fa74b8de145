#ifndef ZYLPASTEDTEXT_H
#define ZYLPASTEDTEXT_H

#include <QList>
#include <QSize>
#include <QStringList>

// Text pasted as a block of cells: lines split at line feeds, fields at tabs.
// Spreadsheet programs put a cell holding a tab, a line feed or a quote in
// double quotes, with its quotes doubled; such a field is read back whole.
// A field that only starts with a quote, with no closing quote before its
// tab or line end, is taken as it stands.
class ZylPastedText
{
public:
    explicit ZylPastedText(const QString &text);

    // One list of fields per line. A line feed at the very end closes the
    // last line and starts none, and empty lines at the end are no lines; a
    // carriage return before a line end is dropped.
    const QList<QStringList> &lines() const { return m_lines; }
    // Columns: the most fields of any line; rows: the lines.
    QSize blockSize() const;

    // A cell's text as one field of copied text, in the form read above: in
    // quotes, its quotes doubled, when it holds a tab, a line end or a quote.
    static QString field(const QString &text);

private:
    void readField();
    bool readQuotedField(QString &field);
    void endLine();

    const QString m_text;
    int m_pos = 0;
    QList<QStringList> m_lines;
    QStringList m_current;
};

#endif // ZYLPASTEDTEXT_H

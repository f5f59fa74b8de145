#include "ZylPastedText.h"

namespace {

const QChar kTab(QLatin1Char('\t'));
const QChar kLineFeed(QLatin1Char('\n'));
const QChar kReturn(QLatin1Char('\r'));
const QChar kQuote(QLatin1Char('"'));

} // namespace

ZylPastedText::ZylPastedText(const QString &text)
    : m_text(text)
{
    while (m_pos < m_text.size())
        readField();
    // A text that ends with a line feed has already closed its last line.
    if (m_lines.isEmpty() || !m_text.endsWith(kLineFeed) || !m_current.isEmpty())
        endLine();
    // Line ends after the last line end the text: the empty lines they make
    // are no rows, or a paste would clear the cells under the block.
    while (m_lines.size() > 1 && m_lines.last() == QStringList(QString()))
        m_lines.removeLast();
}

QSize ZylPastedText::blockSize() const
{
    int columns = 1;
    for (const QStringList &line : m_lines)
        columns = qMax(columns, line.size());
    return QSize(columns, qMax(1, m_lines.size()));
}

QString ZylPastedText::field(const QString &text)
{
    if (!text.contains(kTab) && !text.contains(kLineFeed) && !text.contains(kReturn) && !text.contains(kQuote))
        return text;
    QString quoted = text;
    quoted.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + quoted + kQuote;
}

// Reads one field and the separator after it.
void ZylPastedText::readField()
{
    QString field;
    if (m_text.at(m_pos) != kQuote || !readQuotedField(field)) {
        int end = m_pos;
        while (end < m_text.size() && m_text.at(end) != kTab && m_text.at(end) != kLineFeed)
            ++end;
        field = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        // A carriage return ends a Windows line, not the field's text.
        if (field.endsWith(kReturn) && (end == m_text.size() || m_text.at(end) == kLineFeed))
            field.chop(1);
    }
    m_current << field;
    if (m_pos >= m_text.size())
        return;
    const QChar separator = m_text.at(m_pos++);
    if (separator == kLineFeed)
        endLine();
    else if (m_pos == m_text.size())
        m_current << QString(); // a tab at the very end opens an empty last field
}

// A field in quotes ends at a quote followed by a tab, a line end or the
// end of the text; two quotes inside it stand for one. Anything else is no
// quoted field: the position is left as it was and false returned.
bool ZylPastedText::readQuotedField(QString &field)
{
    QString content;
    for (int i = m_pos + 1; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != kQuote) {
            content += c;
            continue;
        }
        if (i + 1 < m_text.size() && m_text.at(i + 1) == kQuote) {
            content += kQuote;
            ++i;
            continue;
        }
        int next = i + 1;
        if (next < m_text.size() && m_text.at(next) == kReturn
            && (next + 1 == m_text.size() || m_text.at(next + 1) == kLineFeed))
            ++next;
        if (next < m_text.size() && m_text.at(next) != kTab && m_text.at(next) != kLineFeed)
            return false;
        field = content;
        m_pos = next;
        return true;
    }
    return false;
}

void ZylPastedText::endLine()
{
    if (m_current.isEmpty())
        m_current << QString();
    m_lines << m_current;
    m_current.clear();
}

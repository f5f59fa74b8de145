#ifndef ZYLFITTEDTEXT_H
#define ZYLFITTEDTEXT_H

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// A text fitted to the box of a cell or a header section: wrapped at word
// boundaries, a word wider than the box elided rather than broken, and only
// the lines the box holds whole, the last one shown ending with "…" when text
// is left over. Drawn line by line, it never shows half a line or half a word.
class ZylFittedText
{
public:
    ZylFittedText(const QString &text, const QFont &font, const QSize &box);

    // The lines, joined by line feeds: drawn without wrapping.
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    const QStringList &lines() const { return m_lines; }
    // False when something was elided: the whole text then belongs in a tooltip.
    bool isWhole() const { return m_whole; }

private:
    QStringList m_lines;
    bool m_whole = true;
};

#endif // ZYLFITTEDTEXT_H

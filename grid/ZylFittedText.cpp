#include "ZylFittedText.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

// A laid-out line without the break or the blanks that end it.
QString lineText(const QString &text, const QTextLine &line)
{
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back().isSpace()))
        part.chop(1);
    return part;
}

} // namespace

ZylFittedText::ZylFittedText(const QString &text, const QFont &font, const QSize &box)
{
    if (text.isEmpty())
        return;
    QString source = text;
    source.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetrics metrics(font);
    const int width = qMax(1, box.width());
    // A box lower than one line still shows the first one.
    const int maxLines = qMax(1, box.height() / qMax(1, metrics.lineSpacing()));

    QTextLayout layout(source, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lastStart = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (m_lines.size() == maxLines) {
            // Text is left over: the last line shown takes what follows, elided.
            QString rest = source.mid(lastStart);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            m_lines.last() = metrics.elidedText(rest, Qt::ElideRight, width);
            m_whole = false;
            break;
        }
        QString part = lineText(source, line);
        // Word wrapping leaves a word wider than the box whole, past its edge.
        if (line.naturalTextWidth() > width) {
            part = metrics.elidedText(part, Qt::ElideRight, width);
            m_whole = false;
        }
        lastStart = line.textStart();
        m_lines << part;
    }
    layout.endLayout();
}

#include "ZylXmlText.h"

#include <QRegularExpression>

namespace {

bool isForbiddenControl(uint code)
{
    return code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D;
}

bool isForbiddenControlByte(char byte)
{
    return byte != '\0' && isForbiddenControl(uchar(byte));
}

// A numeric character reference; those of control characters ("&#11;",
// "&#x0B;", "&#0;") are the ones removed.
const QRegularExpression &controlReference()
{
    static const QRegularExpression reference(QStringLiteral("&#(?:([0-9]+)|x([0-9A-Fa-f]+));"));
    return reference;
}

bool referencesForbiddenControl(const QRegularExpressionMatch &match)
{
    bool ok = false;
    const uint code = match.capturedRef(1).isEmpty() ? match.capturedRef(2).toUInt(&ok, 16)
                                                     : match.capturedRef(1).toUInt(&ok, 10);
    return ok && isForbiddenControl(code);
}

} // namespace

QString ZylXmlText::cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
            continue;
        }
        if (c.isSurrogate() || isForbiddenControl(c.unicode()) || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        out.append(c);
    }
    return out;
}

QByteArray ZylXmlText::cleanedDocument(const QByteArray &document)
{
    if (document.contains('\0'))
        return document;
    QByteArray bytes;
    bytes.reserve(document.size());
    for (char byte : document) {
        if (!isForbiddenControlByte(byte))
            bytes.append(byte);
    }
    if (!bytes.contains("&#"))
        return bytes;

    // References are ASCII in every encoding without NUL bytes.
    const QString text = QString::fromLatin1(bytes);
    QByteArray out;
    out.reserve(bytes.size());
    int from = 0;
    QRegularExpressionMatchIterator it = controlReference().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!referencesForbiddenControl(match))
            continue;
        out.append(bytes.mid(from, match.capturedStart() - from));
        from = match.capturedEnd();
    }
    out.append(bytes.mid(from));
    return out;
}

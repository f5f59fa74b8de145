#include "ZylXmlText.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {

bool isForbiddenControl(uint code)
{
    return code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D;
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

// Whether an XML declaration at the start of the bytes names an encoding,
// and which. The declaration is ASCII in every encoding it may name.
bool declaresEncoding(const QByteArray &document, QByteArray *name)
{
    if (!document.startsWith("<?xml"))
        return false;
    const int end = document.indexOf("?>");
    if (end < 0)
        return false;
    static const QRegularExpression encoding(
        QStringLiteral("\\sencoding\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(document.left(end)));
    if (!match.hasMatch())
        return false;
    *name = match.captured(match.capturedStart(1) >= 0 ? 1 : 2).toLatin1();
    return true;
}

// A byte order mark first, then a "<" in UTF-16 or UTF-32, then the
// declaration; none when the declaration names an unknown encoding.
QTextCodec *codecOf(const QByteArray &document)
{
    if (QTextCodec *marked = QTextCodec::codecForUtfText(document, nullptr))
        return marked;
    static const struct {
        const char *start;
        int size;
        const char *codec;
    } wide[] = {{"<\0\0\0", 4, "UTF-32LE"}, {"\0\0\0<", 4, "UTF-32BE"},
                {"<\0", 2, "UTF-16LE"}, {"\0<", 2, "UTF-16BE"}};
    for (const auto &form : wide) {
        if (document.startsWith(QByteArray::fromRawData(form.start, form.size)))
            return QTextCodec::codecForName(form.codec);
    }
    QByteArray declared;
    if (!declaresEncoding(document, &declared))
        return QTextCodec::codecForName("UTF-8");
    return declared.isEmpty() ? nullptr : QTextCodec::codecForName(declared);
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

bool ZylXmlText::decoded(const QByteArray &document, QString *text)
{
    QTextCodec *codec = codecOf(document);
    if (!codec)
        return false;
    QTextCodec::ConverterState state;
    QString out = codec->toUnicode(document.constData(), document.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return false;
    if (out.startsWith(QChar(0xFEFF)))
        out.remove(0, 1);
    *text = out;
    return true;
}

// Cleaned once decoded: in a byte-level pass, the escape bytes of an
// encoding such as ISO-2022-JP would go too, and those of UTF-16 or UTF-32
// would not be found.
QString ZylXmlText::cleanedDocument(const QString &document)
{
    QString text;
    text.reserve(document.size());
    for (const QChar c : document) {
        if (!isForbiddenControl(c.unicode()))
            text.append(c);
    }
    if (!text.contains(QLatin1String("&#")))
        return text;

    QString out;
    out.reserve(text.size());
    int from = 0;
    QRegularExpressionMatchIterator it = controlReference().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!referencesForbiddenControl(match))
            continue;
        out.append(text.midRef(from, match.capturedStart() - from));
        from = match.capturedEnd();
    }
    out.append(text.midRef(from));
    return out;
}

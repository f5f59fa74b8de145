#pragma once

#include <QByteArray>
#include <QString>

// The characters an XML 1.0 file can hold: texts typed or pasted by the user
// (a vertical tab from a word processor) lose the others before they reach a
// tree, and a file written elsewhere with such characters still reads.
class ZylXmlText
{
public:
    // The text without control characters other than tab and line ends,
    // without U+FFFE, U+FFFF and surrogates that are not part of a pair.
    static QString cleaned(const QString &text);

    // An XML document without the control characters it may not hold, raw or
    // as character references. Raw bytes are only removed from a document in
    // an ASCII-compatible encoding (no NUL byte), where such a byte is always
    // that character; a UTF-16 or UTF-32 file keeps its bytes.
    static QByteArray cleanedDocument(const QByteArray &document);
};

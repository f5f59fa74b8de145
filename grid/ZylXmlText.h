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

    // The document as text, in the encoding its byte order mark, its first
    // bytes or its declaration give (UTF-8 when none does); false when that
    // encoding is unknown or the bytes are not valid in it.
    [[nodiscard]] static bool decoded(const QByteArray &document, QString *text);

    // A decoded document without the control characters it may not hold,
    // raw or as character references.
    static QString cleanedDocument(const QString &document);
};

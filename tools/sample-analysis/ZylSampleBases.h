#ifndef ZYLSAMPLEBASES_H
#define ZYLSAMPLEBASES_H

#include <QString>

class QTranslator;

// The four reference bases of the sample analysis, in the files the program
// reads from the folder it starts in: the dangers and systems of the sample's
// map, for dragging onto its bands, and the feared events and actions its
// scenarios name. The danger base is written in both languages' files.
class ZylSampleBases
{
public:
    // Writes, through the tree editor's own writer, each base file that
    // folder does not hold yet; a file already there is kept as the user left
    // it. english words the root of the English danger base. False, with the
    // file and the cause in error, when a file could not be written.
    [[nodiscard]] static bool writeMissing(const QString &folder, const QTranslator &english, QString *error);

private:
    ZylSampleBases() = delete;
};

#endif

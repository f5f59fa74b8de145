#ifndef ZYLPROJECTRECORDFILE_H
#define ZYLPROJECTRECORDFILE_H

#include <QByteArray>
#include <QString>

#include "ZylAnalyseSerialiser.h"

// A project file's record written straight to a file, and read back for a
// comparison, for the tests and benchmarks that make or compare files
// without the exporter.
class ZylProjectRecordFile
{
public:
    // What a comparison leaves out besides what every import makes anew.
    enum class Blank {
        Keys,         // uuids and the file's own keys
        KeysAndStamps // also the version and the dates
    };

    // The whole record in a save file: the old file stays if a step fails.
    static bool write(const QString &path, const ZylAnalyseSerialiser &record);
    // The record of the file as bytes with what differs between two exports
    // of one analysis blanked; empty when the file cannot be read.
    static QByteArray comparable(const QString &path, Blank blank);
};

#endif

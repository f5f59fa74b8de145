#pragma once

#include <QString>

class QObject;
class ZylExport;

// The export of one sheet form: replaces the exporter kept from an earlier
// export (which goes once done) and writes the file a QML dialog chose (a
// URL text), relaying the exporter's end to the owner's exportFinished.
class ZylFicheExportRunner
{
public:
    // False when nothing will be written: no exporter for the kind or a URL
    // that is no local file. True when the owner's exportFinished follows.
    static bool run(ZylExport *&exporter, int type, int entryId, const QString &fileUrl, QObject *owner);
};

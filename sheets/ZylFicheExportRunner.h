#pragma once

#include <QString>

class ZylExport;

// The export of one sheet form: replaces the exporter kept from an earlier
// export and writes the file a QML dialog chose (a URL text).
class ZylFicheExportRunner
{
public:
    // False when nothing was written: no exporter for the kind, a URL that is
    // no local file, or a failed write. `exporter` keeps the new exporter.
    static bool run(ZylExport *&exporter, int type, int entryId, const QString &fileUrl);
};

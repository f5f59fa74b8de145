#pragma once

// Maps as older writers left them, their last lines without a size record,
// and as this program then holds them: the database opened again (its
// upgrade run), or the map imported from a project file whose size lists
// stop short.

#include "StoreFixture.h"
#include "ZylBddConnection.h"
#include "ZylCurrentSession.h"
#include "ZylProjectRecordFile.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"

#include <QTemporaryDir>

namespace {

// The size records of the rows from `rows` on and of the columns from
// `columns` on deleted, as an older writer left the map.
inline bool dropRecordsFrom(int idAnalyse, int rows, int columns)
{
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 >= ?");
    return ZylStoreTestDatabase::exec(sql.arg(StoreFixture::q("zylbddcartovheader"), StoreFixture::q("analyse_id"),
                                              StoreFixture::q("position")),
                                      {idAnalyse, rows})
           && ZylStoreTestDatabase::exec(sql.arg(StoreFixture::q("zylbddcartohheader"), StoreFixture::q("analyse_id"),
                                                 StoreFixture::q("position")),
                                         {idAnalyse, columns});
}

// The opening's preparation run again, as the program's next start runs it.
inline bool reopenStore()
{
    return ZylBddConnection::initDatabase();
}

// The analysis exported into a file whose size lists stop at `rows` and
// `columns`, then imported: the new analysis (current), -1 when it fails.
inline int importedWithShortLists(int idAnalyse, int rows, int columns)
{
    QTemporaryDir folder;
    ZylSerialiser exporter;
    if (!folder.isValid() || !exporter.gatherAnalyse(idAnalyse))
        return -1;
    ZylAnalyseSerialiser record = exporter.record();
    record.cartoVheaders.resize(qMin(rows, record.cartoVheaders.size()));
    record.cartoHheaders.resize(qMin(columns, record.cartoHheaders.size()));
    const QString path = folder.filePath(QStringLiteral("court.quorvane"));
    ZylSerialiser importer;
    if (!ZylProjectRecordFile::write(path, record) || !importer.readFile(path) || !importer.importAnalyse())
        return -1;
    return ZylCurrentSession::currentAnalyseId().toInt();
}

// The map of the analysis with its rows from `rows` and its columns from
// `columns` on once without records, as `how` brings it to this program
// ("upgraded": the database opened again; "imported"; anything else: as
// made): the analysis that holds it now, current; -1 when it fails.
inline int olderMap(const QString &how, int idAnalyse, int rows, int columns)
{
    if (how == QLatin1String("imported"))
        return importedWithShortLists(idAnalyse, rows, columns);
    if (how == QLatin1String("upgraded"))
        return dropRecordsFrom(idAnalyse, rows, columns) && reopenStore() ? idAnalyse : -1;
    return idAnalyse;
}

} // namespace

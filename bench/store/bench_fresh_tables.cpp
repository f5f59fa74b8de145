// A save right after a bulk fill on PostgreSQL: one column of 50 000
// scenarios edited and saved in the analysis just imported from a project
// file, and in an analysis just copied as a version, each against the same
// save once the server has analysed the tables (ANALYZE), the baseline.
// Autovacuum would analyse the scenarios in its own time, within a minute or
// so: it is off for that table, the figure is the save right after the fill.
//
// Skips (exit 0) when the PostgreSQL test server is not configured
// (tools/test-servers.sh).

#include "ZylBench.h"
#include "ZylBenchPgServer.h"
#include "ZylBenchScenarioWriter.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylLargeProjectRecord.h"
#include "ZylProjectRecordFile.h"
#include "ZylScenarioColumn.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

const int kScenarios = 50000;

// An emptied database of the given name on the test server, the store on
// it, Default logged in, autovacuum off for the scenarios.
bool openServer(const QString &database)
{
    return ZylBenchPgServer::openEmptied(database)
           && ZylBddSql::run(QStringLiteral("ALTER TABLE zylbddscenario SET (autovacuum_enabled = false)"), {});
}

QVector<int> scenarioIds(int idAnalyse)
{
    QVector<int> ids;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT id FROM zylbddscenario WHERE analyse_id = ?"),
                                        {idAnalyse});
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

// The time to save one column edited in every scenario of the current
// analysis; negative when the save failed.
double editAll(const QString &text)
{
    QVector<ZylScenarioUpdate> updates;
    const QVector<int> ids = scenarioIds(ZylBddSql::currentAnalyseId());
    for (int id : ids) {
        ZylScenarioUpdate update;
        update.id = id;
        update.cells.insert(ZylScenarioColumn::Remarques, QStringLiteral("%1 %2").arg(text).arg(id));
        updates << update;
    }
    bool saved = false;
    const double ms = ZylBench::msOf([&] {
        saved = ZylBddScenariosManager::saveScenarioUpdates(updates, true)
                == ZylBddScenariosManager::SaveOutcome::Written;
    });
    return saved && ids.size() == kScenarios ? ms : -1;
}

bool analyse()
{
    return ZylBddSql::run(QStringLiteral("ANALYZE"), {});
}

// The save after the fill, then after ANALYZE, printed with its goal.
void compare(const QString &name)
{
    const double fresh = editAll(QStringLiteral("fresh"));
    const double analysed = analyse() ? editAll(QStringLiteral("analysed")) : -1;
    ZylBench::reportGoal(QStringLiteral("one column of %1 scenarios saved after %2 / after ANALYZE")
                             .arg(kScenarios)
                             .arg(name),
                         fresh, analysed, 1.5);
}

bool importLarge(const QString &path)
{
    ZylLargeProjectRecord record(kScenarios, 500, 5000);
    record.setFilledIn(true);
    if (!ZylProjectRecordFile::write(path, record.make(QStringLiteral("Grand site"))))
        return false;
    QString chosen = path;
    QString pass;
    ZylSerialiser importer;
    return importer.readSerializedFile(chosen, pass);
}

// The scenarios of a new analysis written straight, then a version of it saved.
bool copyLarge()
{
    if (!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Copie"), QString()))
        return false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    const QVector<int> columns = ZylBenchScenarioWriter::storedColumns();
    ZylBddMultiInsert insert(QStringLiteral("zylbddscenario"),
                             ZylBenchScenarioWriter::storedFields()
                                 + QStringList{"position", "height", "assoCartoRow", "assoCartoColumn", "uuid",
                                               "analyse_id"});
    for (int i = 0; i < kScenarios; ++i) {
        QVariantList row;
        for (int c : columns)
            row << (ZylScenarioColumn::isInteger(c) ? QVariant(1 + i % 4) : QVariant(QStringLiteral("texte %1").arg(i)));
        row << i << 30 << -1 << -1 << QUuid::createUuid().toString() << idAnalyse;
        insert.add(row);
    }
    QSqlDatabase db = ZylBddSql::database();
    if (!db.transaction() || !insert.write() || !db.commit())
        return false;
    return ZylBddAnalyseManager::saveVersion(1, QStringLiteral("copie"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zylRegisterSerialiserTypes();
    ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
    if (!ZylBenchPgServer::configured()) {
        ZylBench::say(QStringLiteral("no PostgreSQL test server (source tools/test-servers.sh): nothing measured"));
        return 0;
    }
    QTemporaryDir files;
    ZylBench::say(QStringLiteral("A save after a bulk fill, PostgreSQL on loopback:"));
    if (!openServer(QStringLiteral("bench_fresh_import.db")) || !importLarge(files.filePath(QStringLiteral("L.quorvane")))) {
        ZylBench::say(QStringLiteral("the import failed: %1").arg(ZylBddConnection::lastError()));
        return 1;
    }
    compare(QStringLiteral("an import"));
    if (!openServer(QStringLiteral("bench_fresh_copy.db")) || !copyLarge()) {
        ZylBench::say(QStringLiteral("the version copy failed: %1").arg(ZylBddConnection::lastError()));
        return 1;
    }
    compare(QStringLiteral("a version copy"));
    return 0;
}

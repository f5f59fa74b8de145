#ifndef ZYLBDDSCHEMA_H
#define ZYLBDDSCHEMA_H

#include <QSqlDatabase>
#include <QStringList>

// The 28 record classes as the mapper knows them.
class ZylBddSchema
{
public:
    // Registers every record class with the mapper, referenced tables first.
    // Record objects need this before they are built.
    static void registerModels();
    // Registers the classes and creates every table missing from the
    // mapper's database, with its foreign-key indexes, and every column
    // added to a table since, its decimal columns widened to doubles (see
    // ZylBddSchemaUpgrade); false when one could not be created. On a
    // MySQL server, the text columns are then widened (ZylBddServerText);
    // the maps' lines then get their size records (ZylBddMapSizesUpgrade).
    [[nodiscard]] static bool createMissingTables();
    // Why the last createMissingTables() could not bring the tables up to
    // date, for the user; empty after a success or another failure.
    static QString problem();
    // Why the last createMissingTables() left tables without their revision
    // trigger (see ZylBddSchemaUpgrade::triggersProblem); empty otherwise.
    static QString triggersProblem();
    // The columns of a table as the mapper makes them (foreign keys
    // included, its key "id" and the revision not); empty for another table.
    static QStringList columnsOf(const QString &table);
    // The table names, in creation order.
    static QStringList tableNames();
    // Whether the database holds the table, its name in any case.
    static bool hasTable(const QSqlDatabase &db, const QString &table);
    // The tables whose rows carry a revision (an integer column "revision",
    // NULL in rows of an older version, read as 0): all but the accounts.
    static QStringList revisedTables();

private:
    ZylBddSchema() = delete;
};

#endif

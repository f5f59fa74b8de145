#include "ZylBddSchema.h"

#include <QCoreApplication>
#include <QDjango.h>
#include <QMetaProperty>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddEchelleImportance.h"
#include "ZylBddEchellePerte.h"
#include "ZylBddEchelleVraisemblance.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddMapSizesUpgrade.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddPerteEffortGravite.h"
#include "ZylBddPerteEffortSysteme.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddScenariosHheader.h"
#include "ZylBddSchemaUpgrade.h"
#include "ZylBddSecuScenarioAsso.h"
#include "ZylBddServerText.h"
#include "ZylBddSql.h"
#include "ZylBddVersionNumber.h"
#include "ZylStoreLog.h"

namespace {
QList<QDjangoMetaModel> models()
{
    return {
        QDjango::registerModel<ZylBddUser>(),
        QDjango::registerModel<ZylBddAnalyse>(),
        QDjango::registerModel<ZylBddIndexDanger>(),
        QDjango::registerModel<ZylBddIndexSysteme>(),
        QDjango::registerModel<ZylBddScenario>(),
        QDjango::registerModel<ZylBddCartoCell>(),
        QDjango::registerModel<ZylBddCartoHheader>(),
        QDjango::registerModel<ZylBddCartoSpan>(),
        QDjango::registerModel<ZylBddCartoVheader>(),
        QDjango::registerModel<ZylBddCibleImpact>(),
        QDjango::registerModel<ZylBddEchelleGravite>(),
        QDjango::registerModel<ZylBddEchelleImportance>(),
        QDjango::registerModel<ZylBddEchelleEffort>(),
        QDjango::registerModel<ZylBddEchellePerte>(),
        QDjango::registerModel<ZylBddRefAccessibilite>(),
        QDjango::registerModel<ZylBddEchelleCriticite>(),
        QDjango::registerModel<ZylBddEchelleVraisemblance>(),
        QDjango::registerModel<ZylBddAnalyseRights>(),
        QDjango::registerModel<ZylBddPerteEffortDanger>(),
        QDjango::registerModel<ZylBddPerteEffortSysteme>(),
        QDjango::registerModel<ZylBddPerteEffortGravite>(),
        QDjango::registerModel<ZylBddScenariosHheader>(),
        QDjango::registerModel<ZylBddGestionFicheParamSecu>(),
        QDjango::registerModel<ZylBddGestionFicheReducRisque>(),
        QDjango::registerModel<ZylBddFicheParamSecu>(),
        QDjango::registerModel<ZylBddFicheReducRisques>(),
        QDjango::registerModel<ZylBddSecuScenarioAsso>(),
        QDjango::registerModel<ZylBddRisqueScenarioAsso>(),
    };
}

// Columns added to a table after databases were made with it: a database of
// an earlier version gets each at its next opening, empty (NULL) in its rows.
struct AddedColumn
{
    const char *table;
    const char *column;
    const char *type;
};
const AddedColumn addedColumns[] = {{"zylbddcartocell", "fillColor", "text"}};

// The revision of a row, raised by the store on every write of the row: on
// every table but the accounts'. Not a property of the records: the mapper
// would write back the revision an object was read at.
const char *const kRevision = "revision";
const char *const kRevisionType = "integer";

QString lastProblem;
QString lastTriggersProblem;

// The date columns of a model: a property of a model is its column.
template <class T>
ZylBddUtcUpgrade::Dates datesOf()
{
    ZylBddUtcUpgrade::Dates dates{QDjango::registerModel<T>().table(), {}};
    const QMetaObject &meta = T::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).userType() == QMetaType::QDateTime)
            dates.columns.append(QString::fromLatin1(meta.property(i).name()));
    }
    return dates;
}

// The models that hold dates.
QVector<ZylBddUtcUpgrade::Dates> dateColumns()
{
    return {datesOf<ZylBddUser>(), datesOf<ZylBddAnalyse>()};
}

// Every column added since the first version, and per table its decimal
// columns, as this version makes them.
ZylBddSchemaUpgrade upgradeOfTables()
{
    QVector<ZylBddSchemaUpgrade::Column> columns;
    for (const AddedColumn &added : addedColumns)
        columns.append({QString::fromLatin1(added.table), QString::fromLatin1(added.column),
                        QString::fromLatin1(added.type)});
    for (const QString &table : ZylBddSchema::revisedTables())
        columns.append({table, QString::fromLatin1(kRevision), QString::fromLatin1(kRevisionType)});
    QMap<QString, QStringList> decimals;
    for (const QDjangoMetaModel &model : models()) {
        const QStringList names = ZylBddSchemaUpgrade::decimalColumnsOf(model.createTableSql());
        if (!names.isEmpty())
            decimals.insert(model.table().toLower(), names);
    }
    ZylBddSchemaUpgrade upgrade(columns, decimals);
    // The analysis row's revision is the stamp of every save of the analysis,
    // and the program writes the row's own fields (its dates, its titles)
    // without raising it: a trigger would take those for another session's.
    QStringList raised = ZylBddSchema::revisedTables();
    raised.removeAll(QStringLiteral("zylbddanalyse"));
    upgrade.setRevisedTables(raised);
    upgrade.setDateColumns(dateColumns());
    return upgrade;
}

bool tableExists(const QString &table)
{
    return ZylBddSchema::hasTable(QDjango::database(), table);
}

// Another program that opens the same new database at once may make the
// table first: that is no failure.
bool createTable(const QDjangoMetaModel &model)
{
    QStringList statements = ZylBddSchemaUpgrade::doubleStatements(model.createTableSql());
    if (QDjango::database().driverName() == QLatin1String("QMYSQL"))
        statements = ZylBddServerText::createStatements(statements);
    QSqlQuery query(QDjango::database());
    for (const QString &sql : qAsConst(statements)) {
        if (!query.exec(sql)) {
            if (tableExists(model.table()))
                return true;
            qCWarning(lcStore) << "table" << model.table() << "not created:" << query.lastError().text();
            if (lastProblem.isEmpty())
                lastProblem = QCoreApplication::translate("ZylBddSchema", "la table %1 n'a pas pu être créée : %2")
                                  .arg(model.table(), query.lastError().text().trimmed());
            return false;
        }
    }
    return true;
}
}

void ZylBddSchema::registerModels()
{
    static bool done = false;
    if (!done) {
        done = true;
        models();
    }
}

bool ZylBddSchema::createMissingTables()
{
    const QStringList existing = QDjango::database().tables();
    QStringList lower;
    for (const QString &name : existing)
        lower.append(name.toLower());
    bool ok = true;
    lastProblem.clear();
    for (const QDjangoMetaModel &model : models()) {
        if (!lower.contains(model.table().toLower()) && !createTable(model))
            ok = false;
    }
    ZylBddSchemaUpgrade upgrade = upgradeOfTables();
    if (!upgrade.run()) {
        if (lastProblem.isEmpty()) // a table not made says more
            lastProblem = upgrade.problem();
        ok = false;
    }
    lastTriggersProblem = upgrade.triggersProblem();
    // A database whose text columns cannot be widened works as before.
    if (!ZylBddServerText::widen())
        qCWarning(lcStore) << "the text columns keep the server's limits";
    ZylBddVersionNumber::ensureUniqueIndex();
    // A map left as it was keeps working as before: it refuses no opening.
    if (ok && !ZylBddMapSizesUpgrade::run())
        qCWarning(lcStore) << "some maps keep lines known by their place only";
    return ok;
}

QString ZylBddSchema::problem()
{
    return lastProblem;
}

QString ZylBddSchema::triggersProblem()
{
    return lastTriggersProblem;
}

QStringList ZylBddSchema::revisedTables()
{
    QStringList names = tableNames();
    names.removeAll(QStringLiteral("zylbdduser"));
    return names;
}

QStringList ZylBddSchema::columnsOf(const QString &table)
{
    QStringList columns;
    for (const QDjangoMetaModel &model : models()) {
        if (model.table().compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const QDjangoMetaField &field : model.localFields()) {
            if (field.column() != QLatin1String("id"))
                columns << field.column();
        }
    }
    return columns;
}

bool ZylBddSchema::hasTable(const QSqlDatabase &db, const QString &table)
{
    const QStringList names = db.tables();
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &name) { return name.compare(table, Qt::CaseInsensitive) == 0; });
}

QStringList ZylBddSchema::tableNames()
{
    QStringList names;
    for (const QDjangoMetaModel &model : models())
        names.append(model.table());
    return names;
}

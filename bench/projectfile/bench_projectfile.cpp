// Project files on a temporary SQLite file: an analysis of a 100 x 100 map,
// 10 000 scenarios, 1 000 sheets and 20 000 scenario-sheet links.
//  - export against raw prepared reads of the same rows plus a bare
//    QDataStream writing the same values; import against a bare QDataStream
//    read plus raw prepared inserts in one transaction (goal: within 3x);
//  - the record writer alone against a bare QDataStream (goal: within 1.5x);
//  - 10x the scenarios against 1x (goal: at most 12x the time);
//  - the file size, the peak memory and one backup tick.

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylLargeProjectRecord.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserStream.h"
#include "ZylSerialiserTypes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <sys/resource.h>


namespace {

// Runs behind each import, export and baseline figure; the two record writer figures take 5 runs
// of their own.
const int kRuns = 3;

// The analysis of the benchmark: `scenarios` scenarios, each with two links.
ZylAnalyseSerialiser makeRecord(int scenarios)
{
    // The scenario count goes in twice and the 500 stays fixed, so from 1 000 to 10 000 only the
    // first and third arguments grow tenfold.
    ZylLargeProjectRecord record(scenarios, 500, scenarios);
    record.setFilledIn(true);
    return record.make(QStringLiteral("Banc %1").arg(scenarios));
}

// The same values as the record writer writes, with plain stream calls.
void writeBare(QDataStream &out, const ZylScenarioSerialiser &s)
{
    out << s.position << s.situationDanger << s.causeContact << s.evtRedoute << s.causeAmorce << s.trtExistant
        << s.actionMaitrise << s.remarques << s.gestionsRisques << s.indexDanger << s.indexSysteme << s.gi << s.vi
        << s.p << s.e << s.gr << s.vr << s.lpt << s.lpf << s.lph << s.lpm << s.lpe << s.height << s.consequences
        << s.assoCartoRow << s.assoCartoColumn << s.uuid << s.sourceId;
}

// Overloads let the link loops of writeBareRecord() call writeBare() on a scenario and on a sheet
// alike; a field added to one of these structs has to be added here too, or the bare writer does
// less work than ours.
void writeBare(QDataStream &out, const ZylGestionFicheParamSecuSerialiser &g)
{
    out << g.name << g.coverProg << g.coverReal << g.cover << g.masterProg << g.masterReal << g.master << g.uuid
        << g.poids << g.position << g.sourceId;
}

void writeBare(QDataStream &out, const ZylGestionReducRisqueSerialiser &g)
{
    out << g.name << g.cover << g.coverProg << g.coverReal << g.masterProg << g.masterReal << g.master << g.realProg
        << g.realReal << g.real << g.remarques << g.uuid << g.poids << g.position << g.sourceId;
}

// Each list goes out as a 32-bit count and then its values, the map with one more count per row.
// Nothing reads these bytes back: only the time they take and their total size are used, so what
// counts is which values are written, not their order.
void writeBareRecord(QDataStream &out, const ZylAnalyseSerialiser &r)
{
    out << quint32(r.cartoCells.size());
    for (const auto &row : r.cartoCells) {
        out << quint32(row.size());
        for (const ZylCartoCellSerialiser &c : row)
            out << c.row << c.column << c.text << c.font << c.textColor << c.align << c.borderLeft << c.borderRight
                << c.borderTop << c.borderBottom << c.borderAll << c.borderWidth << c.sousSysteme << c.itemRisque
                << c.situationRisque << c.remarque;
    }
    out << quint32(r.scenarios.size());
    for (const ZylScenarioSerialiser &s : r.scenarios)
        writeBare(out, s);
    out << quint32(r.gestionsParamSecu.size());
    for (const auto &g : r.gestionsParamSecu)
        writeBare(out, g);
    out << quint32(r.gestionsReducRisque.size());
    for (const auto &g : r.gestionsReducRisque)
        writeBare(out, g);
    out << quint32(r.fichesParamSecu.size());
    for (const ZylFicheParamSecuSerialiser &f : r.fichesParamSecu)
        out << f.gestion << f.programme << f.sousSysteme << f.element << f.date << f.numFiche << f.refEtude
            << f.responsable << f.authorite << f.tauxAvancementReducRisques << f.descriptionsActions << f.actionCheck
            << f.dispositionRealisation << f.tauxAvancementRealisation << f.observations << f.gestionSourceId;
    out << quint32(r.fichesReducRisque.size());
    for (const ZylFicheReducRisqueSerialiser &f : r.fichesReducRisque)
        out << f.programme << f.sousSysteme << f.element << f.date << f.numFiche << f.refEtude << f.responsable
            << f.authorite << f.descriptionReducRisques << f.actionCheck << f.tauxCov << f.effetSecondaire
            << f.actionMaitrise << f.tauxMaitrise << f.dispositions << f.tauxActionsRealised << f.causeNonAppli
            << f.decisions << f.gestion << f.gestionSourceId;
    out << quint32(r.paramSecuAssos.size());
    for (const auto &link : r.paramSecuAssos) {
        // A link writes its whole scenario and sheet again, not a reference to them. With two
        // links per scenario, 10 000 scenarios are written 30 000 times: once in their own list
        // and twice through links.
        writeBare(out, link.scenario);
        writeBare(out, link.fiche);
    }
    out << quint32(r.risqueScenarioAssos.size());
    for (const auto &link : r.risqueScenarioAssos) {
        writeBare(out, link.scenario);
        writeBare(out, link.fiche);
    }
}

// The tables of one analysis with the condition that picks its rows,
// directly or through the row they hang off.
struct Table
{
    QString name;
    QStringList columns; // every column but the id
    // SQL condition with the analysis id already in it; while it is empty, nothing ties the table
    // to an analysis and tablesOf() drops it.
    QString where;
};

// Builds the list from the live schema, so a new table or column joins the baselines by itself as
// long as it has analyse_id or one of the link columns below.
QVector<Table> tablesOf(int idAnalyse)
{
    // A null parent means that the column name alone does not tell the parent table; the name of
    // the table holding it decides further down.
    const struct
    {
        const char *column;
        const char *parent;
    } links[] = {{"scenario_id", "zylbddscenario"},
                 {"danger_id", "zylbddindexdanger"},
                 {"systeme_id", "zylbddindexsysteme"},
                 {"gestion_id", nullptr}};
    QVector<Table> tables;
    QStringList names = ZylBddSql::database().tables();
    names.sort();
    for (const QString &name : qAsConst(names)) {
        // The analysis row and its rights are not copied; the inserted copies keep their
        // analyse_id and so hang off the analysis already there.
        if (name == QLatin1String("zylbddanalyse") || name == QLatin1String("zylbddanalyserights"))
            continue;
        Table table{name, {}, {}};
        const QSqlRecord record = ZylBddSql::database().record(name);
        for (int i = 0; i < record.count(); ++i) {
            // Without the id in the column list, the inserts leave the database to number the
            // copies, whose originals are still in the table.
            if (record.fieldName(i) != QLatin1String("id"))
                table.columns << record.fieldName(i);
        }
        if (table.columns.contains(QStringLiteral("analyse_id")))
            table.where = QStringLiteral("analyse_id = %1").arg(idAnalyse);
        // Each match overwrites the condition before it, the direct one included: a table with
        // both scenario_id and gestion_id is picked through gestion_id, the last in the list.
        for (const auto &link : links) {
            if (!table.columns.contains(QLatin1String(link.column)))
                continue;
            // Only gestion_id reaches the name test: a table with "paramsecu" in its name hangs
            // off zylbddgestionficheparamsecu, any other off zylbddgestionfichereducrisque.
            const QString parent = link.parent ? QString::fromLatin1(link.parent)
                                   : name.contains(QLatin1String("paramsecu"))
                                       ? QStringLiteral("zylbddgestionficheparamsecu")
                                       : QStringLiteral("zylbddgestionfichereducrisque");
            // For scenario_id and analysis 7 this gives, quoting aside, scenario_id IN (SELECT id
            // FROM zylbddscenario WHERE analyse_id = 7).
            table.where = QStringLiteral("%1 IN (SELECT id FROM %2 WHERE analyse_id = %3)")
                              .arg(ZylBddSql::name(QLatin1String(link.column)), parent)
                              .arg(idAnalyse);
        }
        if (!table.where.isEmpty())
            tables.append(table);
    }
    return tables;
}

// The SELECT and the INSERT both take their columns from here, so the value at position i is read
// from and bound to the same column.
QString quotedColumns(const Table &table)
{
    QStringList quoted;
    for (const QString &column : table.columns)
        quoted << ZylBddSql::name(column);
    return quoted.join(QStringLiteral(", "));
}

// Raw prepared reads of every row of the analysis, each value written bare.
qint64 exportBaseline(const QVector<Table> &tables, const QString &path)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setVersion(ZylSerialiserStream::Version);
    QSqlDatabase db = ZylBddSql::database();
    // One transaction around all the reads spares SQLite taking and releasing its lock for each
    // table.
    db.transaction();
    qint64 rows = 0;
    for (const Table &table : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY id").arg(quotedColumns(table), table.name, table.where));
        q.exec();
        // The rows are held until the cursor ends, because their count goes into the file ahead of
        // them and is not known before.
        QVector<QVariantList> values;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < table.columns.size(); ++i)
                row << q.value(i);
            values.append(row);
        }
        out << quint32(values.size());
        for (const QVariantList &row : qAsConst(values)) {
            for (const QVariant &value : row)
                out << value;
        }
        rows += values.size();
    }
    db.commit();
    file.commit();
    return rows;
}

// A bare read of that file and raw prepared inserts of its rows, in one transaction.
void importBaseline(const QVector<Table> &tables, const QString &path)
{
    // The file holds no table or column names, only counts and values, so this needs the same
    // table list, in the same order, as the exportBaseline() call that wrote it.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    in.setVersion(ZylSerialiserStream::Version);
    QSqlDatabase db = ZylBddSql::database();
    // Without this, SQLite would commit each insert by itself, and the baseline would mostly time
    // those commits.
    db.transaction();
    for (const Table &table : tables) {
        QStringList marks;
        for (int i = 0; i < table.columns.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table.name, quotedColumns(table), marks.join(QStringLiteral(", "))));
        quint32 count = 0;
        in >> count;
        for (quint32 r = 0; r < count; ++r) {
            for (int i = 0; i < table.columns.size(); ++i) {
                // A streamed QVariant carries its type and null flag, so a NULL read from the
                // store is bound as NULL again.
                QVariant value;
                in >> value;
                insert.bindValue(i, value);
            }
            insert.exec();
        }
    }
    db.commit();
}

// The highest resident size since the process started, in kilobytes on Linux. It never goes down,
// so it covers the baselines as well as our own code.
long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Timings
{
    double exportOurs = 0;
    double importOurs = 0;
};

// Writes a generated record to a file, imports it, then exports the analysis that the import
// created; the import has to come first, as it gives the id that the export, the backup and the
// baselines work on.
Timings measure(int scenarios, const QString &dir, bool withBaselines)
{
    ZylBench::say(QStringLiteral("-- %1 scenarios, %2 links").arg(scenarios).arg(2 * scenarios));
    const ZylAnalyseSerialiser record = makeRecord(scenarios);
    const QString source = dir + QStringLiteral("/source.quorvane");
    {
        QSaveFile file(source);
        file.open(QIODevice::WriteOnly);
        QDataStream stream(&file);
        stream.setVersion(ZylSerialiserStream::Version);
        stream << record;
        file.commit();
    }

    Timings t;
    int imported = -1;
    t.importOurs = ZylBench::bestOf(kRuns, [&] {
        ZylSerialiser serialiser;
        // A failure ends the program, so a run that stopped early cannot pass for a fast one.
        if (!serialiser.readFile(source) || !serialiser.importAnalyse())
            qFatal("import failed");
        // Each run overwrites the id, so the export below gathers the analysis of the last import.
        imported = ZylCurrentSession::currentAnalyseId().toInt();
    });
    const QString exported = dir + QStringLiteral("/export.quorvane");
    t.exportOurs = ZylBench::bestOf(kRuns, [&] {
        ZylSerialiser serialiser;
        if (!serialiser.gatherAnalyse(imported) || !serialiser.writeFile(exported, QString()))
            qFatal("export failed");
    });
    // The smaller size stops here and leaves no baseline copies in the database, which the larger
    // size then shares.
    if (!withBaselines)
        return t;

    // One backup tick of the analysis, the current one after its import,
    // before the baselines add their copies of its rows.
    QTemporaryDir documents;
    ZylSerialisationBackup backup(documents.path());
    // The object lives in this thread, so the call by name runs the slot directly and the time
    // covers the whole tick.
    const double tick = ZylBench::msOf([&] { QMetaObject::invokeMethod(&backup, "SerializeProjectSlot"); });
    ZylBench::say(QString::asprintf("one backup tick %8.2f ms (%s)", tick,
                                    backup.lastFile().isEmpty() ? "nothing written" : "written"));

    const QVector<Table> tables = tablesOf(imported);
    const QString bare = dir + QStringLiteral("/bare.bin");
    qint64 rows = 0;
    // Has to run before the import baseline, which reads the file written here and adds rows that
    // these SELECTs would pick up.
    const double exportRaw = ZylBench::bestOf(kRuns, [&] { rows = exportBaseline(tables, bare); });
    // Each run adds a copy of the rows: the last, so nothing else reads them.
    const double importRaw = ZylBench::bestOf(kRuns, [&] { importBaseline(tables, bare); });
    ZylBench::reportGoal(QStringLiteral("export (gather + write)"), t.exportOurs, exportRaw, 3.0);
    ZylBench::reportGoal(QStringLiteral("import (read + insert)"), t.importOurs, importRaw, 3.0);

    QByteArray ours, plain;
    const double writerOurs = ZylBench::bestOf(5, [&] {
            // Emptied on each run, so that the array ends up with the bytes of one record.
            ours.clear();
            QBuffer buffer(&ours);
            buffer.open(QIODevice::WriteOnly);
            QDataStream stream(&buffer);
            stream.setVersion(ZylSerialiserStream::Version);
            stream << record;
        });
    const double writerBare = ZylBench::bestOf(5, [&] {
            plain.clear();
            QBuffer buffer(&plain);
            buffer.open(QIODevice::WriteOnly);
            QDataStream stream(&buffer);
            stream.setVersion(ZylSerialiserStream::Version);
            writeBareRecord(stream, record);
        });
    ZylBench::reportGoal(QStringLiteral("record writer alone"), writerOurs, writerBare, 1.5);
    // Sizes are divided by 1024 x 1024: 5 242 880 bytes print as 5.00 MB.
    ZylBench::say(QString::asprintf("rows read by the baseline %lld; file %.2f MB (bare values of the bulk %.2f MB)", rows,
                                    QFileInfo(exported).size() / 1048576.0, plain.size() / 1048576.0));
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_projectfile"));
    zylRegisterSerialiserTypes();
    // Answers no whenever the question is put, so the repeated imports run without a user.
    ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
    ZylBenchDatabase db;
    if (!db.isOpen())
        qFatal("database: %s", qPrintable(db.error()));
    QTemporaryDir files;
    const Timings small = measure(1000, files.path(), false);
    const Timings large = measure(10000, files.path(), true);
    // Ten times the scenarios may take twelve times as long: if the small import and export add up
    // to 100, the large ones may reach 1 200.
    ZylBench::reportGoal(QStringLiteral("export + import, 10 000 against 1 000 scenarios"),
                         large.exportOurs + large.importOurs, small.exportOurs + small.importOurs, 12.0);

    ZylBench::say(QString::asprintf("peak memory %.1f MB", peakMemoryKb() / 1024.0));
    return 0;
}

/*
 * Loads and saves the grids of two kinds of management entries with one set of code, driven by a
 * Kind that names the table and its columns. The public methods pick the Kind and pass on to load,
 * save or setPoids. Both writers work on the current analysis, check that the entry belongs to it,
 * and put their change and the stamp of the analysis in one ZylBddGridTransaction. The weight is
 * not a grid column: it is written by setPoids alone, which can first compare it with what the
 * caller had read.
 */
#include "ZylBddFichesManager.h"

#include "ZylBddAnalyse.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddGestionFicheParamSecu.h"
#include "ZylBddGestionFicheReducRisque.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlQuery>

#include <cmath>

namespace {
const QString kId = QStringLiteral("id");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kPosition = QStringLiteral("position");
} // namespace

// The two lists run in parallel: index i in both describes grid column i + 1, as column 0 is the
// id. A field added to one needs its flag at the same place in the other. insertEntry tells the
// kinds apart by address, so a Kind must be passed by reference and not copied.
struct ZylBddFichesManager::Kind
{
    QString table;
    QStringList fields;       // grid columns 1.. in order
    QVector<bool> isInteger;  // per field
};

const ZylBddFichesManager::Kind &ZylBddFichesManager::reducRisque()
{
    // The integer flags fall on cover, master and real; the other columns are kept as text.
    static const Kind kind{QStringLiteral("zylbddgestionfichereducrisque"),
                           {QStringLiteral("name"), QStringLiteral("cover"), QStringLiteral("coverProg"),
                            QStringLiteral("coverReal"), QStringLiteral("master"), QStringLiteral("masterProg"),
                            QStringLiteral("masterReal"), QStringLiteral("real"), QStringLiteral("realProg"),
                            QStringLiteral("realReal"), QStringLiteral("remarques")},
                           {false, true, false, false, true, false, false, true, false, false, false}};
    return kind;
}

const ZylBddFichesManager::Kind &ZylBddFichesManager::paramSecu()
{
    // As for risk reduction but without the three real columns, so cover and master are the
    // integers.
    static const Kind kind{QStringLiteral("zylbddgestionficheparamsecu"),
                           {QStringLiteral("name"), QStringLiteral("cover"), QStringLiteral("coverProg"),
                            QStringLiteral("coverReal"), QStringLiteral("master"), QStringLiteral("masterProg"),
                            QStringLiteral("masterReal"), QStringLiteral("remarques")},
                           {false, true, false, false, true, false, false, false}};
    return kind;
}

// Entries come in position order, then by id. A failed query gives an empty grid, just as an
// analysis without entries does.
ZylGrid ZylBddFichesManager::load(const Kind &kind, int idAnalyse)
{
    ZylGrid grid;
    if (idAnalyse < 0)
        return grid;
    QStringList fields = {kId};
    fields << kind.fields;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kind.table, fields, {kAnalyseId}, {kPosition, kId}),
                                        {idAnalyse}, &ok);
    while (ok && query.next()) {
        // Taken before the append, so the number given to the cells is the row's own index in the
        // grid.
        const int row = grid.size();
        ZylGridRow line;
        line.append(ZylCell(query.value(0).toInt(), row, 0));
        for (int i = 0; i < kind.fields.size(); ++i) {
            // Shifted by one because the id was put in front of the fields in the select.
            const QVariant stored = query.value(i + 1);
            line.append(ZylCell(kind.isInteger.at(i) ? QVariant(stored.toInt()) : QVariant(ZylBddSql::text(stored)),
                                row, i + 1));
        }
        grid.append(line);
    }
    return grid;
}

ZylGrid ZylBddFichesManager::getGestionFichesReducRisque(int idAnalyse)
{
    return load(reducRisque(), idAnalyse);
}

ZylGrid ZylBddFichesManager::getGestionFichesParamSecu(int idAnalyse)
{
    return load(paramSecu(), idAnalyse);
}

ZylGrid ZylBddFichesManager::getGestionFichesReducRisque()
{
    return load(reducRisque(), ZylBddSql::currentAnalyseId());
}

ZylGrid ZylBddFichesManager::getGestionFichesParamSecu()
{
    return load(paramSecu(), ZylBddSql::currentAnalyseId());
}

// A new entry with the record defaults and its empty sheet; returns its id or -1.
int ZylBddFichesManager::insertEntry(const Kind &kind, int idAnalyse)
{
    // The analysis object serves to carry the key into the entry; nothing is loaded into it here.
    auto attach = [idAnalyse](QObject *owner) {
        ZylBddAnalyse *analyse = new ZylBddAnalyse(owner);
        analyse->setPk(idAnalyse);
        return analyse;
    };
    if (&kind == &reducRisque()) {
        ZylBddGestionFicheReducRisque entry;
        entry.setAnalyse(attach(&entry));
        entry.setReal(0);
        entry.setPosition(0);
        // The entry is saved before its sheet, which points to it. If the sheet then fails, -1
        // makes save roll the entry back too, so this must run inside the caller's transaction.
        if (!entry.save())
            return -1;
        ZylBddFicheReducRisques sheet;
        sheet.setGestion(&entry);
        return sheet.save() ? entry.pk().toInt() : -1;
    }
    ZylBddGestionFicheParamSecu entry;
    entry.setAnalyse(attach(&entry));
    entry.setPosition(0);
    if (!entry.save())
        return -1;
    ZylBddFicheParamSecu sheet;
    sheet.setGestion(&entry);
    return sheet.save() ? entry.pk().toInt() : -1;
}

bool ZylBddFichesManager::save(const Kind &kind, ZylGridRow &row, int position)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // The row needs its id cell and one cell per field: 12 for risk reduction, 9 for safety
    // parameters. Checked before the transaction, so a short row writes nothing.
    if (idAnalyse < 0 || row.size() < kind.fields.size() + 1)
        return false;
    ZylBddGridTransaction transaction;
    // Stamped inside the transaction, so a save that fails further on takes its stamp back with
    // it.
    if (!ZylBddSql::stampAnalyse(idAnalyse))
        return transaction.finish(false);

    bool isId = false;
    int id = row.at(0).value().toInt(&isId);
    bool exists = false;
    // A cell 0 that is no number means a new entry. So does an id no longer stored: the row is
    // then inserted again under a new id.
    if (isId) {
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kind.table, {kAnalyseId}, {kId}), {id}, &ok);
        if (!ok)
            return transaction.finish(false);
        if (query.next()) {
            if (query.value(0).toInt() != idAnalyse)
                return transaction.finish(false); // an entry of another analysis
            exists = true;
        }
    }
    if (!exists) {
        // This only creates the row with its defaults; the update below writes the cells, for new
        // and old entries alike.
        id = insertEntry(kind, idAnalyse);
        if (id < 0)
            return transaction.finish(false);
    }

    QStringList fields = kind.fields;
    fields << kPosition;
    QVariantList values;
    for (int i = 0; i < kind.fields.size(); ++i) {
        const QVariant cell = row.at(i + 1).value();
        values << (kind.isInteger.at(i) ? QVariant(ZylBddSql::integer(cell)) : QVariant(ZylBddSql::text(cell)));
    }
    // The values follow the statement's order: the fields, the position, then the two keys of the
    // WHERE. For risk reduction that makes 11 + 1 + 2 = 14.
    values << position << id << idAnalyse;
    if (!ZylBddSql::run(ZylBddSql::updateStatement(kind.table, fields, {kId, kAnalyseId}), values))
        return transaction.finish(false);
    if (!transaction.finish(true))
        return false;
    // Done after the commit: had the insert been rolled back, the caller's row would name an entry
    // that does not exist. The cell keeps its row number.
    if (!exists)
        row[0] = ZylCell(id, row.at(0).row(), 0);
    return true;
}

bool ZylBddFichesManager::saveGestionFicheReducRisque(ZylGridRow &row, int position)
{
    return save(reducRisque(), row, position);
}

bool ZylBddFichesManager::saveGestionFicheParamSecu(ZylGridRow &row, int position)
{
    return save(paramSecu(), row, position);
}

// The entry is read locked, on the servers, until the write: nobody writes
// between the look and the write. `read` null writes over any change.
ZylBddFichesManager::PoidsOutcome ZylBddFichesManager::setPoids(const Kind &kind, int id, double poids,
                                                                const PoidsRead *read, bool *gone)
{
    // Cleared first, so the early returns below leave it false.
    if (gone)
        *gone = false;
    // Written as a negation because a comparison with NaN is false. 32767.5 passes; 32768 and
    // -32768 are refused.
    if (!(std::abs(poids) < PoidsLimit)) { // NaN too
        qCWarning(lcStore) << "a weight a project file cannot keep is refused:" << poids;
        return PoidsOutcome::Failed;
    }
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return PoidsOutcome::Failed;
    ZylBddGridTransaction transaction;
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    const QString weight = ZylBddSql::name(QStringLiteral("poids"));
    // SQLite has no FOR UPDATE, so the clause is left out there.
    const bool sqlite = ZylBddSql::database().driverName() == QLatin1String("QSQLITE");
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1, %2, COALESCE(%3, 0) FROM %4 WHERE %5 = ?%6")
                                            .arg(ZylBddSql::name(kAnalyseId), weight, revision,
                                                 ZylBddSql::table(kind.table), ZylBddSql::name(kId),
                                                 sqlite ? QString() : QStringLiteral(" FOR UPDATE")),
                                        {id}, &ok);
    if (!ok || !query.next() || query.value(0).toInt() != idAnalyse) {
        // The condition above also holds for a failed query and for an entry of another analysis.
        // In the latter case the query still stands on a row, so isValid() keeps gone false.
        if (gone && ok && ZylBddSql::fetched(query) && !query.isValid())
            *gone = true; // read whole, and no longer stored
        transaction.rollback(); // missing, or an entry of another analysis
        return PoidsOutcome::Failed;
    }
    // Both must differ. For a page that read weight 2.0 at revision 5, a stored 2.0 at revision 6
    // lets the write go on, while 3.0 at revision 6 stops it. The weights are compared exactly, so
    // the caller must pass the value as it was read, not a rounded one.
    const bool changedElsewhere =
        read && query.value(2).toLongLong() != read->revision && query.value(1).toDouble() != read->poids;
    // The select is closed before the update on the same connection, and after its values have
    // been used.
    query.finish();
    if (changedElsewhere) {
        transaction.rollback();
        return PoidsOutcome::OthersChanged;
    }
    // COALESCE lets a NULL revision become 1, where NULL + 1 would stay NULL. The stamp runs once
    // the update has succeeded, and a failure of either undoes both.
    const bool written =
        ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = ?")
                           .arg(ZylBddSql::table(kind.table), weight, revision, ZylBddSql::name(kId),
                                ZylBddSql::name(kAnalyseId)),
                       {poids, id, idAnalyse})
        && ZylBddSql::stampAnalyse(idAnalyse);
    return transaction.finish(written) ? PoidsOutcome::Written : PoidsOutcome::Failed;
}

bool ZylBddFichesManager::setPoidsReducRisque(int id, double poids)
{
    // Without a read to compare, OthersChanged cannot come back, so false means Failed.
    return setPoids(reducRisque(), id, poids, nullptr) == PoidsOutcome::Written;
}

bool ZylBddFichesManager::setPoidsParamSecu(int id, double poids)
{
    return setPoids(paramSecu(), id, poids, nullptr) == PoidsOutcome::Written;
}

ZylBddFichesManager::PoidsOutcome ZylBddFichesManager::setPoidsReducRisque(int id, double poids,
                                                                           const PoidsRead &read, bool keepMine,
                                                                           bool *gone)
{
    // keepMine drops the comparison by passing no read; the checks on the limit and on the
    // analysis still apply.
    return setPoids(reducRisque(), id, poids, keepMine ? nullptr : &read, gone);
}

ZylBddFichesManager::PoidsOutcome ZylBddFichesManager::setPoidsParamSecu(int id, double poids, const PoidsRead &read,
                                                                         bool keepMine, bool *gone)
{
    return setPoids(paramSecu(), id, poids, keepMine ? nullptr : &read, gone);
}

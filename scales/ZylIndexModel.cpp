/*
 * Keeps the code column of an index grid free of duplicates and moves the grid between the store
 * and the table. Rows are read through populate together with their revisions, edited on the undo
 * stack, then passed to writeChanges, which renames duplicate codes before the store compares and
 * writes. The base class decides when to save and what to ask.
 */
#include "ZylIndexModel.h"

#include "ZylBddSql.h"
#include "ZylBddStatus.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

constexpr int codeColumn = 2;

QString randomId()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 5; ++i)
        id.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]));
    return id;
}

} // namespace

ZylIndexModel::ZylIndexModel(const ZylBddIndexStore::Side &side, const QString &page, int exportType, QObject *parent)
    : ZylScaleTableModel(page, exportType, parent), side(side)
{
}

// Saving has to happen here: in the base destructor the virtual writeChanges would no longer reach
// this class, and the base version writes nothing without a layout.
ZylIndexModel::~ZylIndexModel()
{
    saveUnlessLeft();
}

QStringList ZylIndexModel::indexList() const
{
    QStringList codes;
    codes.reserve(cells.size());
    for (int row = 0; row < cells.size(); ++row)
        codes << getCellText(codeColumn, row).toString();
    return codes;
}

void ZylIndexModel::makeIndexesUnique()
{
    const QStringList codes = indexList();
    // Holds the original codes and the new names, so a generated name cannot match a row not
    // visited yet. With A, B, A, row 2 keeps A, row 1 keeps B and row 0 becomes A plus a suffix
    // such as " (id: x7Kp2)".
    QSet<QString> taken(codes.begin(), codes.end());
    QSet<QString> kept;
    // The last row holding a code keeps it; the earlier ones are renamed.
    for (int row = codes.size() - 1; row >= 0; --row) {
        const QString &code = codes.at(row);
        if (!kept.contains(code)) {
            kept.insert(code);
            continue;
        }
        QString renamed;
        do
            renamed = code + QStringLiteral(" (id: ") + randomId() + QLatin1Char(')');
        while (taken.contains(renamed));
        taken.insert(renamed);
        setCellText(codeColumn, row, renamed);
    }
}

void ZylIndexModel::populate()
{
    bool ok = false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    cells = ZylBddIndexStore::read(side, idAnalyse, heldRows(), &ok);
    if (!ok && idAnalyse >= 0)
        qCWarning(lcScaleModels) << metaObject()->className() << "not read whole: its save writes nothing";
}

// A row is known by its code, as the scenarios name it.
QString ZylIndexModel::rowLabel(int row) const
{
    return cells.value(row).value(2).value().toString();
}

// Every save, the one as the page closes included, writes unique codes.
ZylBddRevisedSave::Outcome ZylIndexModel::writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                                       ZylBddRevisedSave::Conflicts *clashed)
{
    makeIndexesUnique();
    QString taken;
    const ZylBddRevisedSave::Outcome outcome =
        ZylBddIndexStore::saveChanged(side, cells, rows, keepMine, &taken, clashed);
    // A null string means no collision was reported; the outcome goes back to the caller unchanged
    // either way.
    if (!taken.isNull()) {
        qCWarning(lcScaleModels) << metaObject()->className() << "keeps a code another row holds: not written";
        ZylBddStatus::tell(ZylBddStatus::OthersKept,
                           tr("Les modifications de %1 n'ont pas été enregistrées : une autre session a donné le "
                              "code « %2 » à une autre ligne, et deux lignes ne peuvent porter le même code (les "
                              "scénarios ne les distingueraient plus). Changez ce code, ou rechargez la page.")
                               .arg(pageName(), taken));
    }
    return outcome;
}

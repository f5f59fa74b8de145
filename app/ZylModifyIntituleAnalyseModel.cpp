#include "ZylModifyIntituleAnalyseModel.h"

#include "ZylAppLog.h"
#include "ZylBddAnalyseManager.h"
#include "ZylOtherSessionPrompt.h"

#include <QHash>

namespace {

const int descriptionColumn = 3;
const int detailsColumn = 4;

QString textAt(const ZylGridRow &row, int column)
{
    return column < row.size() ? row.at(column).value().toString() : QString();
}

} // namespace

ZylModifyIntituleAnalyseModel::ZylModifyIntituleAnalyseModel(QObject *parent)
    : ZylLoadAnalyseModel(parent)
{
    saved = cells; // the base constructor ran the base populate
}

// Leaving the page saves and asks after a failure; a page destroyed without
// that save writes here, where nobody can be asked, so a failure is logged.
ZylModifyIntituleAnalyseModel::~ZylModifyIntituleAnalyseModel()
{
    if (!savedOnLeave() && !save(false))
        qCWarning(lcApp) << "the edited analysis titles were not written back when the page closed";
}

void ZylModifyIntituleAnalyseModel::populate()
{
    ZylLoadAnalyseModel::populate();
    saved = cells;
}

// Only the rows whose title or details differ from the database, matched by id,
// so that leaving the page does not stamp untouched analyses.
ZylGrid ZylModifyIntituleAnalyseModel::editedRows() const
{
    ZylGrid edited;
    for (const ZylGridRow &row : cells) {
        if (row.isEmpty())
            continue;
        const QVariant id = row.first().value();
        bool changed = true;
        for (const ZylGridRow &before : saved) {
            if (!before.isEmpty() && before.first().value() == id) {
                changed = textAt(before, descriptionColumn) != textAt(row, descriptionColumn)
                          || textAt(before, detailsColumn) != textAt(row, detailsColumn);
                break;
            }
        }
        if (changed)
            edited.append(row);
    }
    return edited;
}

// The edited analyses whose title or details another session changed too,
// as stored now: named by their titles as the page shows them.
QStringList ZylModifyIntituleAnalyseModel::clashNames(const ZylGrid &edited) const
{
    QHash<int, const ZylGridRow *> stored;
    const ZylGrid now = ZylBddAnalyseManager::getAnalysesList();
    for (const ZylGridRow &row : now)
        if (!row.isEmpty())
            stored.insert(row.first().value().toInt(), &row);
    QHash<int, const ZylGridRow *> read;
    for (const ZylGridRow &row : saved)
        if (!row.isEmpty())
            read.insert(row.first().value().toInt(), &row);
    QStringList names;
    for (const ZylGridRow &row : edited) {
        const ZylGridRow *there = stored.value(row.first().value().toInt());
        const ZylGridRow *before = read.value(row.first().value().toInt());
        if (!there || !before)
            continue;
        for (int column : {descriptionColumn, detailsColumn}) {
            const QString mine = textAt(row, column);
            const QString was = textAt(*before, column);
            const QString now = textAt(*there, column);
            if (mine != was && now != was && now != mine) {
                names << ZylOtherSessionPrompt::quoted(textAt(row, descriptionColumn));
                break;
            }
        }
    }
    return names;
}

void ZylModifyIntituleAnalyseModel::setCellText(int col, int row, QVariant v)
{
    if (col == descriptionColumn && v.toString().trimmed().isEmpty()) {
        qCWarning(lcApp) << "an analysis title cannot be empty: the former one is kept";
        return;
    }
    ZylLoadAnalyseModel::setCellText(col, row, v);
}

bool ZylModifyIntituleAnalyseModel::saveToBdd()
{
    return save(true);
}

QString ZylModifyIntituleAnalyseModel::pageName()
{
    return tr("la page « Modifier une analyse »");
}

// A title or details that another session changed since the page read them,
// and that the page changed too, is not written over without the user's
// word; the page closing cannot ask, so it writes nothing and says so.
bool ZylModifyIntituleAnalyseModel::save(bool mayAsk)
{
    const ZylGrid edited = editedRows();
    if (edited.isEmpty()) {
        saved = cells;
        return true;
    }
    using Outcome = ZylBddRevisedSave::Outcome;
    Outcome outcome = ZylBddAnalyseManager::saveAnalysesIntitules(edited, saved, false);
    if (outcome == Outcome::OthersChanged) {
        if (!mayAsk) {
            qCWarning(lcApp) << "another session changed analysis titles since the page read them: not written over";
            ZylOtherSessionPrompt::tellNotWritten(pageName());
            saved = cells;
            return true;
        }
        switch (ZylOtherSessionPrompt::ask(nullptr, pageName(), clashNames(edited))) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = ZylBddAnalyseManager::saveAnalysesIntitules(edited, saved, true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            populate();
            return true;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return false;
        }
    }
    if (outcome != Outcome::Written)
        return false; // kept as edited: a later save tries again
    saved = cells;
    return true;
}

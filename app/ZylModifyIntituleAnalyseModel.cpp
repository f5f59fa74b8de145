#include "ZylModifyIntituleAnalyseModel.h"

#include "ZylAppLog.h"
#include "ZylBddAnalyseManager.h"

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
    if (!savedOnLeave() && !ZylModifyIntituleAnalyseModel::saveToBdd())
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
    const ZylGrid edited = editedRows();
    if (!edited.isEmpty() && !ZylBddAnalyseManager::saveAnalysesIntitules(edited))
        return false; // kept as edited: a later save tries again
    saved = cells;
    return true;
}

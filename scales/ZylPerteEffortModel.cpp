/*
 * Shows one loss and effort table at a time and lets the user edit it, overwrite a whole
 * uncertainty column from a slider, export it or pick the cost basis. No table is read until
 * setTypeIndex chooses one; from then on populate and writeChanges pass the current kind to the
 * manager. Table edits wait on the undo stack for a save, while the cost basis is written to the
 * analysis at once and follows its own conflict handling.
 */
#include "ZylPerteEffortModel.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddSql.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylPerteEffortManager.h"

#include <QUndoStack>
#include <memory>

namespace {
constexpr int defaultUncertainty = 50;
} // namespace

ZylPerteEffortModel::ZylPerteEffortModel(QObject *parent)
    : ZylScaleTableModel(tr("la page des échelles de perte et d'effort"), 12, parent)
{
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (analyse)
        costBasis = analyse->financementCheckBox();
    // An edit or an undo may change the first row, which the sliders show.
    connect(this, &QAbstractItemModel::dataChanged, this, &ZylPerteEffortModel::globalesChanged);
}

ZylPerteEffortModel::~ZylPerteEffortModel()
{
    saveUnlessLeft();
}

void ZylPerteEffortModel::setTypeIndex(int arg)
{
    // Noted before the save, because a save that reloads the rows also clears the undo stack.
    const bool edited = hasUnsavedEdits();
    const bool written = saveToBdd();
    // Choosing the table already shown therefore just saves it.
    if (arg == kind)
        return;
    if (!written && !dropUnwrittenEdits(edited)) {
        emit typeIndexChanged(); // the chooser shows the table kept
        return;
    }
    // The kind changes only after the save, since writeChanges uses it to pick the table the held
    // rows go to. The undo commands belong to the rows being left and must not be applied to the
    // next table.
    kind = arg;
    undoStack->clear();
    beginResetModel();
    cells.clear();
    endResetModel();
    populate();
    beginResetModel();
    // The column names are built once, with the first kind that has rows, and kept for later
    // kinds.
    if (!cells.isEmpty() && roleColumns.isEmpty())
        buildRoleNames();
    endResetModel();
    emit layoutChanged();
    emit typeIndexChanged();
    emit globalesChanged();
}

// The grid shown so far could not be written: what the user typed stays on
// its table unless the user lets it go.
bool ZylPerteEffortModel::dropUnwrittenEdits(bool edited)
{
    qCWarning(lcScaleModels) << "loss and effort values not written back before another table was shown";
    if (!edited)
        return true;
    return ZylPageLeave::askDropEdits(tr("Les valeurs de perte et d'effort n'ont pas pu être enregistrées.\n\n"
                                         "En changeant de tableau maintenant, leurs modifications seront perdues."),
                                      tr("Changer de tableau quand même"), nullptr);
}

// Basis and kind number the first two tables in opposite order, so one must not be passed as the
// other: basis 0 gives kind 1, and the unset basis -1 gives -1.
int ZylPerteEffortModel::kindOfCostBasis(int basis)
{
    switch (basis) {
    case 0:
        return 1; // the system values
    case 1:
        return 0; // the danger values
    case 2:
        return 2; // the gravity-class values
    default:
        return -1;
    }
}

void ZylPerteEffortModel::populate()
{
    cells = ZylPerteEffortManager::readPerteEffort(kind, ZylBddSql::currentAnalyseId(), heldRows());
}

ZylBddRevisedSave::Outcome ZylPerteEffortModel::writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                                             ZylBddRevisedSave::Conflicts *clashed)
{
    return ZylPerteEffortManager::savePerteEffort(kind, cells, rows, keepMine, clashed);
}

bool ZylPerteEffortModel::exportTo(QString filepath)
{
    const QString path = localPath(filepath);
    if (path.isEmpty() || !saveToBdd())
        return false;
    return runExporter(kind == 0 ? 10 : kind == 1 ? 11 : 12, path);
}

int ZylPerteEffortModel::firstRowValue(int column) const
{
    const QVariant value = getCellText(column, 0);
    return value.isValid() ? value.toInt() : defaultUncertainty;
}

// One undoable command per row whose value changes.
void ZylPerteEffortModel::setColumn(int column, int value)
{
    // Cells that already match are skipped, so they add no undo step: setting 50 over 50, 30, 50
    // pushes one command, for row 1.
    for (int row = 0; row < cells.size(); ++row)
        if (getCellText(column, row).toInt() != value)
            setCellText(column, row, value);
    emit globalesChanged();
}

void ZylPerteEffortModel::setPerteGlobale(int arg)
{
    setColumn(perteUncertaintyColumn, arg);
}

void ZylPerteEffortModel::setEffortGlobale(int arg)
{
    setColumn(effortUncertaintyColumn, arg);
}

bool ZylPerteEffortModel::setPerteEffortCheckbox(int perteEffortCheckbox, bool checked)
{
    // The value last read or stored by this page goes along as the expected one, which lets the
    // write detect another session's choice; it is also what Cancel puts back.
    const int read = costBasis;
    costBasis = checked ? perteEffortCheckbox : -1;
    emit perteEffortCheckboxChanged();
    // Another session's choice since this page read it is not replaced
    // without the user's word.
    using Outcome = ZylBddRevisedSave::Outcome;
    const QString column = QStringLiteral("financementCheckBox");
    const QVariantMap values = {{column, costBasis}};
    Outcome outcome = ZylBddAnalyseManager::updateCurrentAnalyse(values, {{column, read}}, false);
    if (outcome == Outcome::OthersChanged) {
        switch (ZylOtherSessionPrompt::ask(nullptr, pageName(),
                                           {tr("le choix de la base des coûts (Systèmes, Dangers ou Conséquences)")})) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = ZylBddAnalyseManager::updateCurrentAnalyse(values, QVariantMap(), true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            showStoredBasis(read);
            return false;
        case ZylOtherSessionPrompt::Choice::Cancel:
            costBasis = read;
            emit perteEffortCheckboxChanged();
            return false;
        }
    }
    // A forced write can fail as well, so its outcome passes through the same checks as the first
    // attempt.
    if (outcome == Outcome::Written)
        return true;
    // The analysis deleted: the choice stays shown, and is said unsaved.
    // Otherwise (a write refused) the page shows what is stored.
    if (!ZylOtherSessionPrompt::tellIfRefused(pageName()))
        showStoredBasis(read);
    return false;
}

void ZylPerteEffortModel::showStoredBasis(int read)
{
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    costBasis = analyse ? analyse->financementCheckBox() : read;
    emit perteEffortCheckboxChanged();
}

bool ZylPerteEffortModel::setPerteEffortCheckbox(int perteEffortCheckbox)
{
    return setPerteEffortCheckbox(perteEffortCheckbox, true);
}

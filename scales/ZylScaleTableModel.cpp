/*
 * Carries a scale grid from loading to saving and export. A model works in one of two ways: with
 * plain loader and saver functions, or with rows held along with their revisions, described by a
 * layout or handled by a subclass's populate and writeChanges. In the second way saveToBdd and the
 * closing save both go through saveChanges, which tries a careful write first and turns a conflict
 * into a question or a notice. The constructors here leave the grid empty, so the subclass has to
 * fill it, and one overriding writeChanges must call saveUnlessLeft from its own destructor.
 */
#include "ZylScaleTableModel.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylBddAnalyseGone.h"
#include "ZylBddSql.h"
#include "ZylOtherSessionPrompt.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcScaleModels, "quorvane.scales.models", QtInfoMsg)

ZylScaleTableModel::ZylScaleTableModel(Loader loader, Saver saver, int exportType, QObject *parent)
    : ZylTableModel(parent), loader(loader), saver(saver), exportType(exportType)
{
}

// The layout is kept by address, so it must outlive the model.
ZylScaleTableModel::ZylScaleTableModel(const ZylScaleTable::Layout &layout, const QString &page, int exportType,
                                       QObject *parent)
    : ZylTableModel(parent), loader(nullptr), saver(nullptr), exportType(exportType), layout(&layout), revised(true),
      page(page), held(ZylScaleTable::heldRows(layout))
{
}

ZylScaleTableModel::ZylScaleTableModel(const QString &page, int exportType, QObject *parent)
    : ZylTableModel(parent), loader(nullptr), saver(nullptr), exportType(exportType), revised(true), page(page)
{
}

// Virtual calls made from here stop at this class, so this late save serves scales whose
// writeChanges is the layout one.
ZylScaleTableModel::~ZylScaleTableModel()
{
    // Models with a save of their own (gravity) write in their own destructor.
    if (revised && !closeSaved)
        saveUnlessLeft();
    else if (saver && !savedOnLeave() && !saver(cells))
        qCWarning(lcScaleModels) << "scale not written back when its page closed";
}

void ZylScaleTableModel::saveUnlessLeft()
{
    if (revised) {
        // Set before anything is tried, so the base destructor does not save a second time, even
        // after a failure.
        closeSaved = true;
        // Another session's change is kept and said by saveChanges: only a failure is left to log.
        if (!savedOnLeave() && saveChanges(false) == Saved::Failed)
            qCWarning(lcScaleModels) << metaObject()->className() << "not written back when its page closed";
        return;
    }
    if (!savedOnLeave() && !saveToBdd())
        qCWarning(lcScaleModels) << metaObject()->className() << "not written back when its page closed";
}

ZylBddRevisedSave::Outcome ZylScaleTableModel::writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                                            ZylBddRevisedSave::Conflicts *clashed)
{
    // Without a layout there is nothing this version can write, and it reports success; such
    // models override it.
    return layout ? ZylScaleTable::saveChanged(*layout, cells, rows, keepMine, clashed)
                  : ZylBddRevisedSave::Outcome::Written;
}

QString ZylScaleTableModel::rowLabel(int row) const
{
    if (layout && layout->columns.value(1).kind == ZylScaleTable::Integer)
        return QString();
    return cells.value(row).value(1).value().toString();
}

QStringList ZylScaleTableModel::clashNames(const ZylBddRevisedSave::Conflicts &clashed) const
{
    // Conflicts name rows by id, found in column 0, while the user sees positions from 1: row
    // index 0 is named as 1.
    return ZylOtherSessionPrompt::clashedRows(
        cells.size(), [this](int row) { return cells.at(row).value(0).value().toInt(); },
        [this](int row) { return ZylOtherSessionPrompt::rowName(row + 1, rowLabel(row)); }, clashed.changed,
        clashed.deleted);
}

ZylScaleTableModel::Saved ZylScaleTableModel::saveChanges(bool mayAsk)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    ZylBddRevisedSave::Conflicts clashed;
    // The first attempt is made with keepMine off; only the KeepMine answer leads to a second one
    // with it on.
    Outcome outcome = writeChanges(held, false, &clashed);
    // Its rows went with it: nothing to ask about, the edits stay shown. A
    // page left untouched has nothing of its user's to lose, nor to say.
    if (outcome != Outcome::Written && !hasUnsavedEdits() && ZylBddAnalyseGone::isOpenGone())
        return Saved::Done;
    // Saved as the page goes (mayAsk false), a refusal its leave question
    // or an earlier save said is not said again over the next page.
    if (outcome != Outcome::Written && ZylOtherSessionPrompt::tellIfRefused(page, mayAsk))
        return Saved::Failed;
    if (outcome == Outcome::OthersChanged) {
        if (!mayAsk) {
            qCWarning(lcScaleModels) << metaObject()->className()
                                     << "rows changed by another session since they were read: not written over";
            ZylOtherSessionPrompt::tellNotWritten(page);
            return Saved::OthersKept;
        }
        switch (ZylOtherSessionPrompt::ask(nullptr, page, clashNames(clashed))) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = writeChanges(held, true, nullptr);
            if (outcome != Outcome::Written) {
                (void)ZylOtherSessionPrompt::tellIfRefused(page);
                break;
            }
            // The page shows what is stored: what it wrote and what it kept of the other session's.
            reload();
            return Saved::Done;
        case ZylOtherSessionPrompt::Choice::Reload:
            // Taking the stored rows counts as done, so an export that asked for the save goes on
            // with them, whereas Cancelled makes saveToBdd return false and stops it.
            reload();
            return Saved::Done;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return Saved::Cancelled;
        }
    }
    return outcome == Outcome::Written ? Saved::Done : Saved::Failed;
}

// What is stored, in place of the page's edits, which cannot be undone any more.
void ZylScaleTableModel::reload()
{
    beginResetModel();
    // Refills the held revisions too, so the next save compares with what is now stored.
    populate();
    endResetModel();
    undoStack->clear();
}

// A file URL for /tmp/a.csv gives /tmp/a.csv, the plain path comes back as it is, and a web URL
// gives an empty string, on which exportTo returns false before saving.
QString ZylScaleTableModel::localPath(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    if (parsed.scheme().isEmpty() && !url.isEmpty())
        return url;
    return QString();
}

void ZylScaleTableModel::populate()
{
    if (!layout) {
        cells = loader ? loader() : ZylGrid();
        return;
    }
    bool ok = false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    cells = ZylScaleTable::read(*layout, idAnalyse, held, &ok);
    if (!ok && idAnalyse >= 0)
        qCWarning(lcScaleModels) << metaObject()->className() << "not read whole: its save writes nothing";
}

// Runs the virtual populate, so call it from a constructor only once the class that overrides
// populate is constructed.
void ZylScaleTableModel::load(bool rolesEvenWhenEmpty)
{
    beginResetModel();
    populate();
    if (!cells.isEmpty() || rolesEvenWhenEmpty)
        buildRoleNames();
    endResetModel();
}

bool ZylScaleTableModel::saveToBdd()
{
    if (revised)
        return saveChanges(true) == Saved::Done;
    return saver ? saver(cells) : true;
}

bool ZylScaleTableModel::exportTo(QString filepath)
{
    const QString path = localPath(filepath);
    if (path.isEmpty())
        return false;
    if (!saveToBdd())
        return false;
    return runExporter(exportType, path);
}

bool ZylScaleTableModel::runExporter(int type, const QString &path)
{
    ZylGrid none;
    ZylExport *made = ZylExportFactory::create(type, &none);
    // A missing exporter is just logged; runExport still receives the null pointer and its result
    // is returned.
    if (!made)
        qCInfo(lcScaleModels) << "no exporter for table type" << type;
    return runExport(made, path);
}

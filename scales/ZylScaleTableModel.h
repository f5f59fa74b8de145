#pragma once

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylScaleTable.h"
#include "ZylTableModel.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScaleModels)

// Shared life of the scale table models: the grid is loaded once from the
// scale's manager, edits stay on the model's undo stack, and the grid is
// written back by the manager when the model goes (when it has a save).
// A scale given by its layout holds its rows as read, with their revisions:
// its save writes only the cells its user changed, asks before writing over
// another session's change of the same rows, and its save as the page goes
// writes nothing over such a change and says so.
class ZylScaleTableModel : public ZylTableModel
{
    Q_OBJECT

public:
    using Loader = ZylGrid (*)();
    using Saver = bool (*)(const ZylGrid &);

    ~ZylScaleTableModel() override;

    // Local path of a file URL from the QML file dialog (or of a plain path);
    // empty for any other URL, which names no file we may write.
    static QString localPath(const QString &url);

public slots:
    // Saves first (the exporters read the database), then exports. False when
    // the URL names no local file, the save failed or no exporter exists yet;
    // otherwise exportFinished tells whether the file was written.
    bool exportTo(QString filepath) override;
    bool saveToBdd() override;

protected:
    ZylScaleTableModel(Loader loader, Saver saver, int exportType, QObject *parent);
    // `page` names the page in what the user is told ("l'échelle de gravité").
    ZylScaleTableModel(const ZylScaleTable::Layout &layout, const QString &page, int exportType, QObject *parent);
    // Rows held with their revisions as a layout's are, read by the model's
    // own populate (which fills heldRows) and written by its writeChanges.
    ZylScaleTableModel(const QString &page, int exportType, QObject *parent);
    ZylBddRevisedRows &heldRows() { return held; }

    enum class Saved {
        Done,      // written, or nothing to write
        Cancelled, // the user chose to write nothing now
        Failed,
        OthersKept // another session changed the same rows: nothing written, said
    };
    // The save of a scale given by its layout; over another session's change
    // of the same rows it asks when mayAsk, and otherwise writes nothing and
    // says so through the store's status.
    Saved saveChanges(bool mayAsk);
    // Writes the rows changed since held was read; the gravity scale writes
    // its counts too. The rows another session changed or deleted go into
    // *clashed, when given.
    virtual ZylBddRevisedSave::Outcome writeChanges(ZylBddRevisedRows &held, bool keepMine,
                                                    ZylBddRevisedSave::Conflicts *clashed);
    // What the question shows of a row beside its number: the text of its
    // first column after the id, unless the scale holds numbers there.
    virtual QString rowLabel(int row) const;
    // Saves for a model that goes: its page was left without its save (the
    // program destroyed it), or the user chose to leave after a failed save.
    // Nobody can be asked there, so a failure is logged.
    void saveUnlessLeft();
    // The page as its user is told of it.
    const QString &pageName() const { return page; }

    void populate() override;
    // Loads the grid; role names once the grid has rows (or always when asked).
    void load(bool rolesEvenWhenEmpty = false);
    // Replaces the model's exporter by one of the type and runs it on path.
    bool runExporter(int type, const QString &path);

private:
    void reload();
    // The rows of a scale that clashed, as the question names them.
    QStringList clashNames(const ZylBddRevisedSave::Conflicts &clashed) const;

    Loader loader;
    Saver saver;
    int exportType;
    const ZylScaleTable::Layout *layout = nullptr;
    bool revised = false;
    QString page;
    ZylBddRevisedRows held{QString(), QStringList()};
    bool closeSaved = false;
};

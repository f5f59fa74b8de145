#pragma once

#include "ZylTableModel.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScaleModels)

// Shared life of the scale table models: the grid is loaded once from the
// scale's manager, edits stay on the model's undo stack, and the grid is
// written back by the manager when the model goes (when it has a save).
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
    // Saves for a model that goes: its page was left without its save (the
    // program destroyed it), or the user chose to leave after a failed save.
    // Nobody can be asked there, so a failure is logged.
    void saveUnlessLeft();

    void populate() override;
    // Loads the grid; role names once the grid has rows (or always when asked).
    void load(bool rolesEvenWhenEmpty = false);
    // Replaces the model's exporter by one of the type and runs it on path.
    bool runExporter(int type, const QString &path);

private:
    Loader loader;
    Saver saver;
    int exportType;
};

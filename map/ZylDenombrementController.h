#pragma once

#include "ZylCell.h"

#include <QObject>
#include <QVariantList>

class ZylBaseTableWidget;
class ZylDenombrementExport;

// Counts the hazardous situations of the live map (unsaved edits included)
// per block of its header bands, for the counting pages, and exports the
// four tables. Every call recounts the grid as it is at that moment.
class ZylDenombrementController : public QObject
{
    Q_OBJECT
public:
    explicit ZylDenombrementController(QObject *parent = nullptr);
    ~ZylDenombrementController() override;

    // Entries [label, SD1, SD2, SD10] per generic danger and per function,
    // phase or system; [label of the block, text, SD1, SD2, SD10] per
    // specific danger and per sub-system.
    Q_INVOKABLE QVariantList dangersGeneriques() const;
    Q_INVOKABLE QVariantList fctPhSys() const;
    Q_INVOKABLE QVariantList dangersSpecifiques() const;
    Q_INVOKABLE QVariantList fctNiv2() const;

    // Export to the local file of a URL. False when nothing will be written;
    // true when exportFinished follows with what was written.
    Q_INVOKABLE bool exportDanger1To(const QString &url);
    Q_INVOKABLE bool exportSysteme1To(const QString &url);
    Q_INVOKABLE bool exportDanger2To(const QString &url);
    Q_INVOKABLE bool exportSysteme2To(const QString &url);

    // One grid row per entry, one cell per string, no id column.
    static ZylGrid toGrid(const QVariantList &entries);
    // The map grid read: by default the map page's, through the window.
    void setGrid(const ZylBaseTableWidget *grid) { m_grid = grid; }

signals:
    void exportFinished(bool written, QString path);

private:
    const ZylBaseTableWidget *grid() const;
    bool exportTo(int type, const QVariantList &entries, const QString &url);

    const ZylBaseTableWidget *m_grid = nullptr;
    // The last export, kept until the next one or until its page goes.
    ZylDenombrementExport *m_job = nullptr;
};

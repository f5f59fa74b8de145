#pragma once

#include "ZylCell.h"

#include <QObject>

class ZylExport;

// One export of a count table: the grid and the exporter that writes it,
// kept together until the file is written.
class ZylDenombrementExport : public QObject
{
    Q_OBJECT
public:
    ZylDenombrementExport(int type, const ZylGrid &grid, QObject *parent = nullptr);

    // Starts writing the file at the local path; false when nothing will be
    // written, else finished follows (before this returns for a spreadsheet).
    bool exportTo(const QString &path);
    bool isPending() const;
    // Deletes a job that is done; one still rendering deletes itself once done
    // and its end reaches no one: its owner waits for the job that replaced it.
    static void discard(ZylDenombrementExport *job);

signals:
    void finished(bool written, QString path);

private:
    ZylGrid m_grid;
    ZylExport *m_exporter = nullptr;
};

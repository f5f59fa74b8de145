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

    // Writes the file at the local path; false when no exporter could, or
    // when the exporter said it failed.
    bool exportTo(const QString &path);
    // True when the file is written after the call returns (an HTML rendering).
    static bool writesLater(const QString &path);

private:
    ZylGrid m_grid;
    ZylExport *m_exporter = nullptr;
};

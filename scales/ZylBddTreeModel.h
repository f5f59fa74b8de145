#pragma once

#include "ZylBaseTreeModel.h"
#include "ZylPageHost.h"

// Model of a reference-base tree: drags carry the standard item payload with
// the base's own (empty) format, and drops take the base's own items, or map
// cells (dangers, systems) or a scenario cell (feared events, action titles).
class ZylBddTreeModel : public ZylBaseTreeModel
{
    Q_OBJECT
public:
    ZylBddTreeModel(ZylPageHost::TreeBase base, QObject *parent = nullptr);

    ZylPageHost::TreeBase base() const { return m_base; }

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // True while the file this model was read from could not be read, so
    // that no page replaces it.
    bool fileProtected() const { return m_fileProtected; }
    void setFileProtected(bool isProtected) { m_fileProtected = isProtected; }

private:
    bool dropOwnItems(const QMimeData &data, Qt::DropAction action, int row, int column, const QModelIndex &parent);
    QStandardItem *targetItem(int row, int column, const QModelIndex &parent) const;
    bool dropBand(const QByteArray &payload, int row, int column, const QModelIndex &parent);
    bool dropScenarioCell(const QByteArray &payload, int row, const QModelIndex &parent);

    ZylPageHost::TreeBase m_base;
    bool m_fileProtected = false;
};

#pragma once

#include "ZylExtendedItem.h"

// Cell of the sheet management grids. Role 1014 is the band flag that marks
// an entry's rate, never a fill colour here. A clone carries no band flag.
class ZylFicheItem : public ZylExtendedItem
{
public:
    static constexpr int BandRole = 1014;

    explicit ZylFicheItem(const QString &text = QString(), int type = 0);
    ~ZylFicheItem() override;

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    bool isBand() const { return m_band; }

private:
    bool m_band = false;
};

/*
 * Keeps the band flag in a member of its own and leaves the other roles to the base item.
 */
#include "ZylFicheItem.h"

ZylFicheItem::ZylFicheItem(const QString &text, int type)
    : ZylExtendedItem(text, type)
{
}

ZylFicheItem::~ZylFicheItem() = default;

QVariant ZylFicheItem::data(int role) const
{
    if (role == BandRole)
        return m_band;
    return ZylExtendedItem::data(role);
}

void ZylFicheItem::setData(int role, const QVariant &value)
{
    // The base never sees this role.
    if (role == BandRole) {
        m_band = value.toBool();
        return;
    }
    ZylExtendedItem::setData(role, value);
}

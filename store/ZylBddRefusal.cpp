#include "ZylBddRefusal.h"

namespace {
struct Refusal
{
    QString reason;
    bool told = false;
};

Refusal &held()
{
    static Refusal refusal;
    return refusal;
}
} // namespace

void ZylBddRefusal::refuse(const QString &reason)
{
    Refusal &refusal = held();
    // A page closing saves again what its user was told would not be saved.
    if (refusal.reason == reason)
        return;
    refusal.reason = reason;
    refusal.told = false;
}

void ZylBddRefusal::clear()
{
    held() = Refusal();
}

QString ZylBddRefusal::reason()
{
    return held().reason;
}

void ZylBddRefusal::markTold()
{
    held().told = true;
}

bool ZylBddRefusal::isTold()
{
    return held().told;
}

#include "ZylPageHost.h"

namespace {
ZylPageHost *currentHost = nullptr;
}

ZylPageHost::~ZylPageHost()
{
    if (currentHost == this)
        currentHost = nullptr;
}

ZylPageHost *ZylPageHost::instance()
{
    return currentHost;
}

void ZylPageHost::setInstance(ZylPageHost *host)
{
    currentHost = host;
}

QWidget *ZylPageHost::scenarioSheet()
{
    return nullptr;
}

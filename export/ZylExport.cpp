#include "ZylExport.h"

ZylExport::ZylExport(QObject *parent) : QObject(parent) {}

ZylExport::~ZylExport() = default;

bool ZylExport::exportTo(QString path)
{
    Q_UNUSED(path)
    return false;
}

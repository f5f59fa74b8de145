#include "ZylAnalyseAllocation.h"

ZylAnalyseAllocation::ZylAnalyseAllocation(QObject *parent)
    : QObject(parent)
{
}

#include "ZylPerteEffortModel.h"

ZylPerteEffortModel::ZylPerteEffortModel(QObject *parent)
    : ZylTableModel(parent)
{
}

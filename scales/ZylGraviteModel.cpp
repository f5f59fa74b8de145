#include "ZylGraviteModel.h"

ZylGraviteModel::ZylGraviteModel(QObject *parent)
    : ZylTableModel(parent)
{
}

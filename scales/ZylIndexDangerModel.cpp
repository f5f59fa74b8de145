#include "ZylIndexDangerModel.h"

ZylIndexDangerModel::ZylIndexDangerModel(QObject *parent)
    : ZylTableModel(parent)
{
}

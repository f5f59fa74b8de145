#include "ZylIndexSystemeModel.h"

ZylIndexSystemeModel::ZylIndexSystemeModel(QObject *parent)
    : ZylTableModel(parent)
{
}

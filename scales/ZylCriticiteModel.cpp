#include "ZylCriticiteModel.h"

ZylCriticiteModel::ZylCriticiteModel(QObject *parent)
    : ZylTableModel(parent)
{
}

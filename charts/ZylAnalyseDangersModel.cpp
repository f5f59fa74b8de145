#include "ZylAnalyseDangersModel.h"

ZylAnalyseDangersModel::ZylAnalyseDangersModel(QObject *parent)
    : QObject(parent)
{
}

#include "ZylAnalyseDangersModel.h"

ZylAnalyseDangersModel::ZylAnalyseDangersModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

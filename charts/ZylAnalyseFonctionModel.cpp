#include "ZylAnalyseFonctionModel.h"

ZylAnalyseFonctionModel::ZylAnalyseFonctionModel(QObject *parent)
    : QObject(parent)
{
}

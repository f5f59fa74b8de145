#include "ZylAnalyseFinancementModel.h"

ZylAnalyseFinancementModel::ZylAnalyseFinancementModel(QObject *parent)
    : QObject(parent)
{
}

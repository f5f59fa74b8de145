#include "AnalyseGlobaleModel.h"

AnalyseGlobaleModel::AnalyseGlobaleModel(QObject *parent)
    : QObject(parent)
{
}

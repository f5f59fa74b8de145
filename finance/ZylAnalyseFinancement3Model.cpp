#include "ZylAnalyseFinancement3Model.h"

ZylAnalyseFinancement3Model::ZylAnalyseFinancement3Model(QObject *parent)
    : QObject(parent)
{
}

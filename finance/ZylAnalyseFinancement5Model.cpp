#include "ZylAnalyseFinancement5Model.h"

ZylAnalyseFinancement5Model::ZylAnalyseFinancement5Model(QObject *parent)
    : QObject(parent)
{
}

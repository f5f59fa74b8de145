#include "ZylAnalyseFinancement4Model.h"

ZylAnalyseFinancement4Model::ZylAnalyseFinancement4Model(QObject *parent)
    : QObject(parent)
{
}

#include "ZylAnalyseFinancement2Model.h"

ZylAnalyseFinancement2Model::ZylAnalyseFinancement2Model(QObject *parent)
    : QObject(parent)
{
}

#include "ZylCibleImpactModel.h"

ZylCibleImpactModel::ZylCibleImpactModel(QObject *parent)
    : ZylTableModel(parent)
{
}

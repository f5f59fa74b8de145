#include "ZylEchelleEffortModel.h"

ZylEchelleEffortModel::ZylEchelleEffortModel(QObject *parent)
    : ZylTableModel(parent)
{
}

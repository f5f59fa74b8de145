#include "ZylEchellePerteModel.h"

ZylEchellePerteModel::ZylEchellePerteModel(QObject *parent)
    : ZylTableModel(parent)
{
}

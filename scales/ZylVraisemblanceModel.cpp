#include "ZylVraisemblanceModel.h"

ZylVraisemblanceModel::ZylVraisemblanceModel(QObject *parent)
    : ZylTableModel(parent)
{
}

#include "ZylEchelleImportanceModel.h"

ZylEchelleImportanceModel::ZylEchelleImportanceModel(QObject *parent)
    : ZylTableModel(parent)
{
}

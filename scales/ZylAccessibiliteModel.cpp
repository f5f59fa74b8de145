#include "ZylAccessibiliteModel.h"

ZylAccessibiliteModel::ZylAccessibiliteModel(QObject *parent)
    : ZylTableModel(parent)
{
}

#include "ZylAnalyseFonctionModel.h"

ZylAnalyseFonctionModel::ZylAnalyseFonctionModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

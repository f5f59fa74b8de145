#include "ZylAnalyseCibleImpactModel.h"

ZylAnalyseCibleImpactModel::ZylAnalyseCibleImpactModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

// Nothing to compute yet.
void ZylAnalyseCibleImpactModel::compute()
{
}

bool ZylAnalyseCibleImpactModel::checkIfcomputeIsEnable()
{
    return false;
}

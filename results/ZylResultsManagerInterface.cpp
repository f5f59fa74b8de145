/*
 * Hands the parent to QObject, which then owns the model.
 */
#include "ZylResultsManagerInterface.h"

ZylResultsManagerInterface::ZylResultsManagerInterface(QObject *parent)
    : QObject(parent)
{
}

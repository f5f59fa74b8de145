#include "ZylResultsExporter.h"

ZylResultsExporter::ZylResultsExporter(QObject *parent)
    : QObject(parent)
{
}

/*
 * Hands the parent to QStyledItemDelegate, so a given parent deletes the delegate.
 */
#include "ZylBaseDelegate.h"

ZylBaseDelegate::ZylBaseDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

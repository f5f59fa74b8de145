/*
 * Pushes and pops Qt's override cursor stack, so nested instances balance.
 */
#include "ZylBusyCursor.h"

#include <QGuiApplication>

ZylBusyCursor::ZylBusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ZylBusyCursor::~ZylBusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

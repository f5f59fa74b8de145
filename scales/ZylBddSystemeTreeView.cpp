/*
 * Ties the shared tree view to the system base through its key.
 */
#include "ZylBddSystemeTreeView.h"

ZylBddSystemeTreeView::ZylBddSystemeTreeView(QWidget *parent)
    : ZylBddTreeView(ZylPageHost::SystemeBase, parent)
{
}

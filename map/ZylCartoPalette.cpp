#include "ZylCartoPalette.h"

namespace ZylCartoPalette {

QColor typeColor(int type)
{
    switch (type) {
    case 1: return QColor(QStringLiteral("#FF00FF"));
    case 2: return QColor(QStringLiteral("#CCFFFF"));
    case 10: return QColor(QStringLiteral("#FF99CC"));
    default: return QColor(Qt::white);
    }
}

QColor counterColor(int column)
{
    static const int types[] = {1, 2, 10};
    return column >= 0 && column < 3 ? typeColor(types[column]) : QColor();
}

QColor exportCounterColor(int column)
{
    static const char *const colors[] = {"#00FF00", "#FFFF00", "#FF0000"};
    return column >= 0 && column < 3 ? QColor(QLatin1String(colors[column])) : QColor();
}

QColor selectionTint()
{
    return QColor(196, 212, 246, 100);
}

QColor selectedBandColor()
{
    return QColor(QStringLiteral("#E8EEFB"));
}

QColor countMarkerColor()
{
    return QColor(78, 199, 112, 100);
}

QRect textRect(const QRect &cell)
{
    return QRect(cell.x() + 3, cell.y(), cell.width() - 3, cell.height() - 3);
}

int drawFlags(int alignment)
{
    // Long header texts wrap rather than run out of their cell.
    return alignment | Qt::TextWordWrap;
}

} // namespace ZylCartoPalette

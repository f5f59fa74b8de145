/*
 * Forwards chart colours, random integers and grid criticity to other classes, and adds two
 * helpers of its own: a random five-character id and a lookup of a name in a grid.
 */
#include "ZylUtils.h"

#include "ZylChartColors.h"
#include "ZylCriticite.h"

#include <QRandomGenerator>

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const int alphabetSize = 62;

QString cellText(const ZylGridRow &row, int column)
{
    // A row too short for the column reads as empty text, so an empty name counts as taken when
    // such a row exists.
    return column >= 0 && column < row.size() ? row.at(column).value().toString() : QString();
}

} // namespace

namespace ZylUtils {

QStringList getColorList()
{
    return ZylChartColors::list();
}

int randomInt(int a, int b)
{
    return ZylChartColors::randomInt(a, b);
}

QString generateRandomId()
{
    QString id;
    for (int i = 0; i < 5; ++i)
        id.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(alphabetSize)]));
    return id;
}

int gridValueAt(const ZylGrid &grid, int g, int v)
{
    return zylCriticiteFromAcceptabilite(grid, g, v);
}

bool isNameAvailable(const ZylGrid &grid, const QString &name)
{
    for (const ZylGridRow &row : grid) {
        if (cellText(row, 2) == name)
            return false;
    }
    return true;
}

} // namespace ZylUtils

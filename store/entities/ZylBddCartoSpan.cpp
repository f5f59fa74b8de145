/*
 * Keeps two corners, top left and bottom right, as four plain integers tied to an analyse by a
 * foreign key. The corners are set one number at a time and are not compared or reordered.
 */
#include "ZylBddCartoSpan.h"

#include "ZylBddSchema.h"


ZylBddCartoSpan::ZylBddCartoSpan(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

int ZylBddCartoSpan::topLeftX() const
{
    return m_topLeftX;
}

void ZylBddCartoSpan::setTopLeftX(int topLeftX)
{
    m_topLeftX = topLeftX;
}

int ZylBddCartoSpan::topLeftY() const
{
    return m_topLeftY;
}

void ZylBddCartoSpan::setTopLeftY(int topLeftY)
{
    m_topLeftY = topLeftY;
}

int ZylBddCartoSpan::bottomRightX() const
{
    return m_bottomRightX;
}

// Keeps the value as given: with topLeftX at 4, passing 1 leaves the pair at 4 and 1, not swapped.
void ZylBddCartoSpan::setBottomRightX(int bottomRightX)
{
    m_bottomRightX = bottomRightX;
}

int ZylBddCartoSpan::bottomRightY() const
{
    return m_bottomRightY;
}

void ZylBddCartoSpan::setBottomRightY(int bottomRightY)
{
    m_bottomRightY = bottomRightY;
}

ZylBddAnalyse *ZylBddCartoSpan::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddCartoSpan::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

/*
 * Holds width, height and position as independent numbers and reaches the related analyse through
 * the model base, which stores that link.
 */
#include "ZylBddCartoVheader.h"

#include "ZylBddSchema.h"


ZylBddCartoVheader::ZylBddCartoVheader(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

int ZylBddCartoVheader::width() const
{
    return m_width;
}

void ZylBddCartoVheader::setWidth(int width)
{
    m_width = width;
}

int ZylBddCartoVheader::height() const
{
    return m_height;
}

void ZylBddCartoVheader::setHeight(int height)
{
    m_height = height;
}

int ZylBddCartoVheader::position() const
{
    return m_position;
}

void ZylBddCartoVheader::setPosition(int position)
{
    m_position = position;
}

// The cast yields null if the related object is absent or of another class, so callers should test
// the result before using it.
ZylBddAnalyse *ZylBddCartoVheader::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddCartoVheader::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

/*
 * Keeps a width, a height and a position for an analyse as plain values behind accessors, while
 * the link to that analyse goes through the foreign key of the model base.
 */
#include "ZylBddCartoHheader.h"

#include "ZylBddSchema.h"


ZylBddCartoHheader::ZylBddCartoHheader(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

int ZylBddCartoHheader::width() const
{
    return m_width;
}

void ZylBddCartoHheader::setWidth(int width)
{
    m_width = width;
}

int ZylBddCartoHheader::height() const
{
    return m_height;
}

void ZylBddCartoHheader::setHeight(int height)
{
    m_height = height;
}

int ZylBddCartoHheader::position() const
{
    return m_position;
}

void ZylBddCartoHheader::setPosition(int position)
{
    m_position = position;
}

// May query the database on first use, and gives null when there is no analyse to return.
ZylBddAnalyse *ZylBddCartoHheader::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddCartoHheader::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

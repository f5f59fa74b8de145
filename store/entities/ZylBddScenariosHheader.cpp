/*
 * Stores width, height and position of a header entry for one ZylBddAnalyse as a database row; the
 * sizes are members and the analysis is a named relation in the base class.
 */
#include "ZylBddScenariosHheader.h"

#include "ZylBddSchema.h"


ZylBddScenariosHheader::ZylBddScenariosHheader(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The row owns this empty analysis as a QObject child.
    setForeignKey("analyse", new ZylBddAnalyse(this));
}

// Carries the column values only: no key, no parent, no related records.
ZylBddScenariosHheader::ZylBddScenariosHheader(const ZylBddScenariosHheader &other)
    : QDjangoModel(nullptr)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_position(other.m_position)
{
}

int ZylBddScenariosHheader::width() const
{
    return m_width;
}

// Sizes are not checked, so a negative width is kept and returned.
void ZylBddScenariosHheader::setWidth(int width)
{
    m_width = width;
}

int ZylBddScenariosHheader::height() const
{
    return m_height;
}

void ZylBddScenariosHheader::setHeight(int height)
{
    m_height = height;
}

int ZylBddScenariosHheader::position() const
{
    return m_position;
}

// Does not shift other entries; swapping positions 1 and 2 takes a call on each row.
void ZylBddScenariosHheader::setPosition(int position)
{
    m_position = position;
}

ZylBddAnalyse *ZylBddScenariosHheader::analyse() const
{
    // Null on a copy until setAnalyse has been called.
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

void ZylBddScenariosHheader::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

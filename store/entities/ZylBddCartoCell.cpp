/*
 * Keeps the column values of one cell and its link to a ZylBddAnalyse. The plain values are fields
 * with direct accessors, while the link is held by QDjangoModel under the name "analyse". The
 * default constructor registers the models, then gives the link a placeholder that QDjango can
 * fill; a copied cell has no link until setAnalyse() is called.
 */
#include "ZylBddCartoCell.h"

#include "ZylBddCartoManager.h"
#include "ZylBddSchema.h"

// The font and text colour defaults are asked of ZylBddCartoManager for each new cell; a row
// loaded later replaces them.
ZylBddCartoCell::ZylBddCartoCell(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // The placeholder is a child of the cell and is deleted with it. It gives foreignKey() an
    // object to load the related row into when the analysis is first asked for.
    setForeignKey("analyse", new ZylBddAnalyse(this));
    m_font = ZylBddCartoManager::defaultFontText();
    m_textColor = ZylBddCartoManager::defaultTextColor();
}

// Carries the column values only: no key, no parent, no related records.
ZylBddCartoCell::ZylBddCartoCell(const ZylBddCartoCell &other)
    : QDjangoModel(nullptr)
    , m_row(other.m_row)
    , m_column(other.m_column)
    , m_text(other.m_text)
    , m_font(other.m_font)
    , m_textColor(other.m_textColor)
    , m_align(other.m_align)
    , m_borderLeft(other.m_borderLeft)
    , m_borderRight(other.m_borderRight)
    , m_borderTop(other.m_borderTop)
    , m_borderBottom(other.m_borderBottom)
    , m_borderAll(other.m_borderAll)
    , m_borderWidth(other.m_borderWidth)
    , m_sousSysteme(other.m_sousSysteme)
    , m_itemRisque(other.m_itemRisque)
    , m_situationRisque(other.m_situationRisque)
    , m_remarque(other.m_remarque)
    , m_fillColor(other.m_fillColor)
{
}

// Can run a query, since QDjango loads the related record on demand. Null when no link is set, as
// in a fresh copy, or when the object is of another class.
ZylBddAnalyse *ZylBddCartoCell::analyse() const
{
    return qobject_cast<ZylBddAnalyse *>(foreignKey("analyse"));
}

// QDjango does not take ownership: the analysis must outlive its use through this cell.
void ZylBddCartoCell::setAnalyse(ZylBddAnalyse *analyse)
{
    setForeignKey("analyse", analyse);
}

int ZylBddCartoCell::row() const
{
    return m_row;
}

// Row and column are kept as given, with no check for another cell at the same place.
void ZylBddCartoCell::setRow(int row)
{
    m_row = row;
}

int ZylBddCartoCell::column() const
{
    return m_column;
}

void ZylBddCartoCell::setColumn(int column)
{
    m_column = column;
}

QString ZylBddCartoCell::text() const
{
    return m_text;
}

void ZylBddCartoCell::setText(const QString &text)
{
    m_text = text;
}

QString ZylBddCartoCell::font() const
{
    return m_font;
}

void ZylBddCartoCell::setFont(const QString &font)
{
    m_font = font;
}

QString ZylBddCartoCell::textColor() const
{
    return m_textColor;
}

void ZylBddCartoCell::setTextColor(const QString &textColor)
{
    m_textColor = textColor;
}

int ZylBddCartoCell::align() const
{
    return m_align;
}

void ZylBddCartoCell::setAlign(int align)
{
    m_align = align;
}

bool ZylBddCartoCell::borderLeft() const
{
    return m_borderLeft;
}

void ZylBddCartoCell::setBorderLeft(bool borderLeft)
{
    m_borderLeft = borderLeft;
}

bool ZylBddCartoCell::borderRight() const
{
    return m_borderRight;
}

void ZylBddCartoCell::setBorderRight(bool borderRight)
{
    m_borderRight = borderRight;
}

bool ZylBddCartoCell::borderTop() const
{
    return m_borderTop;
}

void ZylBddCartoCell::setBorderTop(bool borderTop)
{
    m_borderTop = borderTop;
}

bool ZylBddCartoCell::borderBottom() const
{
    return m_borderBottom;
}

void ZylBddCartoCell::setBorderBottom(bool borderBottom)
{
    m_borderBottom = borderBottom;
}

bool ZylBddCartoCell::borderAll() const
{
    return m_borderAll;
}

// A flag of its own: setting it leaves the four side flags as they are, and setting all four sides
// does not raise it.
void ZylBddCartoCell::setBorderAll(bool borderAll)
{
    m_borderAll = borderAll;
}

double ZylBddCartoCell::borderWidth() const
{
    return m_borderWidth;
}

void ZylBddCartoCell::setBorderWidth(double borderWidth)
{
    m_borderWidth = borderWidth;
}

QString ZylBddCartoCell::sousSysteme() const
{
    return m_sousSysteme;
}

// This text and the three that follow are columns apart from text(): changing one does not rewrite
// what the cell shows as its text.
void ZylBddCartoCell::setSousSysteme(const QString &sousSysteme)
{
    m_sousSysteme = sousSysteme;
}

QString ZylBddCartoCell::itemRisque() const
{
    return m_itemRisque;
}

void ZylBddCartoCell::setItemRisque(const QString &itemRisque)
{
    m_itemRisque = itemRisque;
}

QString ZylBddCartoCell::situationRisque() const
{
    return m_situationRisque;
}

void ZylBddCartoCell::setSituationRisque(const QString &situationRisque)
{
    m_situationRisque = situationRisque;
}

QString ZylBddCartoCell::remarque() const
{
    return m_remarque;
}

void ZylBddCartoCell::setRemarque(const QString &remarque)
{
    m_remarque = remarque;
}

QString ZylBddCartoCell::fillColor() const
{
    return m_fillColor;
}

// Unlike the font and the text colour, the fill gets no default from ZylBddCartoManager in the
// constructor.
void ZylBddCartoCell::setFillColor(const QString &fillColor)
{
    m_fillColor = fillColor;
}

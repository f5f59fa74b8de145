/*
 * Reads the text table and creates the graphics items of the diagrams. rowCount() bounds the row
 * indexes that may be used on the table. Class texts pass through criticityClass() into
 * ClassCounts, whose percentages addPie() hands to the pie. The add functions put each new item
 * into the given scene, which then owns it, and return it for further settings.
 */
#include "ZylDiagramItems.h"

#include "ZylDiagramConstants.h"
#include "ZylPieChart.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMap>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <climits>

namespace ZylDiagramItems {

int rowCount(const ZylTextTable &table)
{
    // The page gives 24 elements; the rows are counted on elements 1 and 19 too.
    if (table.size() < 20)
        return 0;
    size_t rows = table[1].size();
    for (size_t element : {size_t(SituationElement), size_t(EventElement), size_t(ConsequenceElement),
                           size_t(ClassElement), size_t(19)})
        rows = std::min(rows, table[element].size());
    // Capped before the cast, as a size_t can exceed what an int holds.
    return int(std::min(rows, size_t(INT_MAX)));
}

std::string codeOf(const std::string &consequence)
{
    // The cut counts bytes, not letters: an accented letter that takes two bytes in UTF-8 fills
    // the code alone. An empty text gives an empty code.
    return consequence.substr(0, 2);
}

// " +2 abc" gives 2 and "03" gives 3, while "12", "-1" and "C1" give 0.
int criticityClass(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return 0;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so the next multiplication by ten cannot overflow a long long.
        if (value > INT_MAX)
            return 0;
    }
    if (negative)
        return 0;
    return value >= 1 && value <= 3 ? int(value) : 0;
}

// Rows of classes 1, 1 and 3 leave 2, 0 and 3, which entries() turns into 40, 0 and 60 percent. A
// text without a valid class changes nothing.
void ClassCounts::add(const std::string &classText)
{
    switch (criticityClass(classText)) {
    case 1: m_c1 += 1; break;
    case 2: m_c2 += 2; break;
    case 3: m_c3 += 3; break;
    default: break;
    }
}

QList<QPair<QString, float>> ClassCounts::entries() const
{
    const int total = m_c1 + m_c2 + m_c3;
    if (total == 0)
        return {};
    const auto share = [total](int count) { return float(count) / float(total) * 100.0f; };
    return {qMakePair(QStringLiteral("C1"), share(m_c1)), qMakePair(QStringLiteral("C2"), share(m_c2)),
            qMakePair(QStringLiteral("C3"), share(m_c3))};
}

QPen linkPen()
{
    return QPen(QBrush(QColor(QStringLiteral("#555555")), Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

QGraphicsLineItem *addLink(QGraphicsScene *scene, const QPointF &from, const QPointF &to)
{
    // Built at the first call and shared by later links.
    static const QPen pen = linkPen();
    return scene->addLine(QLineF(from, to), pen);
}

QFont boldFont(const char *family, int pointSize)
{
    return QFont(QString::fromLatin1(family), pointSize, 75, false);
}

QGraphicsTextItem *addText(QGraphicsScene *scene, const QString &text, const QFont &font, const QColor &colour,
                           double maxWidth)
{
    QGraphicsTextItem *item = scene->addText(text, font);
    item->setDefaultTextColor(colour);
    // Measured unwrapped first: setting the width on a narrower text would stretch its bounding
    // rectangle to maxWidth.
    if (maxWidth > 0 && item->boundingRect().width() > maxWidth)
        item->setTextWidth(maxWidth);
    return item;
}

QGraphicsPolygonItem *addHexagon(QGraphicsScene *scene, double x, double y, double radius)
{
    // Only the height follows radius; the 150 and 300 are fixed, so the hexagon is regular only
    // for a radius of about 259.8.
    const QPolygonF hexagon({QPointF(x - 150, y + radius), QPointF(x - 300, y), QPointF(x - 150, y - radius),
                             QPointF(x + 150, y - radius), QPointF(x + 300, y), QPointF(x + 150, y + radius)});
    return scene->addPolygon(hexagon, Qt::NoPen, QBrush(QColor(QStringLiteral("#DF60FB")), Qt::SolidPattern));
}

ZylPieChart *addPie(QGraphicsScene *scene, const ClassCounts &counts, const QString &toolTip, double x, double y)
{
    static const QMap<QString, QColor> colours{{QStringLiteral("C1"), QColor(QStringLiteral("#00FF00"))},
                                               {QStringLiteral("C2"), QColor(QStringLiteral("#FFFF00"))},
                                               {QStringLiteral("C3"), QColor(QStringLiteral("#FF0000"))}};
    // The cast drops the fraction of 259.8, leaving 259.
    auto *pie = new ZylPieChart(int(zylDiagramRadius), counts.entries(), colours);
    pie->setToolTip(toolTip);
    pie->setPos(x, y);
    scene->addItem(pie);
    return pie;
}

} // namespace ZylDiagramItems

#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <string>
#include <vector>

class QColor;
class QFont;
class QGraphicsLineItem;
class QGraphicsPolygonItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QPen;
class QPointF;
class ZylPieChart;

// The scenario page's text table, column-wise: element k holds the UTF-8
// texts of grid column k + 1 for every row.
using ZylTextTable = std::vector<std::vector<std::string>>;

// What the two scenario diagrams share: how they read the text table and how
// they draw their nodes, texts and links.
namespace ZylDiagramItems {

// Elements of the text table the diagrams read.
enum Element { SituationElement = 2, EventElement = 4, ConsequenceElement = 12, ClassElement = 15 };

// The rows the diagrams can read: none when the table lacks an element they
// read, else the shortest of those elements.
int rowCount(const ZylTextTable &table);
// A consequence's code: its first two bytes (the whole text when shorter).
std::string codeOf(const std::string &consequence);

// The class of a Ci text read as a decimal integer (leading blanks, a sign,
// digits, anything after ignored): 1, 2 or 3, else 0.
int criticityClass(const std::string &text);

// Class weights of the rows reaching a node: class k counts k.
class ClassCounts
{
public:
    void add(const std::string &classText);
    // ("C1", p1), ("C2", p2), ("C3", p3) in percent; none when no row has a
    // class, so that such a pie draws nothing instead of dividing by zero.
    QList<QPair<QString, float>> entries() const;

private:
    int m_c1 = 0;
    int m_c2 = 0;
    int m_c3 = 0;
};

QPen linkPen();
QGraphicsLineItem *addLink(QGraphicsScene *scene, const QPointF &from, const QPointF &to);
// A text in the diagrams' bold font, wrapped at maxWidth when wider (0: never).
QGraphicsTextItem *addText(QGraphicsScene *scene, const QString &text, const QFont &font, const QColor &colour,
                           double maxWidth = 0);
// The situation node: a flat hexagon of side 300 around (x, y), radius R high.
QGraphicsPolygonItem *addHexagon(QGraphicsScene *scene, double x, double y, double radius);
// A class pie of radius 259 with its top-left corner at (x, y).
ZylPieChart *addPie(QGraphicsScene *scene, const ClassCounts &counts, const QString &toolTip, double x, double y);
QFont boldFont(const char *family, int pointSize);

} // namespace ZylDiagramItems

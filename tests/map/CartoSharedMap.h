#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QRect;
class QTableWidgetItem;
class ZylCartoCell;

// A merged block by its four lines.
struct CartoSharedBlock
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const CartoSharedBlock &other) const
    {
        return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
    }
};
uint qHash(const CartoSharedBlock &block, uint seed = 0);

// A scenario tied to a cell by its lines.
struct CartoSharedTie
{
    int scenario = 0;
    int row = 0;
    int column = 0;
};

// One state of a map as the shared-work test knows it: every cell, merged
// block, line size and scenario tie by its lines. A line is a number of the
// test's own, which outlives places and stored ids; a line stored again
// (after an undo) is a new line for everyone but the page that brought it
// back. A cell's content is all a map cell holds: its text, its remark, its
// other notes and its format (alignment, borders, font, colours).
class CartoSharedMap
{
public:
    using Cell = QPair<int, int>; // row line, column line

    QVector<int> rows;
    QVector<int> columns;
    QHash<Cell, QString> cells;
    QHash<int, int> sizes;          // by line: a row's height, a column's width
    QSet<CartoSharedBlock> blocks;  // of more than one cell
    QHash<int, Cell> ties;          // by scenario; (0, 0) untied

    static QString content(const QString &text, const QString &remark);
    // A grid cell as the store takes it.
    static ZylCartoCell recordOf(const QTableWidgetItem &item);
    // What a new grid cell holds: a cleared cell, a new line's cell.
    static QString freshContent();
    // The whole of a stored cell, its font and colours in one form whether
    // stored as text or shown by the page.
    static QString contentOf(const ZylCartoCell &cell);
    static QString emptyContent() { return content(QString(), QString()); }
    // What the map's new cell holds, where a new line of each session crosses.
    static QString newContent();
    static QString textOf(const QString &content);
    static QString withText(const QString &content, const QString &text);
    static QString withRemark(const QString &content, const QString &remark);
    // The format's fields in their order: alignment, borders, border width,
    // font, text colour, fill.
    enum Field { Alignment, Borders, BorderWidth, Font, TextColour, Fill };
    // The content with one field of its format as the given cell has it.
    static QString withField(const QString &content, Field field, const ZylCartoCell &from);
    // The content with no remark nor other notes.
    static QString withoutNotes(const QString &content);
    // The content with its other notes (sub-system, dangerous item and situation).
    static QString withNotes(const QString &content, const QStringList &notes);
    // The alignment code of the store: 0 left, 1 centred, 2 right.
    static QString withAlignment(const QString &content, int code);
    // One border flag (0 left, 1 right, 2 top, 3 bottom, 4 all) set or cleared.
    static QString withBorder(const QString &content, int flag, bool on);
    // As a cell record carries it: no fill.
    static QString withoutFill(const QString &content);
    // A remark or another note.
    static bool holdsNotes(const QString &content);
    // Text, remark and notes empty, whatever its format: a cell cleared.
    static bool holdsNothing(const QString &content);
    QString cell(int row, int column) const { return cells.value(Cell(row, column), emptyContent()); }
    // The three counters of the header band, as the map's types give them.
    void setCounters();
    bool isCounter(int row, int column) const;
    // Scenarios tied to a cell, in id order.
    QVector<int> tiedAt(const Cell &cell) const;
    // What differs from the state expected, each line named by its place here.
    QStringList differencesFrom(const CartoSharedMap &expected) const;
    QString lineName(int line) const;
    // A block by its places here (x the column).
    QRect placeOf(const CartoSharedBlock &block) const;
    // The block holding a cell at these places, 1 x 1 outside any.
    QRect blockAt(int row, int column) const;
    QString cellName(const Cell &cell) const;
    static QString shown(const QString &content);
    // The same state with some lines under other numbers.
    void rename(const QHash<int, int> &renamed);
};

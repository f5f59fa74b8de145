/*
 * Makes named edits on a copy of a stored map, so that a test can save the result and compare it
 * with what the store then gives back. read() loads the four parts of a map, edited() returns the
 * changed copy, save() hands all of it to the store and describe() turns it into text to compare.
 * A position is held twice, as the index in a list and as a number inside the cell or header, so
 * an edit that inserts or deletes a line must change cells, sizes and blocks together and then
 * renumber.
 */
#ifndef ZYLMAPEDITS_H
#define ZYLMAPEDITS_H

#include "ZylBddCartoManager.h"

#include <QStringList>

// A stored map and the edits the map page makes of it, given to the store
// as the page gives them: lines renumbered after an inserted or deleted
// line, blocks moved with them. The same edits on every database.
struct ZylMapEdits
{
    // Indexed by row, then column; widths has one entry for each column and heights one for each
    // row.
    ZylBddCartoManager::CartoGrid cells;
    QVector<ZylCartoHeaderSize> widths;
    QVector<ZylCartoHeaderSize> heights;
    QVector<ZylCartoSpanRect> spans;

    static ZylMapEdits read(int idAnalyse)
    {
        // Filled in the order of the fields. Widths and heights have the same type, so swapping
        // them would compile.
        return {ZylBddCartoManager::getCartoCells(idAnalyse), ZylBddCartoManager::getCartoHheaders(idAnalyse),
                ZylBddCartoManager::getCartoVheaders(idAnalyse), ZylBddCartoManager::getCartoSpans(idAnalyse)};
    }

    // Takes no id, unlike read(): the map goes to the current analysis, which must be the intended
    // one.
    bool save() const { return ZylBddCartoManager::saveCarto(cells, widths, heights, spans); }

    // The texts must match those compared in edited(). "nothing" has no branch there and gives the
    // unchanged copy, as a misspelt name would.
    static QStringList names()
    {
        return {QStringLiteral("nothing"),         QStringLiteral("one cell"),       QStringLiteral("one note"),
                QStringLiteral("row inserted"),    QStringLiteral("row deleted"),    QStringLiteral("column inserted"),
                QStringLiteral("column deleted"),  QStringLiteral("one width"),      QStringLiteral("block added"),
                QStringLiteral("block removed"),   QStringLiteral("rows cut off"),   QStringLiteral("emptied")};
    }

    // The map after the named edit.
    ZylMapEdits edited(const QString &edit) const
    {
        // The edits use fixed places, so the map needs at least 12 columns (column 11 is deleted),
        // 10 rows (the cut keeps 10) and 2 blocks (the one at index 1 is removed). The added block
        // covers columns 4 to 5 and rows 8 to 9.
        ZylMapEdits map = *this;
        if (edit == QLatin1String("one cell"))
            map.cells[6][5].setValue(QStringLiteral("10"));
        else if (edit == QLatin1String("one note"))
            map.cells[4][4].setRemarque(QStringLiteral("à revoir"));
        else if (edit == QLatin1String("row inserted"))
            map.insertRow(5);
        else if (edit == QLatin1String("row deleted"))
            map.deleteRow(4);
        else if (edit == QLatin1String("column inserted"))
            map.insertColumn(3);
        else if (edit == QLatin1String("column deleted"))
            map.deleteColumn(11);
        else if (edit == QLatin1String("one width"))
            map.widths[7].setWidth(map.widths[7].width() + 33);
        else if (edit == QLatin1String("block added"))
            map.spans.append(ZylCartoSpanRect(4, 8, 5, 9));
        else if (edit == QLatin1String("block removed"))
            map.spans.remove(1);
        else if (edit == QLatin1String("rows cut off"))
            map.cutRows(10);
        else if (edit == QLatin1String("emptied"))
            map = ZylMapEdits();
        return map;
    }

    // Every stored field of every cell, size and block, in read order.
    QString describe() const
    {
        // One text line for each map row, then one for sizes and blocks, so a difference points to
        // its row. Each cell starts with its stored row and column, not its index, which makes a
        // wrong number show.
        QStringList lines;
        for (const QVector<ZylCartoCell> &line : cells) {
            QStringList texts;
            for (const ZylCartoCell &c : line)
                texts << QStringLiteral("%1,%2:%3|%4|%5|%6|%7%8%9%10%11|%12|%13|%14|%15|%16|%17")
                             .arg(c.row())
                             .arg(c.column())
                             .arg(c.value().toString(), c.fontText(), c.foregroundName())
                             .arg(c.alignment())
                             .arg(int(c.borderLeft()))
                             .arg(int(c.borderRight()))
                             .arg(int(c.borderTop()))
                             .arg(int(c.borderBottom()))
                             .arg(int(c.borderAll()))
                             .arg(double(c.borderWidth()))
                             .arg(c.sousSysteme(), c.itemRisque(), c.situationRisque(), c.remarque(), c.fillName());
            lines << texts.join(QLatin1Char(' '));
        }
        // A width of 100 at position 3 reads "w100@3", and a block over columns 4 to 5 and rows 8
        // to 9 reads "s4,8-5,9".
        QStringList sizes;
        for (const ZylCartoHeaderSize &size : widths)
            sizes << QStringLiteral("w%1@%2").arg(size.width()).arg(size.position());
        for (const ZylCartoHeaderSize &size : heights)
            sizes << QStringLiteral("h%1@%2").arg(size.height()).arg(size.position());
        for (const ZylCartoSpanRect &span : spans)
            sizes << QStringLiteral("s%1,%2-%3,%4")
                         .arg(span.topLeftX())
                         .arg(span.topLeftY())
                         .arg(span.bottomRightX())
                         .arg(span.bottomRightY());
        lines << sizes.join(QLatin1Char(' '));
        return lines.join(QLatin1Char('\n'));
    }

private:
    void renumber()
    {
        // After a row is inserted at 5, the old row 5 stands at index 6 but still says 5 until
        // this loop has run.
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c) {
                cells[r][c].setRow(r);
                cells[r][c].setColumn(c);
            }
        for (int i = 0; i < widths.size(); ++i)
            widths[i].setPosition(i);
        for (int i = 0; i < heights.size(); ++i)
            heights[i].setPosition(i);
    }
    // Blocks at or past a line move with it; X is the column, Y the row.
    void shiftSpans(bool rows, int at, int by)
    {
        // `by` is 1 for an insertion and -1 for a deletion. For a block over rows 4 to 6, an
        // insertion at 4 gives 5 to 7, an insertion at 5 widens it to 4 to 7, and a deletion at 3
        // gives 3 to 5.
        QVector<ZylCartoSpanRect> moved;
        for (ZylCartoSpanRect span : spans) {
            const int first = rows ? span.topLeftY() : span.topLeftX();
            const int last = rows ? span.bottomRightY() : span.bottomRightX();
            if (by < 0 && first <= at && at <= last)
                continue; // a block over a deleted line goes
            // In a deletion, a block that starts at the line itself is already gone, so only
            // blocks wholly past it move back.
            const int from = first >= at ? first + by : first;
            const int to = last >= at ? last + by : last;
            if (rows)
                span = ZylCartoSpanRect(span.topLeftX(), from, span.bottomRightX(), to);
            else
                span = ZylCartoSpanRect(from, span.topLeftY(), to, span.bottomRightY());
            moved.append(span);
        }
        spans = moved;
    }
    void insertRow(int at)
    {
        // An existing row is copied for its length, then blanked, so that the new row has as many
        // columns as the others. `at` must therefore be an existing row; this cannot add one after
        // the last.
        QVector<ZylCartoCell> line = cells.at(at);
        for (ZylCartoCell &cell : line)
            cell = ZylCartoCell();
        cells.insert(at, line);
        heights.insert(at, ZylCartoHeaderSize(0, 30, at));
        shiftSpans(true, at, 1);
        renumber();
    }
    void deleteRow(int at)
    {
        cells.remove(at);
        heights.remove(at);
        shiftSpans(true, at, -1);
        renumber();
    }
    void insertColumn(int at)
    {
        // Every row takes the new cell, or the rows would differ in length and no longer match the
        // widths.
        for (QVector<ZylCartoCell> &line : cells)
            line.insert(at, ZylCartoCell());
        widths.insert(at, ZylCartoHeaderSize(100, 0, at));
        shiftSpans(false, at, 1);
        renumber();
    }
    void deleteColumn(int at)
    {
        for (QVector<ZylCartoCell> &line : cells)
            line.remove(at);
        widths.remove(at);
        shiftSpans(false, at, -1);
        renumber();
    }
    void cutRows(int count)
    {
        // Only rows at the end go, so the remaining numbers stay right without renumber(). The
        // count must not exceed the rows present, because resize would then add empty ones.
        cells.resize(count);
        heights.resize(count);
        QVector<ZylCartoSpanRect> kept;
        // With a count of 10, a block that ends on row 9 stays and one that reaches row 10 goes
        // whole; it is not shortened.
        for (const ZylCartoSpanRect &span : spans)
            if (span.bottomRightY() < count)
                kept.append(span);
        spans = kept;
    }
};

#endif

/*
 * Finds the column a bound value belongs to by scanning the SQL text, without a real parser. The
 * mark's number is first turned into a character position, then the text just before it is
 * searched for a comparison, and failing that the INSERT column list is used. An empty result
 * means neither form was recognised.
 */
#include "ZylBddMarkColumn.h"

#include <QStringList>
#include <QVector>

namespace {
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('"') || c == QLatin1Char('`')
           || c == QLatin1Char('.');
}

int skipSpacesBack(const QString &sql, int at)
{
    while (at >= 0 && sql.at(at).isSpace())
        --at;
    return at;
}
} // namespace

QString ZylBddMarkColumn::of(const QString &sql, int mark)
{
    const QVector<int> places = marks(sql);
    if (mark < 0 || mark >= places.size())
        return QString();
    const int at = places.at(mark);
    const QString compared = beforeComparison(sql, at);
    return compared.isEmpty() ? inInsertList(sql, at) : compared;
}

QVector<int> ZylBddMarkColumn::marks(const QString &sql)
{
    QVector<int> places;
    // A null quote means outside quotes. A doubled quote inside a literal closes and reopens it at
    // once, so in 'it''s ?' the mark is still skipped.
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            places.append(i);
        }
    }
    return places;
}

// "name = ?", "t.name <> ?"...
QString ZylBddMarkColumn::beforeComparison(const QString &sql, int at)
{
    int end = skipSpacesBack(sql, at - 1);
    const int operatorEnd = end;
    while (end >= 0 && QStringLiteral("=<>!").contains(sql.at(end)))
        --end;
    // No operator character stands before the mark, as in "LIKE ?" or "(?", so of() goes on to the
    // INSERT form.
    if (end == operatorEnd)
        return QString();
    end = skipSpacesBack(sql, end);
    int start = end;
    while (start >= 0 && isNamePart(sql.at(start)))
        --start;
    return end > start ? unquoted(sql.mid(start + 1, end - start)) : QString();
}

// INSERT INTO t (a, b) VALUES (?, ?), (?, ?): the place of the mark in its row.
QString ZylBddMarkColumn::inInsertList(const QString &sql, int at)
{
    const int values = sql.lastIndexOf(QLatin1String("VALUES"), at, Qt::CaseInsensitive);
    const int rowStart = sql.lastIndexOf(QLatin1Char('('), at);
    const int listStart = sql.indexOf(QLatin1Char('('));
    // Without a column list the first parenthesis comes after VALUES, and no name can be given.
    if (values < 0 || rowStart < values || listStart < 0 || listStart > values)
        return QString();
    const int listEnd = sql.indexOf(QLatin1Char(')'), listStart);
    if (listEnd < 0 || listEnd > values)
        return QString();
    const QStringList columns = sql.mid(listStart + 1, listEnd - listStart - 1).split(QLatin1Char(','));
    // Commas since the row's own parenthesis give the place: for the fourth mark of (a, b) VALUES
    // (?, ?), (?, ?) one comma is counted, hence b.
    int place = 0;
    for (int i = rowStart + 1; i < at; ++i) {
        if (sql.at(i) == QLatin1Char(','))
            ++place;
    }
    return place < columns.size() ? unquoted(columns.at(place)) : QString();
}

QString ZylBddMarkColumn::unquoted(QString name)
{
    name = name.trimmed();
    // Quotes go before the split at the last dot, so "t"."name" becomes t.name, then name.
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('`'));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : name;
}

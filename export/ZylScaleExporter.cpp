/*
 * Turns one grid into spreadsheet rows or an HTML table, while derived classes supply the grid
 * through load() and the headings through titles(). Both outputs start at column 1, so titles()
 * has no entry for the key. Derived classes can replace single parts, such as the header, body or
 * summary, and leave the assembly here unchanged.
 */
#include "ZylScaleExporter.h"

#include <QHash>

ZylScaleExporter::ZylScaleExporter(QObject *parent) : ZylExport(parent) {}

QString ZylScaleExporter::escaped(const QVariant &value)
{
    return value.toString().toHtmlEscaped();
}

// Stored numbers repeat (the loss and effort values are a handful of
// levels): each one is turned into text once and its text shared.
QList<QStringList> ZylScaleExporter::rows(const ZylGrid &grid) const
{
    // Lives for one call only, so it can't go stale between exports.
    QHash<int, QString> numbers;
    QList<QStringList> table;
    table.reserve(grid.size());
    for (const ZylGridRow &row : grid) {
        QStringList texts;
        texts.reserve(row.size());
        // A row of key 7, "Low" and 3 gives "Low" and "3".
        for (int c = 1; c < row.size(); ++c) {
            const QVariant value = row.at(c).value();
            // Only integers go through the shared texts; a double or a string is converted on its
            // own.
            if (value.type() != QVariant::Int) {
                texts << value.toString();
                continue;
            }
            auto number = numbers.constFind(value.toInt());
            if (number == numbers.constEnd())
                number = numbers.insert(value.toInt(), value.toString());
            texts << *number;
        }
        table << texts;
    }
    return table;
}

bool ZylScaleExporter::exportToSpreadsheet(QString path)
{
    return writeSpreadsheet(path, titles(), spreadsheetRows());
}

bool ZylScaleExporter::exportToHtml(QString path)
{
    return startCapture(html(), path);
}

QString ZylScaleExporter::htmlOf(const ZylGrid &grid) const
{
    // The order makes the markup nest: the header cells go into a head that is closed here, and
    // the summary follows the body inside the same tbody, so it must consist of whole rows.
    return htmlHead() + htmlTableOpening() + htmlHeader() + QStringLiteral("</thead><tbody>") + htmlBody(grid)
        + htmlSummary() + htmlEnding();
}

QString ZylScaleExporter::htmlHeader() const
{
    QString header;
    const QStringList texts = titles();
    for (const QString &title : texts)
        header += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
    return header;
}

QString ZylScaleExporter::htmlBody(const ZylGrid &grid) const
{
    QString body;
    for (const ZylGridRow &row : grid) {
        body += QStringLiteral("<tr>");
        // The cells are escaped one by one, so a stored "<b>" enters the page as "&lt;b&gt;".
        for (int c = 1; c < row.size(); ++c)
            body += QStringLiteral("<td>") + escaped(row.at(c)) + QStringLiteral("</td>");
        body += QStringLiteral("</tr>");
    }
    return body;
}

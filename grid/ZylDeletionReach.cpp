/*
 * Works out which lines a deletion would take without the user having selected them, and words the
 * question about them. unselectedLines() gives zero-based lines in ascending order, linesText()
 * shortens them to runs, and question() puts that text into the message for rows or columns.
 */
#include "ZylDeletionReach.h"

#include <QCoreApplication>
#include <QItemSelection>
#include <QSet>
#include <QStringList>

QList<int> ZylDeletionReach::unselectedLines(const QItemSelection &selection, Qt::Orientation orientation, int first,
                                             int count)
{
    QSet<int> selected;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        const int from = orientation == Qt::Vertical ? range.top() : range.left();
        const int to = orientation == Qt::Vertical ? range.bottom() : range.right();
        // Clipped to the lines asked about: with first 2 and count 3, a range over 0 to 9 adds
        // only 2, 3 and 4.
        for (int line = qMax(from, first); line <= qMin(to, first + count - 1); ++line)
            selected.insert(line);
    }
    QList<int> lines;
    for (int line = first; line < first + count; ++line) {
        if (!selected.contains(line))
            lines.append(line);
    }
    return lines;
}

QString ZylDeletionReach::linesText(const QList<int> &lines)
{
    QStringList runs;
    for (int i = 0; i < lines.size();) {
        int j = i;
        // Extends the run while the numbers follow on, so the list must be ascending without
        // duplicates. For 3, 4, 5, 8 the first run ends at j = 2 and the next starts at i = 3.
        while (j + 1 < lines.size() && lines.at(j + 1) == lines.at(j) + 1)
            ++j;
        // The grid numbers its lines from 1.
        runs << (i == j ? QString::number(lines.at(i) + 1)
                        : QStringLiteral("%1-%2").arg(lines.at(i) + 1).arg(lines.at(j) + 1));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString ZylDeletionReach::question(Qt::Orientation orientation, const QList<int> &lines)
{
    const QString text = orientation == Qt::Vertical
        ? QCoreApplication::translate("ZylDeletionReach",
                                      "Des cellules fusionnées dépassent la sélection : la suppression emporterait "
                                      "aussi ces lignes, que vous n'avez pas sélectionnées : %1.\n\n"
                                      "Supprimer aussi ces lignes ?")
        : QCoreApplication::translate("ZylDeletionReach",
                                      "Des cellules fusionnées dépassent la sélection : la suppression emporterait "
                                      "aussi ces colonnes, que vous n'avez pas sélectionnées : %1.\n\n"
                                      "Supprimer aussi ces colonnes ?");
    // Filled in after translation, so every translation has to keep the %1.
    return text.arg(linesText(lines));
}

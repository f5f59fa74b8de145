#ifndef ZYLBDDMAPSIZESUPGRADE_H
#define ZYLBDDMAPSIZESUPGRADE_H

#include <QString>
#include <QVector>

// Gives every line of the stored maps its size record. Older programs left
// the last rows or columns of some maps without one, as did the imports of
// project files whose size lists were shorter than their maps: such a line
// is known only by its place, which another session's save that moves it
// does not follow. Run at every opening, while other programs may be
// connected: the maps to mend are found by one grouped read (an up-to-date
// database costs that read only, so that an account that may not write
// still opens it); each is then mended in a transaction of its own that
// holds the analysis as a map save does and adds, under that lock, only the
// records still missing. A map that could not be mended (an account without
// the right, a lock wait that ran out) stays as it was, logged; the opening
// goes on.
class ZylBddMapSizesUpgrade
{
public:
    // False when a map was left without its records, or the maps could not
    // be read.
    [[nodiscard]] static bool run();

private:
    ZylBddMapSizesUpgrade() = delete;
    [[nodiscard]] static bool mapsToMend(QVector<int> *analyses);
    [[nodiscard]] static bool mend(int idAnalyse);
    [[nodiscard]] static bool extent(int idAnalyse, int *rows, int *columns);
    // Adds the records missing from the table up to extent; *added tells whether it wrote.
    [[nodiscard]] static bool addMissing(int idAnalyse, const QString &table, bool widths, int extent,
                                         qint64 revision, bool *added);
};

#endif

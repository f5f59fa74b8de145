#ifndef ZYLBDDINDEXSTORE_H
#define ZYLBDDINDEXSTORE_H

#include "ZylCell.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>

// The shared logic of the danger and system index lists: one table of
// (index code, header name, position) rows per analysis, which scenarios
// reference by code.
class ZylBddIndexStore
{
public:
    struct Side
    {
        QString table;         // index table
        QString scenarioField; // scenario column holding the code
        QString lossTable;     // loss and effort rows per index row
        QString lossKey;       // their key column to the index row
        bool withTij;          // system rows carry a weight
    };

    static const Side &danger();
    static const Side &systeme();

    [[nodiscard]] static bool insertRow(const Side &side, int idAnalyse, const QString &name, const QString &code, int position);
    static ZylGrid load(const Side &side, int idAnalyse);
    // The index codes alone, in list order (the grid's column 2), read without building cells.
    static QStringList codes(const Side &side, int idAnalyse);
    [[nodiscard]] static bool rebuild(const Side &side, const QStringList &texts);
    [[nodiscard]] static bool save(const Side &side, const ZylGrid &grid);

    // Code of a new header text: first three characters, "_", last character, upper-cased.
    static QString codeFor(const QString &text);

private:
    struct Row
    {
        int id;
        QString name;
        QString code;
        QVariant position;
    };
    static QVector<Row> rows(const Side &side, int idAnalyse, bool *ok);
    [[nodiscard]] static bool placeRows(const Side &side, const QVector<Row> &rows, const QHash<QString, int> &rank);
    [[nodiscard]] static bool renameCodes(const Side &side, int idAnalyse, const QHash<QString, QString> &renames);
};

#endif

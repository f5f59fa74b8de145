#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// What the loss and effort distribution charts keep of the scenarios of the
// current analysis, read once when their page makes them: per scenario its
// danger and system index and its loss level P and effort level E.
struct ZylFinancementScenarios
{
    struct Row
    {
        QString danger;
        QString systeme;
        int p = 0;
        int e = 0;
    };

    QVector<Row> rows;
    QStringList dangers;   // distinct danger indexes, in order of first appearance
    QStringList systemes;  // distinct system indexes, likewise

    static ZylFinancementScenarios load();

    // The pie of levels 0 to 3: four slices "p0".."p3" (or "e0".."e3"), each
    // the truncated percentage of the counted levels. Levels outside 0 to 3
    // count nowhere; with nothing counted every slice is 0.
    static QVariantMap levelPie(const QVector<int> &levels, bool isPertes);
    // C0, C1, C2, C3 and their sum.
    static QVariantList levelLegend(const QVector<int> &levels);
};

#ifndef ZYLFILESUFFIX_H
#define ZYLFILESUFFIX_H

#include <QString>

// The extension a save dialog's filter stands for, added to a typed name that
// has none: "chart" saved under ".pdf (*.pdf)" is "chart.pdf". Works on local
// names and on the file URLs of the QML dialogs alike.
class ZylFileSuffix
{
public:
    // The first extension the filter names, with its dot: ".xls" for
    // "Excel (*.xls *.xlsx)"; empty when it names none ("*").
    static QString ofFilter(const QString &filter);
    // The name with `suffix` (".pdf") added when its file name has no
    // extension; an empty name stays empty (a cancelled dialog).
    static QString withSuffix(const QString &name, const QString &suffix);
    static QString withFilterSuffix(const QString &name, const QString &filter);
};

#endif

/*
 * Takes the extension out of a dialog filter with a pattern and appends it to a name that has
 * none.
 */
#include "ZylFileSuffix.h"

#include <QFileInfo>
#include <QRegularExpression>

QString ZylFileSuffix::ofFilter(const QString &filter)
{
    // Inner dots are kept: "(*.tar.gz)" gives ".tar.gz".
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^\\s()*;]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString ZylFileSuffix::withSuffix(const QString &name, const QString &suffix)
{
    // Whatever follows the last dot counts as an extension, so "v1.2" stays as it is.
    const QFileInfo info(name);
    if (name.isEmpty() || info.fileName().isEmpty() || !info.suffix().isEmpty())
        return name;
    // "chart." has no extension either: its dot is not doubled.
    return name.endsWith(QLatin1Char('.')) ? name + suffix.mid(1) : name + suffix;
}

QString ZylFileSuffix::withFilterSuffix(const QString &name, const QString &filter)
{
    return withSuffix(name, ofFilter(filter));
}

#pragma once

#include <QStringList>

// The colours of chart series, shared by the result and financing charts
// (and by the shell's utilities, which hand them to QML).
namespace ZylChartColors {

// The fixed list of 865 colour texts in hexadecimal form.
QStringList list();
// An integer from a up to but excluding b; a when b <= a.
int randomInt(int a, int b);

} // namespace ZylChartColors

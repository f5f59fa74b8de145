/*
 * Serves whole values from 0 to 25 out of shared, ready-made texts.
 */
#include "ZylDecimalText.h"

#include <QVector>

#include <cmath>

namespace ZylDecimalText {

QString fixed3(double value)
{
    static const QVector<QString> wholes = [] {
        QVector<QString> texts;
        for (int n = 0; n <= 25; ++n)
            texts.append(QString::number(double(n), 'f', 3));
        return texts;
    }();
    // Negative zero passes value >= 0, so signbit sends it to the general formatter.
    if (value >= 0 && value < wholes.size() && !std::signbit(value)) {
        const int whole = int(value);
        if (double(whole) == value)
            return wholes.at(whole);
    }
    return QString::number(value, 'f', 3);
}

} // namespace ZylDecimalText

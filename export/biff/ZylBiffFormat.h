#ifndef ZYLBIFFFORMAT_H
#define ZYLBIFFFORMAT_H

#include <QByteArray>
#include <QString>

// Font and cell attributes of one cell, in BIFF8 terms (palette indices,
// BIFF alignment codes, BIFF line styles and fill patterns).
struct ZylBiffFormat
{
    enum Side { Bottom = 0, Top = 1, Left = 2, Right = 3 };

    // Font
    QString fontName = QStringLiteral("Arial");
    quint16 fontHeight = 200; // twentieths of a point
    quint16 fontWeight = 400;
    bool italic = false;
    quint8 underline = 0;
    quint16 fontColour = 0x7FFF; // automatic

    // Cell
    quint8 horizontalAlign = 0; // 0 general, 1 left, 2 centred, 3 right
    quint8 verticalAlign = 2;   // 0 top, 1 centred, 2 bottom
    quint8 rotation = 0;        // 0, 1-180 degrees, 255 stacked
    quint8 fillPattern = 0;
    quint8 patternColour = 64;    // window text
    quint8 backgroundColour = 65; // window background
    quint8 borderStyle[4] = {0, 0, 0, 0};
    quint8 borderColour[4] = {64, 64, 64, 64};

    // Keys that tell formats, and their fonts, apart.
    QByteArray fontKey() const;
    QByteArray key() const;
};

#endif

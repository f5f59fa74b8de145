#ifndef ZYLCUTCLIPBOARDBLOCK_H
#define ZYLCUTCLIPBOARDBLOCK_H

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

// Turns the "cell" block of one row on the clipboard into one that claims
// two rows but holds the cells of one: a block cut short.
inline void zylCutClipboardBlock()
{
    QByteArray payload = QApplication::clipboard()->mimeData()->data(QStringLiteral("cell"));
    payload[3] = 2; // the low byte of the height
    auto *cut = new QMimeData;
    cut->setData(QStringLiteral("cell"), payload);
    QApplication::clipboard()->setMimeData(cut);
}

#endif

#ifndef ZYLCAPTURE_H
#define ZYLCAPTURE_H

#include <QMap>
#include <QObject>
#include <QString>

// Writes a rendered page to a file in the format of its suffix.
// For now only the suffix-to-format map; the capture itself comes with the page exporters.
class ZylCapture : public QObject
{
    Q_OBJECT
public:
    static QMap<QString, int> formats();
    // The format number of a suffix (case-sensitive), or -1.
    static int formatOf(const QString &suffix);

private:
    ZylCapture() = delete;
};

#endif

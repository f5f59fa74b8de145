#ifndef ZYLCSVLINEREADER_H
#define ZYLCSVLINEREADER_H

#include <QString>
#include <QStringList>

class QIODevice;
class QTextCodec;

// Reads semicolon-separated lines back from a device. A field may be a
// double-quoted text holding semicolons, line breaks and doubled quotes.
class ZylCSVLineReader
{
public:
    explicit ZylCSVLineReader(QIODevice *device);

    // The next line without its line feed; empty once the text is used up.
    QString readLine();
    // The fields of the next line; an empty line gives one empty field.
    QStringList readFields();
    bool atEnd() const;

    static QStringList splitFields(const QString &line);

private:
    bool fillBuffer();

    QIODevice *m_device;
    QTextCodec *m_codec;
    QString m_buffer;
    int m_position = 0;
};

#endif

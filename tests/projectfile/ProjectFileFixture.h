#ifndef PROJECTFILEFIXTURE_H
#define PROJECTFILEFIXTURE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A small analysis with one row in every table that a project file carries,
// written through the store, and the byte encoding of its project file
// written by hand, field by field, from the format's description.
class ProjectFileFixture
{
public:
    // The rows' ids, needed where the file carries them.
    struct Ids
    {
        int analyse = -1;
        int scenario = -1;
        int gestionSecu = -1;
        int gestionRisque = -1;
    };

    static Ids buildSmallAnalyse(const QString &description = QStringLiteral("Site nord"));
    // The file the export of that analysis must give, uuids numbered from 1.
    static QByteArray expectedFile(const Ids &ids);
    static QString pinnedUuid(int n);
    static QDateTime created();
    static QDateTime modified();
};

// Big-endian encodings of the stream format, written out by hand.
class HandBytes
{
public:
    HandBytes &i16(qint16 v);
    HandBytes &i32(qint32 v);
    HandBytes &u32(quint32 v);
    HandBytes &i64(qint64 v);
    HandBytes &i8(qint8 v);
    HandBytes &flag(bool v);
    HandBytes &dbl(double v);
    HandBytes &str(const QString &s);
    HandBytes &null();
    HandBytes &dateTime(const QDateTime &d);
    QByteArray bytes;
};

#endif

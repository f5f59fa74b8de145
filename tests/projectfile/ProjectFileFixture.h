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
    // The rows' ids.
    struct Ids
    {
        int analyse = -1;
        int scenario = -1;
        int gestionSecu = -1;
        int gestionRisque = -1;
    };

    static Ids buildSmallAnalyse(const QString &description = QStringLiteral("Site nord"));
    // A second management row of each kind ("PS2", "RR2") whose id is the
    // first's plus `distance`, each with a sheet ("Prog2", "P2") and a link
    // to the scenario. False when a row could not be written.
    static bool addFarGestions(const Ids &ids, qint64 distance);
    // The file the export of that analysis must give, uuids numbered from 1
    // and rows keyed by their place in the file.
    static QByteArray expectedFile();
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

#ifndef ZYLSTREAMDATETIME_H
#define ZYLSTREAMDATETIME_H

class QDataStream;
class QDate;
class QDateTime;
class QTime;

// Dates and times read from a stream that came from outside the process: a
// project file, a drag, the clipboard. Qt's own readers keep a Qt::TimeSpec
// byte or a time zone they do not know, and writing such a value back reads
// memory Qt never set. Here every field is checked first (a Julian day and
// milliseconds in range, a known Qt::TimeSpec, an offset under a day, a time
// zone this machine knows); then Qt builds the value from the same bytes,
// and it must write them back unchanged. A value refused leaves the target
// as it was and marks the stream as corrupt, so the caller's own refusal
// follows. Only the layouts of Qt 5.2 and later are read: every stream of
// ours is pinned to one of them.
class ZylStreamDateTime
{
public:
    static bool read(QDataStream &in, QDate &date);
    static bool read(QDataStream &in, QTime &time);
    static bool read(QDataStream &in, QDateTime &dateTime);

    // The widest offset from UTC read: what the store reads from a date's
    // text ("+23:59") and so what a project file may carry.
    static constexpr int MaxOffsetSeconds = 24 * 3600 - 60;

private:
    ZylStreamDateTime() = delete;
};

#endif

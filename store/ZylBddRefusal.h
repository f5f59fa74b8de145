#ifndef ZYLBDDREFUSAL_H
#define ZYLBDDREFUSAL_H

#include <QString>

// Why the store refused the last write it refused (the write right taken,
// the analysis gone), kept until a write passes its rights again: the page
// whose save failed says it where its user is, with its leave question;
// the shell says only a refusal that no page said.
class ZylBddRefusal
{
public:
    // A write was refused; reason, in the interface language, completes
    // "not saved: ...". The same reason again stays said if it was.
    static void refuse(const QString &reason);
    // A write passed its rights: nothing refused holds any longer.
    static void clear();
    // The reason of the refusal that holds, empty when none does.
    static QString reason();
    // A page said it: the shell need not.
    static void markTold();
    static bool isTold();

private:
    ZylBddRefusal() = delete;
};

#endif

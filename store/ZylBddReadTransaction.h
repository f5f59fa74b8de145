#ifndef ZYLBDDREADTRANSACTION_H
#define ZYLBDDREADTRANSACTION_H

// Several reads that must see one state of the store: a transaction of their
// own when none is open, committed (nothing was written) when they are done.
// Inside a caller's transaction it does nothing.
class ZylBddReadTransaction
{
public:
    ZylBddReadTransaction();
    ~ZylBddReadTransaction();
    ZylBddReadTransaction(const ZylBddReadTransaction &) = delete;
    ZylBddReadTransaction &operator=(const ZylBddReadTransaction &) = delete;

private:
    bool m_own;
};

#endif

#ifndef ZYLBUSYCURSOR_H
#define ZYLBUSYCURSOR_H

// The busy pointer for as long as it lives: work that holds the GUI thread
// for a second or more shows that it is working, and the pointer comes back
// on every way out.
class ZylBusyCursor
{
public:
    ZylBusyCursor();
    ~ZylBusyCursor();
    ZylBusyCursor(const ZylBusyCursor &) = delete;
    ZylBusyCursor &operator=(const ZylBusyCursor &) = delete;
};

#endif

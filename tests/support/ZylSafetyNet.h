#ifndef ZYLSAFETYNET_H
#define ZYLSAFETYNET_H

#include <QCoreApplication>
#include <QTimer>

// Runs the application's event loop until the code under test ends it, or
// ends it with 3 after `ms` milliseconds. The timer lives only as long as this
// loop: a single shot left on qApp would fire in a later loop of the same
// test, end that one instead and make every loop after it quit at once.
inline int zylExecWithSafetyNet(int ms)
{
    QTimer net;
    net.setSingleShot(true);
    QObject::connect(&net, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
    net.start(ms);
    return QCoreApplication::exec();
}

#endif

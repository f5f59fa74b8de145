/*
 * Holds the process state that inputs share: one application and one store, each built on first
 * use and then reused. Harnesses ask for the application first, then the store, and deliver events
 * last.
 */
#include "FuzzTargets.h"

#include "StoreFixture.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

void fuzzEnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Left to the end of the process: Qt's GUI clean-up fails after exit().
    new QApplication(argc, argv);
}

namespace {

StoreFixture *harnessStore = nullptr;

void removeHarnessStore()
{
    delete harnessStore;
    harnessStore = nullptr;
}

} // namespace

// It goes with the application, if the application goes.
int fuzzStoreAnalyse()
{
    static const int analyse = [] {
        harnessStore = new StoreFixture;
        qAddPostRoutine(removeHarnessStore);
        const int id = harnessStore->isOpen() ? harnessStore->createAnalyse(QStringLiteral("Fuzz")) : -1;
        if (id < 0)
            qFatal("the fuzz store does not open: %s", qPrintable(harnessStore->error()));
        return id;
    }();
    // Runs on every call, not just the first, so an input that switched analysis does not affect
    // the next.
    harnessStore->setCurrent(analyse);
    return analyse;
}

void fuzzDeliverEvents()
{
    QCoreApplication::sendPostedEvents();
    // Needs its own call: the plain one above leaves deferred deletes queued outside an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void fuzzFail(const char *why)
{
    std::fprintf(stderr, "fuzz: %s\n", why);
    std::abort();
}

#include "FuzzTargets.h"

#include <QApplication>

void fuzzEnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Left to the end of the process: Qt's GUI clean-up fails after exit().
    new QApplication(argc, argv);
}

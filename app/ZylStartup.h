#pragma once

#include <QString>

class QApplication;
class QTranslator;

// The program's start-up and the steps that the tests drive one by one.
class ZylStartup
{
public:
    // Runs the whole program; returns the event loop's exit code.
    static int run(int &argc, char **argv);

    static void setIdentity();
    // Installs the English translator when the setting "language" is 1.
    static QTranslator *installLanguage(QApplication &app);
    // False, after printing the expected message, when the resource is missing.
    static bool applyStyleSheet(QApplication &app);
    // Empty when the default database file can be read and written; otherwise
    // why not. busy tells that another program holds the file.
    static QString probeDefaultDatabase(bool *busy = nullptr);
    // Empty when the open database can be read and written; otherwise why not.
    static QString databaseProblem(bool opened);
    static QString databaseMessage(const QString &problem);

    static const char *const styleSheetPath;
    static const char *const missingStyleSheetMessage;

private:
    ZylStartup() = delete;
};

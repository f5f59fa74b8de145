#pragma once

#include <QList>
#include <QString>

class QApplication;
class QMessageBox;
class QWidget;
class QTranslator;
class ZylSerialisationBackup;

// The program's start-up and the steps that the tests drive one by one.
class ZylStartup
{
public:
    // Runs the whole program; returns the event loop's exit code.
    static int run(int &argc, char **argv);

    static void setIdentity();
    // Installs the translators of the language the setting "language" selects:
    // the program's English when it is 1, otherwise Qt's own French (file
    // dialogs, standard buttons), whose source texts are English. Returns the
    // translators installed.
    static QList<QTranslator *> installLanguage(QApplication &app);
    // False, after printing the expected message, when the resource is missing.
    static bool applyStyleSheet(QApplication &app);
    static QString databaseMessage(const QString &problem);
    // Shows why the default database cannot be used, with the driver's own
    // words as the details, and offers to quit (exit code 1); the box
    // deletes itself once answered.
    static QMessageBox *reportDatabaseProblem(QWidget *window, const QString &problem,
                                              const QString &details = QString());
    // Problems the store finds while the program runs (a failed read, a lost
    // server, the database file gone) and failed backups, each shown in a
    // box over the window; a kind whose box is still open adds none.
    static void watchStoreProblems(QWidget *window, ZylSerialisationBackup *backup);
    static QMessageBox *reportStoreProblem(QWidget *window, const QString &title, const QString &message);
    // At the end, once the window is gone: the database file was lost while
    // the program ran, and the store says where what it held is kept.
    static void reportLostDatabase();

    static constexpr const char *styleSheetPath = ":Tables/zyltables/resources/zylstyle.qss";
    static constexpr const char *missingStyleSheetMessage = "stylesheet pas trouvée ouain ouain oauin \n";

private:
    ZylStartup() = delete;
};

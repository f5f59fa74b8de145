#include "ZylStartup.h"

#include "ZylExportWebProfile.h"
#include "ZylInterfaceLanguage.h"

#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"
#include "ZylTerminationWatcher.h"

#include "ZylBddConnection.h"
#include "ZylBddSqliteWatch.h"
#include "ZylBddStatus.h"
#include "ZylSerialisationBackup.h"
#include "ZylSerialiser.h"
#include "ZylMainWindowHolder.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
// Asked before an import whose description an analysis already bears. The
// file is imported whatever the answer: the question is only what becomes of
// the stored analysis, which the buttons name.
bool askReplaceSameDescription(const QString &)
{
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QCoreApplication::translate("ZylSerialiser",
                                                "Une analyse enregistrée porte déjà le nom de l'analyse de ce fichier. "
                                                "Le fichier est importé dans tous les cas.\n\n"
                                                "« Remplacer » : l'analyse importée prend la place de l'analyse "
                                                "enregistrée, qui est supprimée (jamais l'analyse ouverte).\n"
                                                "« Garder les deux » : l'analyse importée s'ajoute à côté de l'analyse "
                                                "enregistrée, qui reste telle quelle."),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ZylSerialiser", "Remplacer"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("ZylSerialiser", "Garder les deux"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Said before an import whose description only the open analysis (or one of
// its versions) bears: that one is never replaced under its user.
void tellOpenAnalysisKept(const QString &)
{
    QMessageBox box(QMessageBox::Information, QString(),
                    QCoreApplication::translate("ZylSerialiser",
                                                "L'analyse ouverte porte déjà le nom de l'analyse de ce fichier. "
                                                "Elle reste telle quelle : l'analyse importée s'ajoute à côté d'elle, "
                                                "sous le même nom."),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}


// With QUORVANE_TRACE_FIRST_FRAME set, the first drawn frame of the QML page is
// reported on standard error (used by the start-up benchmark and test).
void traceFirstFrame(ZylMainWindow &window)
{
    if (qEnvironmentVariableIsEmpty("QUORVANE_TRACE_FIRST_FRAME"))
        return;
    QQuickWindow *quickWindow = window.qmlWidget()->quickWindow();
    auto *connection = new QMetaObject::Connection;
    *connection = QObject::connect(quickWindow, &QQuickWindow::afterRendering, quickWindow, [connection] {
        QObject::disconnect(*connection);
        delete connection;
        std::fprintf(stderr, "first-frame\n");
        std::fflush(stderr);
    }, Qt::DirectConnection);
}

} // namespace

void ZylStartup::setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zylandis.example"));
}

QList<QTranslator *> ZylStartup::installLanguage(QApplication &app)
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QList<QTranslator *> installed;
    const bool english = settings.value(QStringLiteral("language"), 0).toInt() == 1;
    ZylInterfaceLanguage::set(english ? ZylInterfaceLanguage::English : ZylInterfaceLanguage::French);
    if (english) {
        // Without the file the French source texts stay; Qt's own are English already.
        auto *translator = new QTranslator(&app); // lives as long as the application
        translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane_en"), QString(),
                         QString(), QString());
        app.installTranslator(translator);
        installed.append(translator);
        return installed;
    }
    // "qt_fr" brings Qt's widgets (the file and print dialogs among them),
    // "qtquickcontrols_fr" the menus and dialogs of the QML controls.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const QString &catalog : {QStringLiteral("qt_fr"), QStringLiteral("qtquickcontrols_fr")}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(catalog, folder) && app.installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    }
    return installed;
}

bool ZylStartup::applyStyleSheet(QApplication &app)
{
    QFile file(QString::fromLatin1(styleSheetPath));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::printf("%s", missingStyleSheetMessage);
        std::fflush(stdout);
        return false;
    }
    app.setStyleSheet(QTextStream(&file).readAll());
    return true;
}

// The message stays as it was; with no usable database there is nothing to
// log in to, so the box offers to quit, which the user mostly wants. The
// driver's words, in its own language, wait behind the details button.
QMessageBox *ZylStartup::reportDatabaseProblem(QWidget *window, const QString &problem, const QString &details)
{
    const QString message = databaseMessage(problem);
    qWarning("%s", qPrintable(details.isEmpty() ? message : message + QStringLiteral(" (") + details + QLatin1Char(')')));
    auto *box = new QMessageBox(QMessageBox::Critical, QObject::tr("Base de données indisponible"),
                                message + QStringLiteral("\n\n") + QObject::tr("Quitter le programme ?"),
                                QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("databaseProblemBox"));
    box->setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box->setDetailedText(details);
    QPushButton *quit = box->addButton(QObject::tr("Quitter"), QMessageBox::AcceptRole);
    box->addButton(QObject::tr("Continuer"), QMessageBox::RejectRole);
    box->setDefaultButton(quit);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [quit](QAbstractButton *button) {
        if (button == quit)
            QCoreApplication::exit(1);
    });
    box->open();
    return box;
}

void ZylStartup::watchStoreProblems(QWidget *window, ZylSerialisationBackup *backup)
{
    auto shown = std::make_shared<QHash<int, QPointer<QMessageBox>>>();
    const auto show = [window, shown](int kind, const QString &title, const QString &message) {
        QPointer<QMessageBox> &box = (*shown)[kind];
        if (!box)
            box = reportStoreProblem(window, title, message);
        else
            box->setText(message); // said again with more: where a lost file's copy is
    };
    // Queued: the store is in the middle of a call when it finds the problem.
    QObject::connect(
        ZylBddStatus::instance(), &ZylBddStatus::problemFound, window,
        [show](ZylBddStatus::Problem problem, const QString &message) {
            show(problem, QObject::tr("Base de données"), message);
        },
        Qt::QueuedConnection);
    QObject::connect(
        backup, &ZylSerialisationBackup::backupFailed, window,
        [show](const QString &message) {
            show(ZylBddStatus::ProblemCount, QObject::tr("Sauvegarde automatique"), message);
        },
        Qt::QueuedConnection);
}

QMessageBox *ZylStartup::reportStoreProblem(QWidget *window, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("storeProblemBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    return box;
}

QString ZylStartup::databaseMessage(const QString &problem)
{
    return QObject::tr("La base de données \"%1\" ne peut pas être utilisée : %2\n"
                       "Les analyses ne pourront être ni lues ni enregistrées. Vérifiez qu'aucun autre "
                       "Quorvane VNX ne l'utilise et que le dossier et le fichier sont accessibles en "
                       "écriture, puis relancez le programme.")
        .arg(QLatin1String(ZylBddConnection::DefaultDatabaseFile), problem);
}

int ZylStartup::run(int &argc, char **argv)
{
    std::srand(unsigned(std::time(nullptr)));
    // The report of the scenario check and the page captures of the exports
    // are web views beside the QML widget: both need shared OpenGL contexts,
    // and the captures their page scheme, set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    setIdentity();
    installLanguage(app);
    zylRegisterQmlTypes();

    // A file held by another instance, or unusable, fails within a moment.
    const bool opened = ZylBddConnection::openDefault();
    const QString problem = opened ? QString() : ZylBddConnection::lastError();
    const QString details = opened ? QString() : ZylBddConnection::lastErrorDetails();

    zylRegisterSerialiserTypes();
    ZylSerialiser::setReplaceQuestion(askReplaceSameDescription);
    ZylSerialiser::setOpenKeptNotice(tellOpenAnalysisKept);
    ZylSerialisationBackup::setCurrentPageProvider([]() -> QObject * {
        ZylMainWindow *window = ZylMainWindowHolder::instance()->mainWindow();
        return window ? window->currentPage() : nullptr;
    });
    ZylSerialisationBackup backup; // saves the open analysis now and then until the program ends
    // A database file lost with its folder is copied where the backups go.
    ZylBddSqliteWatch::setRecoveryFolder(backup.folder());
    applyStyleSheet(app);

    int code = 0;
    {
        const QString title = QObject::tr("Quorvane VNX v2.0");
        ZylMainWindow window;
        traceFirstFrame(window);
        ZylTerminationWatcher watcher;
        QObject::connect(&watcher, &ZylTerminationWatcher::terminationRequested, &window, &QWidget::close);

        watchStoreProblems(&window, &backup);

        window.setWindowTitle(title);
        window.showMaximized();
        if (!problem.isEmpty())
            reportDatabaseProblem(&window, problem, details);
        code = app.exec();
    } // the pages save themselves as the window goes
    // The database goes last; a file lost meanwhile is told now, with where
    // what it held is kept.
    if (!ZylBddConnection::close())
        reportLostDatabase();
    return code;
}

void ZylStartup::reportLostDatabase()
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("Base de données"),
                    ZylBddStatus::message(ZylBddStatus::FileLost), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("lostDatabaseBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

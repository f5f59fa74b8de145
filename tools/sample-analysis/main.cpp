// Writes the sample analysis of a solvent depot into a database, for the
// screenshots, the benchmarks and anyone who wants to look at a filled
// analysis. Not part of the program.
//
//   sample-analysis FILE.db [--scenarios N] [--title TEXT]
//   sample-analysis --driver PostgreSQL|MySQL|ODBC --host H [--port P] --database D --user U
//                   [--scenarios N] [--title TEXT]
//   sample-analysis --bases FOLDER
//
// The last form writes only the sample's reference bases, those FOLDER does
// not hold yet, where the program started in FOLDER reads them.
//
// A server password is read from the environment variable QUORVANE_DB_PASSWORD,
// never from the command line, where other users of the machine could read it.
// The analysis is written for the user "Default" unless --login names another.
//
// The accounts a new server database receives (its "Default") take the
// password of the user who connects, never the one the README prints: the
// tool logs in first on a scratch file as Default with the password of
// QUORVANE_SAMPLE_PASSWORD, or with a random one it prints once.

#include "ZylSampleAnalysis.h"
#include "ZylSampleBases.h"

#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <memory>

namespace {

// Letters and digits that read back without doubt (no 0/O, 1/l/I).
QString randomPassword()
{
    static const char letters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < 20; ++i)
        password += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return password;
}

// Logged in on a scratch file as its Default, whose password becomes the
// given one: the switch to a server then makes its accounts with it.
bool logInToMakeAccounts(const QString &scratchFile, const QString &password)
{
    if (!ZylBddConnection::connectWithParams(QStringLiteral("SQLite"), QString(), 0, scratchFile, QString(),
                                             QString()))
        return false;
    const std::unique_ptr<ZylBddUser> maker(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!maker)
        return false;
    ZylCurrentSession::setCurrentUserId(maker->pk());
    return ZylBddUserManager::changeCurrentUserPass(password);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sample-analysis"));
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a sample analysis into a Quorvane VNX database."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("SQLite database file (ending in .db)"));
    const QCommandLineOption scenarios(QStringLiteral("scenarios"), QStringLiteral("Number of scenarios (300)."),
                                       QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Title of the analysis."),
                                   QStringLiteral("text"));
    const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("User who owns the analysis (Default)."),
                                   QStringLiteral("name"), QStringLiteral("Default"));
    const QCommandLineOption driver(QStringLiteral("driver"), QStringLiteral("PostgreSQL, MySQL or ODBC."),
                                    QStringLiteral("label"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server host."), QStringLiteral("host"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"),
                                  QStringLiteral("0"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database name on the server."),
                                      QStringLiteral("name"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Server user."), QStringLiteral("name"));
    const QCommandLineOption bases(QStringLiteral("bases"),
                                   QStringLiteral("Writes only the reference bases missing from the folder."),
                                   QStringLiteral("folder"));
    parser.addOptions({scenarios, title, login, driver, host, port, database, user, bases});
    parser.process(app);

    if (parser.isSet(bases)) {
        QTranslator english;
        if (!english.load(QStringLiteral(QUORVANE_ENGLISH_TRANSLATION))) {
            err << "the English translation " << QUORVANE_ENGLISH_TRANSLATION << " cannot be read\n";
            return 1;
        }
        QString error;
        if (!ZylSampleBases::writeMissing(parser.value(bases), english, &error)) {
            err << "the reference bases could not be written: " << error << "\n";
            return 1;
        }
        return 0;
    }

    bool numberOk = false;
    const int count = parser.value(scenarios).toInt(&numberOk);
    if (!numberOk || count < 1 || count > 1000000) {
        err << "--scenarios takes a number from 1 to 1000000\n";
        return 2;
    }

    // A switch remembers its connection in the working directory: do it in a
    // scratch one, so the user's own list of connections stays as it was.
    const QString file = parser.positionalArguments().isEmpty()
                             ? QString()
                             : QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    QTemporaryDir scratch;
    const QString previousDir = QDir::currentPath();
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
        err << "no scratch directory to connect from\n";
        return 1;
    }
    bool connected = false;
    if (parser.isSet(driver)) {
        if (parser.value(driver) == QLatin1String("SQLite")) {
            err << "give an SQLite file as the first argument instead of --driver SQLite\n";
            return 2;
        }
        QString accountsPassword = qEnvironmentVariable("QUORVANE_SAMPLE_PASSWORD");
        const bool drawn = accountsPassword.isEmpty();
        if (drawn)
            accountsPassword = randomPassword();
        if (!logInToMakeAccounts(scratch.filePath(QStringLiteral("maker.db")), accountsPassword)) {
            err << "cannot log in on a scratch database first: " << ZylBddConnection::lastError() << "\n";
            return 1;
        }
        const QString password = qEnvironmentVariable("QUORVANE_DB_PASSWORD");
        connected = ZylBddConnection::connectWithParams(parser.value(driver), parser.value(host),
                                                        parser.value(port).toInt(), parser.value(database),
                                                        parser.value(user), password);
        // Said once, when nobody chose it and the server's Default took it
        // (one already there keeps its own, and asks for a login).
        if (connected && drawn && !ZylBddConnection::userMustLogIn())
            out << "accounts made on the server (Default) open with the password " << accountsPassword << "\n";
    } else {
        if (parser.positionalArguments().size() != 1) {
            parser.showHelp(2);
        }
        connected = ZylBddConnection::connectWithParams(QStringLiteral("SQLite"), QString(), 0, file, QString(),
                                                        QString());
    }
    QDir::setCurrent(previousDir);
    if (!connected) {
        err << "cannot open the database: " << ZylBddConnection::lastError() << "\n";
        return 1;
    }
    const std::unique_ptr<ZylBddUser> owner(ZylBddUserManager::getUserByName(parser.value(login)));
    if (!owner) {
        err << "no user named " << parser.value(login) << " in this database\n";
        return 1;
    }
    ZylCurrentSession::setCurrentUserId(owner->pk());

    ZylSampleAnalysis sample;
    ZylSampleAnalysis::Options options;
    options.scenarios = count;
    if (parser.isSet(title))
        options.title = parser.value(title);
    if (!sample.build(options)) {
        err << "the sample analysis could not be written: " << sample.error() << "\n";
        return 1;
    }
    const ZylSampleAnalysis::Summary &s = sample.summary();
    out << "analysis " << s.analyseId << ": " << s.situations << " hazardous situations (" << s.typeOneCells
        << " of type 1), " << s.scenarios << " scenarios, " << s.reducSheets << " risk-reduction and "
        << s.secuSheets << " safety-parameter sheets, " << s.links << " links\n";
    return 0;
}

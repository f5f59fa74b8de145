/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * two output streams and the files it leaves behind. A test gives start() a folder inside its own
 * temporary directory, which becomes the working directory and so the place of the database. It
 * then selects standard error as the read channel, waits for the first frame, and ends the run
 * through stop(). The two tests that move the database away send the signal themselves instead,
 * because there the program stays open on a message.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Runs the program itself under the offscreen platform and closes it the way
// the system does, with SIGTERM.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void bareProgramReportsTheMissingStyleSheet();
    void newDatabaseGetsItsLargePages();
    void programClosesCleanlyOnTermination();
    void englishWithoutTranslationFileStillStarts();
    void unusableDatabaseIsReported_data();
    void unusableDatabaseIsReported();
    void databaseHeldByAnotherInstanceIsReported();
    void replacedDatabaseIsKeptAsideAtTheEnd();
    void renamedDatabaseFolderIsKeptInTheBackupFolder();

private:
    // The defaults describe a failed run, so a process that stop() had to kill can never pass for
    // one that ended normally with code 0.
    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QByteArray out;
        QByteArray err;
    };

    QProcess *start(const QString &program, const QString &workDir, const QString &settings = QString(),
                    const QString &home = QString());
    // The waiting helpers return a bool rather than checking inside, because a failing QVERIFY
    // only leaves the function it stands in.
    bool waitForFirstFrame(QProcess *process);
    bool waitForError(QProcess *process, const QByteArray &text);
    Run stop(QProcess *process);

    // The process pointer is a usable key because no process is deleted before the test object
    // itself.
    QHash<QProcess *, QByteArray> errors; // standard error read so far
};

// The settings text is appended straight after the [General] header and one key, so it must
// consist of complete lines: "language=1\n" becomes a further key of that group. An empty home
// leaves the inherited HOME in place.
QProcess *TestStartup::start(const QString &program, const QString &workDir, const QString &settings,
                             const QString &home)
{
    const QString config = workDir + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/Zylandis"));
    QFile conf(config + QStringLiteral("/Zylandis/QUORVANE VNX.conf"));
    if (conf.open(QIODevice::WriteOnly))
        conf.write(("[General]\nupdateFeedUrl=\n" + settings).toUtf8());
    conf.close();

    // Owned by the test object: if a check fails before stop(), the process lives on until that
    // object is destroyed, and the QProcess destructor then kills it.
    auto *process = new QProcess(this);
    // setProcessEnvironment replaces the whole environment, so the copy of the current one keeps
    // what the child needs to load and run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QUORVANE_TRACE_FIRST_FRAME"), QStringLiteral("1"));
    if (!home.isEmpty())
        env.insert(QStringLiteral("HOME"), home);
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workDir);
    process->start(program, QStringList());
    return process;
}

bool TestStartup::waitForFirstFrame(QProcess *process)
{
    return waitForError(process, "first-frame");
}

// Gathers standard error until the text turns up, the process ends or the time is over. The search
// covers everything gathered so far, so a text split between two reads is still found. The
// reference into the hash stays valid because the loop inserts nothing into it.
bool TestStartup::waitForError(QProcess *process, const QByteArray &text)
{
    QByteArray &err = errors[process];
    QElapsedTimer timer;
    timer.start();
    // An upper bound only: the sanitizer build starts several times slower.
    while (timer.elapsed() < 90000) {
        process->waitForReadyRead(200);
        err += process->readAllStandardError();
        if (err.contains(text))
            return true;
        // Tested after reading and searching, so that a message printed just before the process
        // ended still counts.
        if (process->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

TestStartup::Run TestStartup::stop(QProcess *process)
{
    process->terminate(); // SIGTERM
    Run run;
    // After a kill the result keeps its failing defaults, and the output is not collected.
    if (!process->waitForFinished(60000)) {
        process->kill();
        process->waitForFinished();
        return run;
    }
    run.exitCode = process->exitCode();
    run.status = process->exitStatus();
    run.out = process->readAllStandardOutput();
    // waitForError has already taken the first part out of the process, so the full text is that
    // part followed by what is left.
    run.err = errors.value(process) + process->readAllStandardError();
    return run;
}

void TestStartup::bareProgramReportsTheMissingStyleSheet()
{
    QTemporaryDir dir;
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), dir.path());
    // waitForReadyRead watches the current read channel, by default standard output, and would not
    // wake for text on standard error.
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    const Run run = stop(process);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    // The whole of standard output is compared, so one additional line from the program fails the
    // test.
    QCOMPARE(run.out, QByteArray("stylesheet pas trouvée ouain ouain oauin \n"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("quorvane_bdd.db"))));
    QVERIFY2(!run.err.contains("ne peut pas"), run.err.constData());
}

void TestStartup::newDatabaseGetsItsLargePages()
{
    QTemporaryDir dir;
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), dir.path());
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    // The program must have ended before the file is read: with a write-ahead log, pages can stay
    // in the -wal file until a checkpoint.
    QCOMPARE(stop(process).exitCode, 0);
    QFile db(dir.filePath(QStringLiteral("quorvane_bdd.db")));
    QVERIFY(db.open(QIODevice::ReadOnly));
    // Eighteen bytes reach just to offset 17. A page size of 8192 is stored as 0x20 0x00, and (32
    // << 8) | 0 gives 8192 again.
    const QByteArray header = db.read(18);
    QCOMPARE(header.size(), 18);
    // Bytes 16 and 17 of an SQLite header hold the page size, big-endian.
    QCOMPARE((quint8(header.at(16)) << 8) | quint8(header.at(17)), 8192);
}

void TestStartup::programClosesCleanlyOnTermination()
{
    QTemporaryDir dir;
    QProcess *process = start(QStringLiteral(QUORVANE_PROGRAM), dir.path());
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    const Run run = stop(process);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.err.contains("ne peut pas être utilisée"), run.err.constData());
}

void TestStartup::englishWithoutTranslationFileStillStarts()
{
    QTemporaryDir dir;
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), dir.path(), QStringLiteral("language=1\n"));
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    const Run run = stop(process);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.status, QProcess::NormalExit);
}

void TestStartup::unusableDatabaseIsReported_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not a database") << QByteArray(4096, 'x');
    // These are 15 bytes, since the constructor stops at the terminating zero, which in a real
    // header is the sixteenth byte of the signature.
    QTest::newRow("truncated header") << QByteArray("SQLite format 3");
}

void TestStartup::unusableDatabaseIsReported()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    QFile db(dir.filePath(QStringLiteral("quorvane_bdd.db")));
    QVERIFY(db.open(QIODevice::WriteOnly));
    db.write(contents);
    db.close();
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), dir.path());
    process->setReadChannel(QProcess::StandardError);
    // The first frame is expected even here: a bad database is reported, but it must not keep the
    // program from starting or from ending with code 0.
    QVERIFY(waitForFirstFrame(process));
    const Run run = stop(process);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("ne peut pas être utilisée")), run.err.constData());
}

void TestStartup::databaseHeldByAnotherInstanceIsReported()
{
    QTemporaryDir dir;
    QProcess *first = start(QStringLiteral(QUORVANE_BARE), dir.path());
    first->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(first));
    // The same folder means the same database file. The first instance has already shown its
    // frame, so it is the one expected to hold the file.
    QProcess *second = start(QStringLiteral(QUORVANE_BARE), dir.path());
    second->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(second));
    // The second instance is stopped first, so that the first one is there for the whole of its
    // life.
    const Run secondRun = stop(second);
    const Run firstRun = stop(first);
    QCOMPARE(firstRun.exitCode, 0);
    QCOMPARE(secondRun.exitCode, 0);
    QVERIFY2(!QString::fromUtf8(firstRun.err).contains(QStringLiteral("ne peut pas être utilisée")),
             firstRun.err.constData());
    QVERIFY2(QString::fromUtf8(secondRun.err).contains(QStringLiteral("ne peut pas être utilisée")),
             secondRun.err.constData());
}

// Another database renamed over the program's while it runs: at its end the
// program leaves no journal of the lost file beside the other one, keeps
// what it held in a copy, and says where, in a box it then waits on.
void TestStartup::replacedDatabaseIsKeptAsideAtTheEnd()
{
    QTemporaryDir dir;
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), dir.path());
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    const QString file = dir.filePath(QStringLiteral("quorvane_bdd.db"));
    const QString other = dir.filePath(QStringLiteral("autre.db"));
    QVERIFY(QFile::exists(file + QStringLiteral("-wal")));
    QVERIFY(QFile::copy(file, other));
    // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses to.
    QCOMPARE(std::rename(qPrintable(other), qPrintable(file)), 0);

    process->terminate(); // SIGTERM
    // The program is killed right after this message, so the checks below need the copy made and
    // the journal removed by the time it is printed.
    QVERIFY2(waitForError(process, "est gardé dans"), errors.value(process).constData());
    process->kill();
    process->waitForFinished();
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("quorvane_bdd-recuperation-*.db")}).size(), 1);
}

// The database's folder renamed while the program runs: nothing can be
// written beside the lost file any more, yet the program still reads every
// page. The copy goes where the backups go, and the message names it.
void TestStartup::renamedDatabaseFolderIsKeptInTheBackupFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("base"));
    QVERIFY(QDir().mkpath(folder));
    // HOME points into the temporary directory, so the backup folder is looked for there and not
    // in the home of whoever runs the test.
    QProcess *process = start(QStringLiteral(QUORVANE_BARE), folder, QString(), dir.filePath(QStringLiteral("home")));
    process->setReadChannel(QProcess::StandardError);
    QVERIFY(waitForFirstFrame(process));
    QVERIFY(QDir().rename(folder, dir.filePath(QStringLiteral("renommé"))));

    process->terminate(); // SIGTERM
    QVERIFY2(waitForError(process, "est gardé dans"), errors.value(process).constData());
    process->kill();
    process->waitForFinished();
    const QString backups = dir.filePath(QStringLiteral("home/Documents/QuorvaneVNX2/backup"));
    const QStringList copies = QDir(backups).entryList({QStringLiteral("quorvane_bdd-recuperation-*.db")});
    QCOMPARE(copies.size(), 1);
    QVERIFY2(errors.value(process).contains(QDir(backups).filePath(copies.at(0)).toUtf8()),
             errors.value(process).constData());
    // The program must not create the folder again under its old name.
    QVERIFY(!QFileInfo::exists(folder));
}

// No GUI application is needed here, since the windows belong to the child process and the
// QProcess wait functions work without an event loop.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

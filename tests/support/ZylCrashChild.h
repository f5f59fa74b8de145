#ifndef ZYLCRASHCHILD_H
#define ZYLCRASHCHILD_H

#include <QProcess>
#include <QString>
#include <QStringList>

// The writer of a crash test: the test program started again as a child in
// the test's folder, told what to write through an environment variable, and
// killed (SIGKILL) in the middle of a write. The test kills it a delay after
// its first write ended, or it kills itself at a chosen insert
// (ZylCrashKillPoint); either way it must die as asked, after that first
// write, whose end it marks with markReady().
class ZylCrashChild
{
public:
    ZylCrashChild(const char *variable, const QString &dir);
    ZylCrashChild(const ZylCrashChild &) = delete;
    ZylCrashChild &operator=(const ZylCrashChild &) = delete;

    // The test's side. Each is false, with error() telling why, when the
    // child did not do as asked.
    [[nodiscard]] bool start(const QStringList &values);
    [[nodiscard]] bool killAfter(int delay);
    [[nodiscard]] bool waitForItsKillPoint();
    QString error() const { return m_error; }

    // The child's side: its values, none in the test itself.
    static QStringList values(const char *variable);
    // The store of its folder, with "Default" logged in.
    [[nodiscard]] static bool openStore();
    [[nodiscard]] static bool markReady();

private:
    bool isReady() const;
    bool fail(const QString &error);

    const char *m_variable;
    QString m_dir;
    QProcess m_process;
    QString m_error;
};

#endif

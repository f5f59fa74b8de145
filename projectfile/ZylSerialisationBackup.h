#ifndef ZYLSERIALISATIONBACKUP_H
#define ZYLSERIALISATIONBACKUP_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Every two minutes, writes the open analysis without a password to a new
// project file under Documents/QuorvaneVNX2/backup, after flushing the map or
// scenario page when it is the page on show; only when the analysis changed
// since its last backup of this run, or that file is gone.
class ZylSerialisationBackup : public QObject
{
    Q_OBJECT

public:
    static const int Interval = 120000;
    static const int DefaultKept = 50;

    // `documents` replaces the user's Documents folder (tests).
    explicit ZylSerialisationBackup(const QString &documents = QString());

    QString documents() const { return m_documents; }
    // The folder that holds the backups, one folder per analysis.
    QString folder() const;
    QTimer *timer() const { return m_timer; }
    // The file of the last backup that was written, empty when none was.
    QString lastFile() const { return m_lastFile; }

    // The page on show in the main window, given by the shell.
    using PageProvider = std::function<QObject *()>;
    static void setCurrentPageProvider(const PageProvider &provider);

    // Names a description takes in the backup paths.
    static QString folderName(const QString &description, int version);
    static QString fileName(const QString &description, const QDateTime &when);

signals:
    // A backup was not written; emitted for the first failure after a
    // success (or since the start) only, with the cause in the interface
    // language.
    void backupFailed(const QString &message);

private slots:
    void SerializeProjectSlot();

private:
    static void flushVisiblePage();
    static void prune(const QString &folder, int kept);
    void failed(const QString &description, const QString &cause);
    void failedToGather(const QString &description);
    bool unchangedSinceLastBackup(int id, const QByteArray &digest) const;

    // The last backup written of each analysis, by its id.
    struct Written {
        QByteArray digest;
        QString file;
    };
    QHash<int, Written> m_written;

    QString m_documents;
    QTimer *m_timer = nullptr;
    QString m_lastFile;
    bool m_failing = false;
};

#endif

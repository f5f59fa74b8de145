#pragma once

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>

// Records what the tests ask the desktop to open, instead of opening it.
class DesktopOpenings : public QObject
{
    Q_OBJECT
public:
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};

// Runs one of the poppler tools on a file and gives its standard output.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QByteArray fileStart(const QString &path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

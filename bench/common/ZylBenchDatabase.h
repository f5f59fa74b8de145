#ifndef ZYLBENCHDATABASE_H
#define ZYLBENCHDATABASE_H

#include <QString>
#include <QTemporaryDir>

// A fresh default SQLite store in a temporary working directory with the
// user "Default" logged in, removed with the object.
class ZylBenchDatabase
{
public:
    ZylBenchDatabase();
    ~ZylBenchDatabase();
    ZylBenchDatabase(const ZylBenchDatabase &) = delete;
    ZylBenchDatabase &operator=(const ZylBenchDatabase &) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    // Creates an analysis with its defaults and makes it current; its id, or -1.
    int createAnalyse(const QString &title);

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    bool m_open = false;
    QString m_error;
};

#endif

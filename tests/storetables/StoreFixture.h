#ifndef STOREFIXTURE_H
#define STOREFIXTURE_H

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh SQLite database in a temporary folder with every table, and
// helpers to create analyses with their default contents.
class StoreFixture
{
public:
    StoreFixture();
    ~StoreFixture();

    bool isOpen() const { return m_open; }
    QString path() const;

    // Creates an analysis with its defaults and makes it current; returns its id.
    int createAnalyse(const QString &title = QStringLiteral("Analyse"));
    void setCurrent(int idAnalyse);

    // Raw access for checks.
    static QVariant scalar(const QString &sql, const QVariantList &values = QVariantList());
    static int count(const QString &table, int idAnalyse);
    static int scenario(int idAnalyse, const QVariantMap &fields, int position = 0);

private:
    QTemporaryDir m_dir;
    QString m_connection;
    bool m_open = false;
};

#endif

#ifndef STOREFIXTURE_H
#define STOREFIXTURE_H

#include "ZylStoreTestDatabase.h"

#include <QString>
#include <QVariant>

// A fresh store (SQLite, or a test server with QUORVANE_STORE_DB) with
// the user "Default" logged in, and helpers to create analyses and read rows.
class StoreFixture
{
public:
    bool isOpen() const { return m_db.isOk(); }
    QString error() const { return m_db.error(); }

    // Creates an analysis with its defaults and makes it current; returns its id.
    int createAnalyse(const QString &title = QStringLiteral("Analyse"));
    void setCurrent(int idAnalyse);
    // Puts the modification date of an analysis far back, so a stamp shows.
    static void age(int idAnalyse);
    static QDateTime modified(int idAnalyse);

    static QString q(const QString &name) { return ZylStoreTestDatabase::q(name); }
    static QVariant scalar(const QString &sql, const QVariantList &values = QVariantList());
    // One column of the row of a table by id.
    static QVariant value(const QString &table, const QString &column, int id);
    // Rows of a table, all of them or those of one analysis.
    static int count(const QString &table, int idAnalyse = -1);
    // A scenario of the analysis with the given fields; returns its id.
    static int scenario(int idAnalyse, const QVariantMap &fields, int position = 0);
    // Ties a scenario to a cell as another writer of the database may: any
    // 64-bit values, which the record class would cut to int.
    static bool tieAsStored(int id, qlonglong row, qlonglong column);

private:
    ZylStoreTestDatabase m_db;
};

#endif

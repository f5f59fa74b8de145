#ifndef ZYLBDDCONNECTIONNOTICE_H
#define ZYLBDDCONNECTIONNOTICE_H

#include <QString>

class QSqlDatabase;
class ZylBddUser;

// What a switch to a server database tells its user beside its success.
// Tables left without the triggers that mark a row changed outside the
// program (an account without the TRIGGER right): said once per database,
// account and user of the program, and again only after the triggers were
// there once and went missing (the program's settings keep who was told).
// A Default that still opens with the password the README prints: said at
// every switch until someone changes it. And where the program works.
class ZylBddConnectionNotice
{
public:
    // The texts for the user who just opened db, given why its triggers are
    // missing (empty: they are all there) and the well-known password; empty
    // when nothing is to be said.
    static QString afterSwitch(const QSqlDatabase &db, const QString &user, const QString &triggersProblem,
                               const QString &wellKnownPassword);
    static QString missingTriggers(const QSqlDatabase &db, const QString &user, const QString &triggersProblem);
    static QString wellKnownDefault(const QSqlDatabase &db, const QString &wellKnownPassword);
    // True while the user's stored password (a digest, or an older row's
    // text) is still the well-known one.
    static bool opensWithWellKnown(const ZylBddUser &user, const QString &wellKnownPassword);
    // The database of a connection as the user is told where the program
    // works: "le fichier SQLite « chemin »", or "la base de données « nom »
    // du serveur PostgreSQL hôte:port"; never a password.
    static QString described(const QSqlDatabase &db);

    // The settings group of the notices given.
    static constexpr const char *SettingsGroup = "missingTriggersTold";

private:
    ZylBddConnectionNotice() = delete;
    static QString key(const QSqlDatabase &db, const QString &user);
};

#endif

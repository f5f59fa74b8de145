/*
 * Composes the French sentences shown to a user about the database just opened. afterSwitch joins
 * two independent checks: one compares the trigger problem it is handed with a mark kept in
 * QSettings, the other reads the Default account through ZylBddUserManager. Only the trigger check
 * leaves a trace, so calling it counts as having told the user. The hashed key ties that mark to
 * one connection and user, while described stands apart and only words where a connection leads.
 */
#include "ZylBddConnectionNotice.h"

#include <memory>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>

#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylPasswordDigest.h"
#include "ZylStoreLog.h"

QString ZylBddConnectionNotice::afterSwitch(const QSqlDatabase &db, const QString &user, const QString &triggersProblem,
                                           const QString &wellKnownPassword)
{
    // Braced initialisers run left to right, so the trigger notice comes first, and its mark is
    // written even if the caller drops the text.
    QStringList notices = {missingTriggers(db, user, triggersProblem), wellKnownDefault(db, wellKnownPassword)};
    // Removing the empty texts keeps the join from leaving a stray blank gap when just one notice
    // applies, and gives an empty result when neither does.
    notices.removeAll(QString());
    return notices.join(QStringLiteral("\n\n"));
}

QString ZylBddConnectionNotice::wellKnownDefault(const QSqlDatabase &db, const QString &wellKnownPassword)
{
    if (db.driverName() == QLatin1String("QSQLITE"))
        return QString(); // a local file is its user's alone
    // The unique_ptr takes ownership of the returned user; a database without a Default account
    // yields null and thus no notice.
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user || !opensWithWellKnown(*user, wellKnownPassword))
        return QString();
    return QCoreApplication::translate("ZylBddConnectionNotice",
                                       "Le compte Default de cette base de données partagée s'ouvre encore avec le "
                                       "mot de passe que le README donne à tous : connectez-vous en Default et "
                                       "changez-le (Utilisateur → Changer mon mot de passe).");
}

bool ZylBddConnectionNotice::opensWithWellKnown(const ZylBddUser &user, const QString &wellKnownPassword)
{
    const QString stored = user.password();
    // The bound is tested first, so check never runs on a stored value that withinBound rejects.
    return ZylPasswordDigest::withinBound(stored) && ZylPasswordDigest::check(stored, wellKnownPassword);
}

QString ZylBddConnectionNotice::missingTriggers(const QSqlDatabase &db, const QString &user,
                                                const QString &triggersProblem)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    const QString told = key(db, user);
    if (triggersProblem.isEmpty()) {
        if (settings.contains(told))
            settings.remove(told); // they are there: their loss is said again
        return QString();
    }
    // A key never written reads as an invalid QVariant, hence false, and the notice goes on to be
    // given.
    if (settings.value(told).toBool())
        return QString();
    settings.setValue(told, true);
    // status() reports a failed write only once sync() has tried it; a failure is just logged, and
    // the text is still returned.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcStore) << "the notice of the missing triggers could not be kept: it comes again";
    const QString account = db.userName();
    const QString lead =
        account.isEmpty()
            ? QCoreApplication::translate("ZylBddConnectionNotice",
                                          "Tant que le propriétaire de cette base de données n'aura pas accordé le "
                                          "droit TRIGGER à ce compte,")
            : QCoreApplication::translate("ZylBddConnectionNotice",
                                          "Tant que le propriétaire de cette base de données n'aura pas accordé le "
                                          "droit TRIGGER au compte « %1 »,")
                  .arg(account);
    return lead + QLatin1Char(' ')
           + QCoreApplication::translate(
               "ZylBddConnectionNotice",
               "les modifications faites en dehors du programme (à la main, par un script) n'y seront pas "
               "remarquées : une page lue avant les remplacera à son enregistrement, sans rien demander. Ce message "
               "n'est montré qu'une fois.")
           + QLatin1Char('\n') + triggersProblem;
}

QString ZylBddConnectionNotice::described(const QSqlDatabase &db)
{
    const QString driver = db.driverName();
    if (driver == QLatin1String("QSQLITE"))
        return QCoreApplication::translate("ZylBddConnectionNotice", "le fichier SQLite « %1 »")
            .arg(QFileInfo(db.databaseName()).absoluteFilePath());
    if (driver == QLatin1String("QODBC")) {
        // A connection string may carry its password.
        QString source = db.databaseName();
        // The match takes the semicolon before the pair and stops at the next one:
        // "DSN=x;PWD=y;UID=z" becomes "DSN=x;UID=z".
        source.remove(QRegularExpression(QStringLiteral("(^|;)\\s*(PWD|PASSWORD)\\s*=[^;]*"),
                                         QRegularExpression::CaseInsensitiveOption));
        return QCoreApplication::translate("ZylBddConnectionNotice", "la source de données ODBC « %1 »").arg(source);
    }
    // Every driver not handled so far, other than QPSQL, is worded as MySQL.
    const QString server = driver == QLatin1String("QPSQL") ? QStringLiteral("PostgreSQL") : QStringLiteral("MySQL");
    if (db.hostName().isEmpty())
        return QCoreApplication::translate("ZylBddConnectionNotice",
                                           "la base de données « %1 » du serveur %2 de cet ordinateur")
            .arg(db.databaseName(), server);
    // An unset port is -1 in Qt, so the host then stands alone.
    const QString address = db.port() > 0 ? QStringLiteral("%1:%2").arg(db.hostName()).arg(db.port()) : db.hostName();
    return QCoreApplication::translate("ZylBddConnectionNotice", "la base de données « %1 » du serveur %2 %3")
        .arg(db.databaseName(), server, address);
}

// The database and the account on the server, and the user of the program;
// hashed, since a settings key may not hold every character.
QString ZylBddConnectionNotice::key(const QSqlDatabase &db, const QString &user)
{
    // The null separator keeps neighbouring parts apart: "ab","c" and "a","bc" give different
    // keys. Changing the parts, their order or the hash orphans the marks already stored, and the
    // notices come again.
    const QStringList parts = {db.driverName(), db.hostName(), QString::number(db.port()), db.databaseName(),
                               db.userName(), user};
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QChar(0)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

#pragma once

#include <QObject>
#include <QStringList>

// Logging in and the administration of users, for the QML pages.
class ZylAuthController : public QObject
{
    Q_OBJECT

public:
    explicit ZylAuthController(QObject *parent = nullptr);

    Q_INVOKABLE bool checkPass(const QString &nom, const QString &pass);
    Q_INVOKABLE QStringList getUsersName();
    Q_INVOKABLE QString getCurrentUserName();
    // Only the user or a super-user may delete an account, and not while it
    // is the only one that may open an analysis; lastError() then says why.
    Q_INVOKABLE bool deleteUser(const QString &nom);
    Q_INVOKABLE bool deleteCurrentUser();
    // Why the last deletion of an account did not happen, as the page shows it.
    Q_INVOKABLE QString lastError() const;
    // False when the store refused or could not write the user.
    Q_INVOKABLE bool addUser(const QString &n, const QString &pass, bool isSuperUser);
    // The page refuses a name that is empty or only spaces before it asks the store.
    Q_INVOKABLE bool isValidUserName(const QString &name);
    // A super-user may make another; a database without one lets its user make the first.
    Q_INVOKABLE bool mayCreateSuperUser();
    Q_INVOKABLE bool userExist(const QString &o);
    Q_INVOKABLE bool checkCurrentUserPass(const QString &pass);
    Q_INVOKABLE bool changeCurrentUserPass(const QString &pass);

private:
    bool reportDeletion(bool deleted, bool allowed, const QStringList &heldAlone);

    QString m_lastError;

signals:
    // Emitted by the login page once checkPass has succeeded.
    void auth_authentificationVerified();
};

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
    Q_INVOKABLE void deleteUser(const QString &nom);
    Q_INVOKABLE void deleteCurrentUser();
    Q_INVOKABLE void addUser(const QString &n, const QString &pass, bool isSuperUser);
    Q_INVOKABLE bool userExist(const QString &o);
    Q_INVOKABLE bool checkCurrentUserPass(const QString &pass);
    Q_INVOKABLE bool changeCurrentUserPass(const QString &pass);

signals:
    // Emitted by the login page once checkPass has succeeded.
    void auth_authentificationVerified();
};

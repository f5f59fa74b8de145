/*
 * Holds one user's record for the QDjango mapper, which reads and writes it through the Qt
 * properties. The two dates take a path of their own: their properties name the private stored
 * accessors, while other code uses the public ones with local moments. Both dates and the email
 * may be null in the database.
 */
#ifndef ZYLBDDUSER_H
#define ZYLBDDUSER_H

#include <QDjangoModel.h>
#include <QDateTime>
#include <QString>

class ZylBddUser : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(QDateTime dateJoined READ storedDateJoined WRITE setStoredDateJoined)
    Q_PROPERTY(QDateTime dateLastLogin READ storedDateLastLogin WRITE setStoredDateLastLogin)
    Q_PROPERTY(bool isSuperUser READ isSuperUser WRITE setIsSuperUser)
    Q_PROPERTY(QString email READ email WRITE setEmail)
    Q_CLASSINFO("dateJoined", "null=true")
    Q_CLASSINFO("dateLastLogin", "null=true")
    Q_CLASSINFO("email", "null=true")

public:
    explicit ZylBddUser(QObject *parent = nullptr);

    QString name() const;
    QString password() const;
    QDateTime dateJoined() const;
    QDateTime dateLastLogin() const;
    bool isSuperUser() const;
    QString email() const;


public slots:
    void setName(const QString &name);
    void setPassword(const QString &password);
    void setDateJoined(const QDateTime &dateJoined);
    void setDateLastLogin(const QDateTime &dateLastLogin);
    void setIsSuperUser(bool isSuperUser);
    void setEmail(const QString &email);

private:
    // The dates as the mapper writes and reads them (see ZylBddSql::boundDate
    // and driverDate); the object holds local moments.
    QDateTime storedDateJoined() const;
    // Private accessors serve the properties because the code moc generates belongs to this class.
    QDateTime storedDateLastLogin() const;
    void setStoredDateJoined(const QDateTime &stored);
    void setStoredDateLastLogin(const QDateTime &stored);

    QString m_name;
    QString m_password;
    QDateTime m_dateJoined;
    QDateTime m_dateLastLogin;
    // No superuser until setIsSuperUser() or a loaded row says so.
    bool m_isSuperUser = false;
    QString m_email;
};

#endif

/*
 * Holds a user account record whose dates exist in two forms: the plain accessors give the value
 * as kept in memory, and the stored ones convert it through ZylBddSql on the way out and in.
 */
#include "ZylBddUser.h"

#include "ZylBddSql.h"


ZylBddUser::ZylBddUser(QObject *parent)
    : QDjangoModel(parent)
{
}

QString ZylBddUser::name() const
{
    return m_name;
}

void ZylBddUser::setName(const QString &name)
{
    m_name = name;
}

QString ZylBddUser::password() const
{
    return m_password;
}

void ZylBddUser::setPassword(const QString &password)
{
    m_password = password;
}

QDateTime ZylBddUser::dateJoined() const
{
    return m_dateJoined;
}

void ZylBddUser::setDateJoined(const QDateTime &dateJoined)
{
    m_dateJoined = dateJoined;
}

QDateTime ZylBddUser::dateLastLogin() const
{
    return m_dateLastLogin;
}

void ZylBddUser::setDateLastLogin(const QDateTime &dateLastLogin)
{
    m_dateLastLogin = dateLastLogin;
}

bool ZylBddUser::isSuperUser() const
{
    return m_isSuperUser;
}

void ZylBddUser::setIsSuperUser(bool isSuperUser)
{
    m_isSuperUser = isSuperUser;
}

QString ZylBddUser::email() const
{
    return m_email;
}

void ZylBddUser::setEmail(const QString &email)
{
    m_email = email;
}

QDateTime ZylBddUser::storedDateJoined() const
{
    // Converts on each call and leaves the member unchanged, so repeated reads do not convert
    // twice.
    return ZylBddSql::boundDate(m_dateJoined);
}

QDateTime ZylBddUser::storedDateLastLogin() const
{
    return ZylBddSql::boundDate(m_dateLastLogin);
}

void ZylBddUser::setStoredDateJoined(const QDateTime &stored)
{
    // Pass only values in stored form here; an ordinary date belongs in setDateJoined, which skips
    // the conversion.
    m_dateJoined = ZylBddSql::driverDate(stored);
}

void ZylBddUser::setStoredDateLastLogin(const QDateTime &stored)
{
    // Writes the same member as setDateLastLogin, so the later call wins.
    m_dateLastLogin = ZylBddSql::driverDate(stored);
}

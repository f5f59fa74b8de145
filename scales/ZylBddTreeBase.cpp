#include "ZylBddTreeBase.h"

#include <QCoreApplication>
#include <QSettings>

QString ZylBddTreeBase::ownFormat(Base base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return QStringLiteral("bdd-danger");
    case ZylPageHost::SystemeBase:
        return QStringLiteral("bdd-systeme");
    case ZylPageHost::EvtRedouteBase:
        return QStringLiteral("bdd-evt-redoute");
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return QStringLiteral("bdd-intitule-action");
}

QString ZylBddTreeBase::fileName(Base base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        // The English danger base is a base of its own.
        return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                           .value(QStringLiteral("language")).toInt() == 1 ? QStringLiteral("bdd-hazardous.xml")
                                                                           : QStringLiteral("bdd-danger.xml");
    case ZylPageHost::SystemeBase:
        return QStringLiteral("bdd-systeme.xml");
    case ZylPageHost::EvtRedouteBase:
        return QStringLiteral("bdd-evt-redoute.xml");
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return QStringLiteral("bdd-intitule-action.xml");
}

/*
 * Owns the one web profile that captures share and ties the scheme, its handler and the request
 * filter to it. registerScheme has to run first; the profile is then built on first use, and
 * publish and withdraw bracket the time a page can be loaded.
 */
#include "ZylExportWebProfile.h"

#include "ZylExportRequestInterceptor.h"
#include "ZylExportSchemeHandler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

const char ZylExportWebProfile::scheme[] = "quorvane-export";

namespace {

struct Parts
{
    // Becomes null when the application deletes the profile. The handler is the profile's child
    // and dies with it, but its plain pointer does not clear, so profile is tested before handler
    // is used.
    QPointer<QWebEngineProfile> profile;
    ZylExportSchemeHandler *handler = nullptr;
};

Parts &parts()
{
    static Parts p;
    return p;
}

} // namespace

void ZylExportWebProfile::registerScheme()
{
    // An unknown scheme comes back with an empty name, so only a repeated call returns here.
    if (QWebEngineUrlScheme::schemeByName(scheme).name() == scheme)
        return;
    QWebEngineUrlScheme pageScheme(scheme);
    // Path syntax means scheme and path without a host, the form of the URLs that the handler's
    // publish builds.
    pageScheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    pageScheme.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(pageScheme);
}

QWebEngineProfile *ZylExportWebProfile::profile()
{
    Parts &p = parts();
    if (!p.profile) {
        // In memory, without a name: nothing is cached or stored on disk.
        // It lives with the application, after every capture's page.
        p.profile = new QWebEngineProfile(QCoreApplication::instance());
        p.profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p.profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        p.handler = new ZylExportSchemeHandler(p.profile);
        p.profile->installUrlSchemeHandler(scheme, p.handler);
        p.profile->setUrlRequestInterceptor(new ZylExportRequestInterceptor(p.profile));
    }
    return p.profile;
}

QUrl ZylExportWebProfile::publish(const QByteArray &html)
{
    // Called for its effect: the handler exists only once the profile has been built.
    profile();
    return parts().handler->publish(html);
}

void ZylExportWebProfile::withdraw(const QUrl &url)
{
    if (parts().profile)
        parts().handler->withdraw(url);
}

bool ZylExportWebProfile::isPublished(const QUrl &url)
{
    return parts().profile && parts().handler->isPublished(url);
}

int ZylExportWebProfile::publishedCount()
{
    return parts().profile ? parts().handler->count() : 0;
}

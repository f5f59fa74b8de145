/*
 * Forwards C-style update calls to one ZylUpdater held in a file-level pointer. Whichever
 * configuration or check call comes first creates it, later calls reuse it and cleanup deletes it.
 * The feed and the application details have to be set before win_sparkle_init(), which starts the
 * check itself.
 */
#include "ZylWinSparkle.h"

#include "ZylUpdater.h"

#include <QString>

namespace {

ZylUpdater *updater = nullptr;

ZylUpdater *ensureUpdater()
{
    if (!updater)
        updater = new ZylUpdater;
    return updater;
}

QString fromUtf16(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

void win_sparkle_set_appcast_url(const char *url)
{
    ensureUpdater()->setFeedUrl(QUrl(QString::fromUtf8(url)));
}

void win_sparkle_set_app_details(const char16_t *companyName, const char16_t *appName,
                                 const char16_t *appVersion)
{
    ensureUpdater()->setAppDetails(fromUtf16(companyName), fromUtf16(appName), fromUtf16(appVersion));
}

void win_sparkle_set_can_shutdown_callback(win_sparkle_can_shutdown_callback_t callback)
{
    ensureUpdater()->setCanShutdownCallback(callback);
}

void win_sparkle_set_shutdown_request_callback(win_sparkle_shutdown_request_callback_t callback)
{
    ensureUpdater()->setShutdownRequestCallback(callback);
}

void win_sparkle_init()
{
    ZylUpdater *u = ensureUpdater();
    // Later show events of the window configure again but check only once.
    if (!u->hasChecked())
        u->checkForUpdates(true);
}

void win_sparkle_check_update_without_ui()
{
    ensureUpdater()->checkForUpdates(false);
}

void win_sparkle_cleanup()
{
    delete updater;
    // Without this a second cleanup would delete the object twice; with it, a later call builds a
    // new, unconfigured updater.
    updater = nullptr;
}

ZylUpdater *win_sparkle_updater()
{
    return updater;
}

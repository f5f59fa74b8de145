#pragma once

// The update calls of the main window, served by our own appcast updater
// (ZylUpdater) instead of the Windows-only updater library.

using win_sparkle_can_shutdown_callback_t = int (*)();
using win_sparkle_shutdown_request_callback_t = void (*)();

void win_sparkle_set_appcast_url(const char *url);
void win_sparkle_set_app_details(const char16_t *companyName, const char16_t *appName,
                                 const char16_t *appVersion);
void win_sparkle_set_can_shutdown_callback(win_sparkle_can_shutdown_callback_t callback);
void win_sparkle_set_shutdown_request_callback(win_sparkle_shutdown_request_callback_t callback);
void win_sparkle_init();
void win_sparkle_check_update_without_ui();
void win_sparkle_cleanup();

class ZylUpdater;
// The updater behind the calls above; null before the first configuration call
// and after win_sparkle_cleanup().
ZylUpdater *win_sparkle_updater();

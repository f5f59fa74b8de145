/*
 * Blocks each request that is not a main-frame load of a page still published, so a withdrawn URL,
 * or a published one inside a frame, is refused too.
 */
#include "ZylExportRequestInterceptor.h"

#include "ZylExportWebProfile.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

void ZylExportRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const bool page = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        && ZylExportWebProfile::isPublished(info.requestUrl());
    if (!page) {
        qCDebug(lcExport) << "page capture refuses" << info.requestUrl().toString();
        info.block(true);
    }
}

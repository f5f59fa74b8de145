/*
 * Keeps the generated pages in memory by URL and answers each request from that table.
 */
#include "ZylExportSchemeHandler.h"

#include "ZylExportWebProfile.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

QUrl ZylExportSchemeHandler::publish(const QByteArray &html)
{
    QUrl url;
    url.setScheme(QLatin1String(ZylExportWebProfile::scheme));
    // The counter only grows, from page-1 on, so a withdrawn URL is not handed out again.
    url.setPath(QStringLiteral("page-%1").arg(++next));
    pages.insert(url, html);
    return url;
}

void ZylExportSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const auto found = pages.constFind(job->requestUrl());
    if (found == pages.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job is the buffer's parent: the buffer must outlive this function, since the reply is
    // read later.
    auto *body = new QBuffer(job);
    body->setData(found.value());
    job->reply(QByteArrayLiteral("text/html"), body);
}

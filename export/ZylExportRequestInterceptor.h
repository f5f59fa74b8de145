#ifndef ZYLEXPORTREQUESTINTERCEPTOR_H
#define ZYLEXPORTREQUESTINTERCEPTOR_H

#include <QWebEngineUrlRequestInterceptor>

// Lets through only the generated pages themselves: whatever a page's text
// names (pictures, style sheets, links, frames) is refused.
class ZylExportRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

#endif

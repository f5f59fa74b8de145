#ifndef ZYLREPORTPAGE_H
#define ZYLREPORTPAGE_H

#include <QWebEnginePage>

// Web page of a generated report: it shows the document it was given and
// follows no link, script or other load.
class ZylReportPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit ZylReportPage(QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    bool m_loaded = false;
};

#endif

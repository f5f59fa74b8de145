#ifndef ZYLEXPORTFROMHTML_H
#define ZYLEXPORTFROMHTML_H

#include <QObject>
#include <QString>
#include <QUrl>

class QWebEngineView;
class ZylCapture;

// Renders an HTML text into the file at a path: a hidden web view loads the
// text and a capture writes it in the format of the path's last suffix. The
// view and the capture are freed as soon as the file is written or has
// failed; deleting this object before then cancels the file.
class ZylExportFromHtml : public QObject
{
    Q_OBJECT
public:
    ZylExportFromHtml(const QString &html, const QString &path);
    ~ZylExportFromHtml() override;

    // False when the suffix names no format the capture writes: then nothing
    // was made and nothing will be written.
    bool isStarted() const { return started; }
    // Hidden web views of the captures that still exist, in the whole process.
    static int liveViews();

signals:
    void finished(bool written, QString path);

private:
    void captureFinished(bool written);
    void release();

    int delay = 50;
    int width = 800;
    int height = 1;
    ZylCapture *capture = nullptr;
    QWebEngineView *view = nullptr;
    QString path;
    QUrl page;
    bool started = false;
};

#endif

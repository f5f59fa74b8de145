#ifndef ZYLCAPTURE_H
#define ZYLCAPTURE_H

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

class QImage;
class QWebEngineView;

// Writes the page loaded in a hidden web view to a file, in the format of the
// file's suffix: an SVG drawing, a PDF (also for ".ps"), or a picture. It
// waits for the page to load, lets it lay out and takes the page's size,
// waits again, then writes.
//
// The view is painted through a PDF of one page of the contents' size: the
// web view draws on its own surface, which a widget painter does not reach.
class ZylCapture : public QObject
{
    Q_OBJECT
public:
    ZylCapture(QWebEngineView *view, const QString &target, int delay, int format, const QString &formatName);

    static QMap<QString, int> formats();
    // The format number of a suffix (case-sensitive), or -1.
    static int formatOf(const QString &suffix);
    // Whether the capture writes anything for a format number: not for
    // "itext" and "html", nor for a picture format no image writer here makes.
    static bool writes(int format);

    // Opens a written picture with the desktop's handler.
    static void openWithDesktop(const QString &path);

public slots:
    void slotDocumentComplete(bool ok);
    void slotTimeout();
    void slotDelayed();

signals:
    // Sent once, when the file is complete or could not be written.
    void finished(bool written);

private:
    void capture();
    void printed(const QByteArray &pdf);
    bool writeRendering(const QByteArray &pdf);
    bool renderPdf(const QByteArray &pdf, QImage &image) const;
    void finish(bool written);

    QString target;
    int delay;
    QWebEngineView *view;
    int format;
    QString formatName;
    QSize contents;
    int sizeWaits = 0;
    bool done = false;
};

#endif

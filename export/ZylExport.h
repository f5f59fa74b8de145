#ifndef ZYLEXPORT_H
#define ZYLEXPORT_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ZylExportFromHtml;

// Base of the exporters that the export factory makes. An exporter writes its
// table either as a spreadsheet file (csv, xlsx, xls) or as an HTML page
// rendered to PDF, SVG or a picture; the last suffix of the path decides.
//
// exportTo answers false when nothing will be written, and then says nothing
// more. When it answers true, exportFinished follows exactly once: before
// exportTo returns for a spreadsheet, once the page is rendered for the rest.
class ZylExport : public QObject
{
    Q_OBJECT
public:
    explicit ZylExport(QObject *parent = nullptr);
    ~ZylExport() override;

    virtual bool exportToSpreadsheet(QString path) = 0;
    virtual bool exportToHtml(QString path) = 0;
    bool exportTo(QString path);

    // True between an accepted page export and its exportFinished.
    bool isPending() const { return pending; }

    // Head of every table page, with its style sheet, up to the open body.
    static QString htmlHead();
    // "<table ...> <thead>" and the ending after the last row.
    static QString htmlTableOpening();
    static QString htmlEnding();
    // The local path of a file URL (as the QML file dialog gives it) or of a
    // plain path; empty for any other URL, which names no file we may write.
    static QString localPathOf(const QString &url);
    // Whether a path's last suffix names a spreadsheet file.
    static bool isSpreadsheetPath(const QString &path);

    // Lets an owner drop its previous exporter: one that is done goes now,
    // one still rendering goes once its file is written or has failed, and
    // its end reaches no one: the owner waits for the export that replaced it.
    static void discard(ZylExport *exporter);
    // The same for any job that has isPending() and ends with finished.
    template<typename Job>
    static void discardJob(Job *job, void (Job::*finished)(bool, QString));

signals:
    void exportFinished(bool written, QString path);

protected:
    // Writes the titles and rows through the table-file writers; true when
    // the file is complete (and exportFinished has been sent).
    bool writeSpreadsheet(const QString &path, const QStringList &titles, const QList<QStringList> &rows);
    // Hands the page to a new capture; true when its format is one the
    // capture writes (exportFinished then follows when it is done).
    bool startCapture(const QString &html, const QString &path);
    // For a page that another renderer writes: the export is pending from
    // pageStarted until pageFinished, which tells the owner.
    void pageStarted() { pending = true; }
    void pageFinished(bool written, const QString &path);

    ZylExportFromHtml *htmlCapture = nullptr;

private:

    bool pending = false;
};

template<typename Job>
void ZylExport::discardJob(Job *job, void (Job::*finished)(bool, QString))
{
    if (!job)
        return;
    if (!job->isPending()) {
        delete job;
        return;
    }
    // Its owner now waits for the job that replaces it: the end of this one
    // must not pass for that one's. It outlives its owner until it is done.
    job->setParent(nullptr);
    QObject::disconnect(job, finished, nullptr, nullptr);
    QObject::connect(job, finished, job, &QObject::deleteLater);
}

#endif

#ifndef ZYLANALYSECONSISTENCYCHECK_H
#define ZYLANALYSECONSISTENCYCHECK_H

#include <QCoreApplication>
#include <QStringList>

class QWidget;

// The scenarios of the current analysis examined as a whole before results
// are computed: non-conformities (warnings) and blocking errors, shown in a
// report window when there is anything to report.
class ZylAnalyseConsistencyCheck
{
    Q_DECLARE_TR_FUNCTIONS(ZylAnalyseConsistencyCheck)

public:
    struct Findings
    {
        QStringList warnings;
        QStringList errors;
    };

    // True when computing may go on (no blocking error). The report, if any,
    // is a window of owner's (the main window).
    static bool check(QWidget *owner = nullptr);
    // The rules over the current analysis, in table order, without a window.
    static Findings evaluate();
    static QString reportHtml(const QStringList &warnings, const QStringList &errors);
    // A new report window, shown and raised; it deletes itself when closed.
    // Modal, it stays above its owner's window, and opens inside the screen.
    static QWidget *showReport(const QStringList &warnings, const QStringList &errors, QWidget *owner = nullptr);

private:
    ZylAnalyseConsistencyCheck() = delete;
};

#endif

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns a close request by the system (SIGTERM, SIGINT, SIGHUP) into a signal
// delivered in the GUI thread, so that the window can save before quitting.
class ZylTerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ZylTerminationWatcher(QObject *parent = nullptr);
    ~ZylTerminationWatcher() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};

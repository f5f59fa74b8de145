#ifndef ZYLMODALGUARD_H
#define ZYLMODALGUARD_H

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Fails the running test on a message box that nobody answers, and closes
// it: left open, it would hold the test until its time limit. A box that a
// page opens where the test's answer cannot reach (a page's destructor runs
// the base class's own box) is the usual case; boxes that a test answers
// itself are answered well within the patience.
class ZylModalGuard : public QObject
{
public:
    // Once per test program; the application owns the guard.
    static ZylModalGuard *install()
    {
        static QPointer<ZylModalGuard> guard;
        if (!guard)
            guard = new ZylModalGuard(qApp);
        return guard;
    }

    // The texts of the boxes it closed.
    QStringList closedTexts() const { return m_closed; }
    // Outside a running test (a program's own mode) it only closes and notes.
    void setFailsTheTest(bool fails) { m_failsTest = fails; }

private:
    static constexpr int kPatienceMs = 5000;

    explicit ZylModalGuard(QObject *parent) : QObject(parent)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { check(); });
        m_poll.start(100);
    }

    void check()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box != m_seen) {
            m_seen = box;
            m_since.start();
            return;
        }
        if (!box || m_since.elapsed() < kPatienceMs)
            return;
        const QByteArray text = box->text().toUtf8();
        m_closed << box->text();
        m_seen = nullptr;
        box->reject();
        if (!m_failsTest)
            return;
        // As a failed check, so that a test of the guard can expect it.
        QTest::qVerify(false, "every message box answered", ("nobody answered: " + text).constData(), __FILE__,
                       __LINE__);
    }

    QTimer m_poll;
    QPointer<QMessageBox> m_seen;
    QElapsedTimer m_since;
    QStringList m_closed;
    bool m_failsTest = true;
};

#endif

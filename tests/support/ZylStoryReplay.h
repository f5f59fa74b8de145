#ifndef ZYLSTORYREPLAY_H
#define ZYLSTORYREPLAY_H

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QSet>
#include <QtTest>

// The functions of some test programs tell a story: each starts where the
// ones before it left off (a user logged in, an analysis open, a user
// added). So that each function runs alone as well (`tst_x someFunction`),
// init() first runs, in order, the steps before it that did not run. A
// function with a data table is no step: it makes what it needs itself.
class ZylStoryReplay
{
public:
    // From init().
    void catchUp(QObject *test)
    {
        const QByteArray current = QTest::currentTestFunction();
        const QMetaObject *meta = test->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            if (name == current)
                return;
            if (!isStep(meta, method) || m_ran.contains(name))
                continue;
            m_ran.insert(name);
            if (!method.invoke(test, Qt::DirectConnection) || QTest::currentTestFailed()) {
                QTest::qFail(("the earlier step " + name + " failed").constData(), __FILE__, __LINE__);
                return;
            }
        }
    }
    // From cleanup().
    void ran() { m_ran.insert(QTest::currentTestFunction()); }

private:
    static bool isStep(const QMetaObject *meta, const QMetaMethod &method)
    {
        static const QSet<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
        const QByteArray name = method.name();
        return method.methodType() == QMetaMethod::Slot && method.parameterCount() == 0
               && !fixtures.contains(name) && !name.endsWith("_data")
               && meta->indexOfMethod(name + "_data()") < 0;
    }

    QSet<QByteArray> m_ran;
};

#endif

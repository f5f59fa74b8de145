/*
 * Runs the QML form tests against a temporary database. The setup object opens it before QML is
 * loaded, then gives each engine a `fixture` object, through which the tests write and read rows,
 * and a `nav` object that records the item asked for. That navigation object is also registered as
 * a QML singleton, so what a form asks through its import can be read back through `nav`. The
 * database exists only between applicationAvailable and cleanupTestCase, and the calls of
 * `fixture` rely on it.
 */
#include "SheetsFixture.h"

#include "ZylFicheRisquesController.h"
#include "ZylFicheSecuriteController.h"
#include "ZylUtilsQml.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

#include <memory>

// Stands for the navigation controller: remembers the dashboard item asked for.
class FakeNavController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastItem MEMBER m_lastItem)
public:
    Q_INVOKABLE void setDashboardItem(const QString &name) { m_lastItem = name; }

private:
    QString m_lastItem;
};

// What the form tests read and write in the temporary database.
class FormsFixture : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE int addEntry(bool reduc, const QString &name) { return SheetsFixture::addEntry(reduc, name, 1); }
    // Table and column names cannot be bound as values, so they are quoted into the text; the
    // value and then the entry are bound, in the order of the question marks.
    Q_INVOKABLE bool setSheet(bool reduc, int entry, const QString &field, const QVariant &value)
    {
        return ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                              .arg(StoreFixture::q(SheetsFixture::sheetTable(reduc)),
                                                   StoreFixture::q(field), StoreFixture::q("gestion_id")),
                                          {value, entry});
    }
    Q_INVOKABLE QVariant sheetValue(bool reduc, int entry, const QString &field)
    {
        return SheetsFixture::sheetValue(reduc, field, entry);
    }
    Q_INVOKABLE QVariant entryValue(bool reduc, int entry, const QString &column)
    {
        return SheetsFixture::entryValue(reduc, column, entry);
    }
    Q_INVOKABLE bool link(bool reduc, int scenario, int entry) { return SheetsFixture::link(reduc, scenario, entry); }
    // Adds a new scenario on each call, with gi and vi both 1, to the fixture's analysis; it reads
    // m_db, so it must not run before applicationAvailable.
    Q_INVOKABLE int scenario(int position)
    {
        return StoreFixture::scenario(m_db->analyse(), {{"gi", 1}, {"vi", 1}}, position);
    }

    // A pointer, because the setup object that holds this one is built before the application,
    // while the database has to wait for it.
    std::unique_ptr<SheetsFixture> m_db;
};

class FormsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Set before the database opens: QSettings and QStandardPaths derive their locations from
        // these names.
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX tests"));
        m_fixture.m_db = std::make_unique<SheetsFixture>();
        if (!m_fixture.m_db->isOpen())
            qFatal("no test database: %s", qPrintable(m_fixture.m_db->error()));
        qmlRegisterType<ZylFicheRisquesController>("com.zyl.ficheRisquesController", 1, 0, "ZylFicheRisquesController");
        qmlRegisterType<ZylFicheSecuriteController>("com.zyl.ficheSecuriteController", 1, 0,
                                                    "ZylFicheSecuriteController");
        // QML gets this very object and does not own it, so it must outlive the engines; as a
        // member of the setup object it does.
        qmlRegisterSingletonInstance("com.zyl.nav", 1, 0, "ZylNavController", &m_nav);
        // The export chooser adds the chosen filter's extension through it.
        qmlRegisterType<ZylUtilsQml>("com.zyl.utilsqml", 1, 0, "ZylUtilsQml");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
        engine->rootContext()->setContextProperty(QStringLiteral("nav"), &m_nav);
    }
    // Closed here, while the application still exists; the setup object itself goes later, after
    // the application.
    void cleanupTestCase() { m_fixture.m_db.reset(); }

private:
    FormsFixture m_fixture;
    FakeNavController m_nav;
};

QUICK_TEST_MAIN_WITH_SETUP(sheetforms, FormsSetup)

#include "tst_sheetforms.moc"

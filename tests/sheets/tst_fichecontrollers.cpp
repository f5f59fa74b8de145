#include "../support/ZylAnalyseGone.h"
#include "SheetsFixture.h"

#include "ZylFicheRisquesController.h"
#include "ZylBddStatus.h"
#include "ZylFicheSecuriteController.h"
#include "ZylGestionFichesStore.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylBddSql.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <functional>
#include <memory>
#include <QtTest>

// The two form controllers against a temporary database.
class TestFicheControllers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void newSheetIsNumberedInCreationOrder();
    void saveRenamesTheEntryAndWritesItsRates();
    void safetySaveRenamesAndWritesItsRates();
    void typedNumberRenamesAndZeroIsDerivedAgain();
    void uncheckingAKindKeepsIt();
    void associatedFichesListsASharedSheetOnce();
    void destructorKeepsWhatTheManagementPageChanged();
    void destructorSavesUnsavedEdits();
    void closingSaveNumbersAndNamesANewSheet();
    void keyWithoutSheetLoadsAndWritesNothing();
    void entryOfAnotherAnalysisIsNotLoaded();
    void exportRefusesWhatItCannotWrite_data();
    void exportRefusesWhatItCannotWrite();
    void formsOfTwoSessions_data();
    void formsOfTwoSessions();
    void formOverItsEntryOfTwoSessions_data();
    void formOverItsEntryOfTwoSessions();
    void entryWrittenWhileTheFormSaves();
    void formOverADeletedAnalyse();
    void formWriteIsSeenByTheManagementPage();
};

namespace {
// A's management page: writes one column of an entry as its save does;
// `meanwhile` runs between the page's read and its save.
ZylBddRevisedSave::Outcome managementPageSave(int entry, const QString &column, const QVariant &value,
                                              const std::function<void()> &meanwhile = {})
{
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    ZylBddRevisedRows held = ZylGestionFichesStore::heldEntries(kind);
    bool ok = false;
    const ZylGrid grid = ZylGestionFichesStore::readEntries(kind, idAnalyse, held, &ok);
    const int cell = kind.entryFields.indexOf(column) + 1;
    if (!ok || cell <= 0)
        return ZylBddRevisedSave::Outcome::Failed;
    QVector<ZylGridRow> rows(grid.cbegin(), grid.cend());
    for (ZylGridRow &row : rows) {
        if (row.at(0).value().toInt() == entry)
            row[cell] = ZylCell(value, row.at(cell).row(), cell);
    }
    if (meanwhile)
        meanwhile();
    return ZylGestionFichesStore::saveEntries(kind, idAnalyse, held, rows, [](ZylGridRow &, int) { return false; },
                                              false);
}

bool managementPageSaves(int entry, const QString &column, const QVariant &value)
{
    return managementPageSave(entry, column, value) == ZylBddRevisedSave::Outcome::Written;
}

// Another program on the server: it writes an entry's rate in a transaction
// of its own, held open a moment after the write.
class EntryRateWriter : public QThread
{
public:
    EntryRateWriter(const QString &connection, int entry, int cover)
        : m_connection(connection), m_entry(entry), m_cover(cover)
    {
    }
    QSemaphore written;
    bool ok = false;

protected:
    void run() override
    {
        const QString name = QStringLiteral("entryRateWriter");
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(m_connection, name);
            if (db.open() && db.transaction()) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
                                  .arg(StoreFixture::q(SheetsFixture::entryTable(true)), StoreFixture::q("cover"),
                                       StoreFixture::q("revision"), StoreFixture::q("id")));
                query.addBindValue(m_cover);
                query.addBindValue(m_entry);
                ok = query.exec() && query.numRowsAffected() == 1;
                written.release();
                msleep(400);
                ok = db.commit() && ok;
            } else {
                written.release();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString m_connection;
    int m_entry;
    int m_cover;
};
} // namespace

// A sheet inserted between rows 1 and 2 of a page that had five sheets is numbered 6.
void TestFicheControllers::newSheetIsNumberedInCreationOrder()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    for (int i = 0; i < 4; ++i)
        QVERIFY(SheetsFixture::addEntry(true, QStringLiteral("A remplir"), i + 1) > 0);
    const int inserted = SheetsFixture::addEntry(true, QStringLiteral("A remplir"), 1);
    QCOMPARE(SheetsFixture::entryCount(true, db.analyse()), 6);

    ZylFicheRisquesController controller;
    QSignalSpy loaded(&controller, &ZylFicheRisquesController::pkChanged);
    controller.setProperty("pk", inserted);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(controller.numFiche(), 6);
    // Only held until the next save.
    QCOMPARE(SheetsFixture::sheetValue(true, "numFiche", inserted).toInt(), -1);
    QCOMPARE(controller.date(), QDate::currentDate().toString("dd/MM/yyyy"));
}

void TestFicheControllers::saveRenamesTheEntryAndWritesItsRates()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    SheetsFixture::addEntry(true, "A remplir", 1);
    const int entry = SheetsFixture::addEntry(true, "A remplir", 2);
    StoreFixture::age(db.analyse());
    const QDateTime before = StoreFixture::modified(db.analyse());

    ZylFicheRisquesController controller;
    controller.setPk(entry);
    controller.setProgramme("Programme X");
    controller.setTauxCov(25);
    controller.setTauxMaitrise(50);
    controller.setTauxActionsRealised(75);
    controller.setDecisions("Décider");
    QVERIFY(controller.save());

    QCOMPARE(SheetsFixture::entryValue(true, "name", entry).toString(), QStringLiteral("Action 3"));
    QCOMPARE(SheetsFixture::entryValue(true, "cover", entry).toInt(), 25);
    QCOMPARE(SheetsFixture::entryValue(true, "master", entry).toInt(), 50);
    QCOMPARE(SheetsFixture::entryValue(true, "real", entry).toInt(), 75);
    QCOMPARE(SheetsFixture::sheetValue(true, "numFiche", entry).toInt(), 3);
    QCOMPARE(SheetsFixture::sheetValue(true, "programme", entry).toString(), QStringLiteral("Programme X"));
    QCOMPARE(SheetsFixture::sheetValue(true, "decisions", entry).toString(), QStringLiteral("Décider"));
    // Like every save of the analysis, the form's stamps it.
    QVERIFY(StoreFixture::modified(db.analyse()) > before);
    // Saving twice writes the same.
    QVERIFY(controller.save());
    QCOMPARE(SheetsFixture::entryValue(true, "name", entry).toString(), QStringLiteral("Action 3"));
}

void TestFicheControllers::safetySaveRenamesAndWritesItsRates()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(false, "A remplir", 1);

    ZylFicheSecuriteController controller;
    controller.setPk(entry);
    QCOMPARE(controller.numFiche(), 2);
    controller.setTauxAvancementRealisation(25);
    controller.setTauxAvancementReducRisques(100);
    controller.setObservations("Vu");
    QVERIFY(controller.save());
    QCOMPARE(SheetsFixture::entryValue(false, "name", entry).toString(), QStringLiteral("Paramètre 2"));
    QCOMPARE(SheetsFixture::entryValue(false, "cover", entry).toInt(), 25);
    QCOMPARE(SheetsFixture::entryValue(false, "master", entry).toInt(), 100);
    QCOMPARE(SheetsFixture::sheetValue(false, "observations", entry).toString(), QStringLiteral("Vu"));
}

void TestFicheControllers::typedNumberRenamesAndZeroIsDerivedAgain()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    {
        ZylFicheRisquesController controller;
        controller.setPk(entry);
        controller.setNumFiche(12);
        QVERIFY(controller.save());
    }
    QCOMPARE(SheetsFixture::entryValue(true, "name", entry).toString(), QStringLiteral("Action 12"));
    {
        ZylFicheRisquesController controller;
        controller.setPk(entry);
        QCOMPARE(controller.numFiche(), 12);
        controller.setNumFiche(0);
        QVERIFY(controller.save());
    }
    QCOMPARE(SheetsFixture::sheetValue(true, "numFiche", entry).toInt(), 0);
    ZylFicheRisquesController controller;
    controller.setPk(entry);
    QCOMPARE(controller.numFiche(), 2);
}

void TestFicheControllers::uncheckingAKindKeepsIt()
{
    ZylFicheRisquesController risques;
    risques.setActionCheck(2);
    risques.setActionCheck(1, false);
    QCOMPARE(risques.actionCheck(), 2);
    risques.setActionCheck(0, true);
    QCOMPARE(risques.actionCheck(), 0);

    ZylFicheSecuriteController secu;
    secu.setActionCheck(1, true);
    secu.setActionCheck(2, false);
    QCOMPARE(secu.actionCheck(), 1);
}

// Two scenarios of the safety sheet share one risk-reduction sheet.
void TestFicheControllers::associatedFichesListsASharedSheetOnce()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int s1 = StoreFixture::scenario(db.analyse(), {{"gi", 1}, {"vi", 1}});
    const int s2 = StoreFixture::scenario(db.analyse(), {{"gi", 2}, {"vi", 2}}, 1);
    const int shared = SheetsFixture::addEntry(true, "Action 7", 1);
    const int other = SheetsFixture::addEntry(true, "Action 8", 2);
    const int secu = SheetsFixture::addEntry(false, "Paramètre 2", 1);
    const int lonely = SheetsFixture::addEntry(false, "Paramètre 3", 2);
    QVERIFY(SheetsFixture::link(true, s1, shared));
    QVERIFY(SheetsFixture::link(true, s2, shared));
    QVERIFY(SheetsFixture::link(true, s2, other));
    QVERIFY(SheetsFixture::link(false, s1, secu));
    QVERIFY(SheetsFixture::link(false, s2, secu));

    ZylFicheSecuriteController controller;
    controller.setPk(secu);
    QCOMPARE(controller.associatedFiches(), QStringList({"Action 7", "Action 8"}));
    ZylFicheSecuriteController alone;
    alone.setPk(lonely);
    QVERIFY(alone.associatedFiches().isEmpty());
}

// The form was left by another page than its button while the management
// page had rated the entry: only the form's own edit is written.
void TestFicheControllers::destructorKeepsWhatTheManagementPageChanged()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    {
        ZylFicheRisquesController controller;
        controller.setPk(entry);
        controller.setTauxCov(25);
        QVERIFY(controller.save());
        // Meanwhile, on the management page:
        QVERIFY(ZylStoreTestDatabase::exec(QString("UPDATE %1 SET %2 = 100, %3 = 'Renommée' WHERE %4 = ?")
                                               .arg(StoreFixture::q(SheetsFixture::entryTable(true)),
                                                    StoreFixture::q("cover"), StoreFixture::q("name"),
                                                    StoreFixture::q("id")),
                                           {entry}));
        controller.setResponsable("Marie");
    }
    QCOMPARE(SheetsFixture::entryValue(true, "cover", entry).toInt(), 100);
    QCOMPARE(SheetsFixture::entryValue(true, "name", entry).toString(), QStringLiteral("Renommée"));
    QCOMPARE(SheetsFixture::sheetValue(true, "responsable", entry).toString(), QStringLiteral("Marie"));
}

void TestFicheControllers::destructorSavesUnsavedEdits()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(false, "A remplir", 1);
    {
        ZylFicheSecuriteController controller;
        controller.setPk(entry);
        controller.setTauxAvancementReducRisques(50);
        controller.setNumFiche(4);
    }
    QCOMPARE(SheetsFixture::entryValue(false, "master", entry).toInt(), 50);
    QCOMPARE(SheetsFixture::entryValue(false, "name", entry).toString(), QStringLiteral("Paramètre 4"));
    QCOMPARE(SheetsFixture::entryValue(false, "cover", entry).toInt(), 0);
}

// A new sheet's form left by another page than its button: the number it
// was given and the name it makes are stored as the button stores them.
void TestFicheControllers::closingSaveNumbersAndNamesANewSheet()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int action = SheetsFixture::addEntry(true, "A remplir", 1);
    const int parametre = SheetsFixture::addEntry(false, "A remplir", 1);
    int actionNumber = 0;
    int parametreNumber = 0;
    {
        ZylFicheRisquesController risques;
        risques.setPk(action);
        actionNumber = risques.numFiche();
        ZylFicheSecuriteController securite;
        securite.setPk(parametre);
        parametreNumber = securite.numFiche();
    }
    QVERIFY(actionNumber > 0 && parametreNumber > 0);
    QCOMPARE(SheetsFixture::sheetValue(true, "numFiche", action).toInt(), actionNumber);
    QCOMPARE(SheetsFixture::entryValue(true, "name", action).toString(), QStringLiteral("Action %1").arg(actionNumber));
    QCOMPARE(SheetsFixture::sheetValue(false, "numFiche", parametre).toInt(), parametreNumber);
    QCOMPARE(SheetsFixture::entryValue(false, "name", parametre).toString(),
             QStringLiteral("Paramètre %1").arg(parametreNumber));
}

void TestFicheControllers::keyWithoutSheetLoadsAndWritesNothing()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylFicheRisquesController controller;
    QSignalSpy loaded(&controller, &ZylFicheRisquesController::pkChanged);
    controller.setPk(987654);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(controller.property("loaded").toBool(), false);
    controller.setProgramme("x");
    QVERIFY(!controller.save());
}

// A key of another analysis (or an analysis switched since) is never written through.
void TestFicheControllers::entryOfAnotherAnalysisIsNotLoaded()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    ZylFicheRisquesController controller;
    controller.setPk(entry);
    QVERIFY(controller.property("loaded").toBool());

    db.createAnalyse(QStringLiteral("Autre"));
    ZylFicheRisquesController stranger;
    QSignalSpy loaded(&stranger, &ZylFicheRisquesController::pkChanged);
    stranger.setPk(entry);
    QCOMPARE(loaded.count(), 0);
}

void TestFicheControllers::exportRefusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("spreadsheet file") << QUrl::fromLocalFile(QDir::temp().filePath("fiche.xls")).toString();
    QTest::newRow("not a file") << QStringLiteral("http://example.invalid/fiche.pdf");
}

// A sheet is written as a page only, to a local file: anything else is
// refused, and said so (the form shows it), after the form was saved.
void TestFicheControllers::exportRefusesWhatItCannotWrite()
{
    QFETCH(QString, url);
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    ZylFicheRisquesController controller;
    QSignalSpy finished(&controller, &ZylFicheRisquesController::exportFinished);
    controller.setPk(entry);
    controller.setTauxCov(50);
    QVERIFY(!controller.exportTo(url));
    // The export saved first.
    QCOMPARE(SheetsFixture::entryValue(true, "cover", entry).toInt(), 50);
    const int secuEntry = SheetsFixture::addEntry(false, "A remplir", 1);
    ZylFicheSecuriteController secu;
    secu.setPk(secuEntry);
    QVERIFY(!secu.exportTo(url));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(QDir::temp().filePath("fiche.xls")));
}

// Two people's forms of one sheet, both opened before A's saves: A writes
// the person in charge twice, then B changes a field and saves or leaves.
// Other fields are both kept; the same field asks B, whose leaving writes
// nothing over A's and says so. A's successive saves never ask.
void TestFicheControllers::formsOfTwoSessions_data()
{
    QTest::addColumn<QByteArray>("bField");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("responsable"); // stored afterwards
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    QTest::newRow("other field") << QByteArray("decisions") << false << cancel << 0 << "A2";
    QTest::newRow("same field, cancel") << QByteArray("responsable") << false << cancel << 1 << "A2";
    QTest::newRow("same field, keep mine") << QByteArray("responsable") << false << keep << 1 << "B";
    QTest::newRow("same field, reload") << QByteArray("responsable") << false << reload << 1 << "A2";
    QTest::newRow("leaving, other field") << QByteArray("decisions") << true << cancel << 0 << "A2";
    QTest::newRow("leaving, same field") << QByteArray("responsable") << true << cancel << 0 << "A2";
}

void TestFicheControllers::formsOfTwoSessions()
{
    QFETCH(QByteArray, bField);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, responsable);
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    int asked = 0;
    QString question;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    ZylFicheRisquesController a;
    auto b = std::make_unique<ZylFicheRisquesController>();
    a.setPk(entry);
    b->setPk(entry);
    a.setResponsable("A");
    QVERIFY(a.save());
    a.setResponsable("A2");
    QVERIFY(a.save());

    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QVERIFY(b->setProperty(bField, QStringLiteral("B")));
    if (close) {
        b.reset();
    } else {
        const bool written = questions == 0 || answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
        QCOMPARE(b->save(), written);
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, questions);
    // Named by its title, as the form gives it.
    if (asked)
        QVERIFY2(question.endsWith(QStringLiteral("\n\nModifié des deux côtés : « Action %1 ».").arg(a.numFiche())),
                 qPrintable(question));
    QCOMPARE(SheetsFixture::sheetValue(true, "responsable", entry).toString(), responsable);
    if (bField == "decisions")
        QCOMPARE(SheetsFixture::sheetValue(true, "decisions", entry).toString(), QStringLiteral("B"));
    QCOMPARE(told.count(), close && bField == "responsable" ? 1 : 0);
    if (b && answer == int(ZylOtherSessionPrompt::Choice::Reload))
        QCOMPARE(b->responsable(), QStringLiteral("A2"));
}

// A's management page (or A's form) changes an entry, then B's form of its
// sheet, opened before, saves or closes. The entry's name and rates the
// form writes are compared as its own fields are: the same one asks B, and
// B's close writes nothing over it and says so; "keep mine" leaves B's form
// showing what is stored. An entry A deleted is never made again: B's save
// fails, and says why, save and close alike.
void TestFicheControllers::formOverItsEntryOfTwoSessions_data()
{
    QTest::addColumn<QString>("a"); // "cover", "name", "remarques": A's page; "form": A's form; "delete"
    QTest::addColumn<QByteArray>("bField");
    QTest::addColumn<QVariant>("bValue");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("column"); // of the entry, stored afterwards
    QTest::addColumn<QVariant>("stored");
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    const QByteArray rate = "tauxCov";
    QTest::newRow("rate, other field") << "cover" << QByteArray("decisions") << QVariant("B") << false << cancel << 0
                                       << "cover" << QVariant(25);
    QTest::newRow("rate, cancel") << "cover" << rate << QVariant(75) << false << cancel << 1 << "cover" << QVariant(25);
    QTest::newRow("rate, keep mine") << "cover" << rate << QVariant(75) << false << keep << 1 << "cover" << QVariant(75);
    QTest::newRow("rate, reload") << "cover" << rate << QVariant(75) << false << reload << 1 << "cover" << QVariant(25);
    QTest::newRow("rate, close") << "cover" << rate << QVariant(75) << true << cancel << 0 << "cover" << QVariant(25);
    QTest::newRow("name, cancel") << "name" << QByteArray("numFiche") << QVariant(9) << false << cancel << 1 << "name"
                                  << QVariant("Renommée");
    QTest::newRow("name, keep mine") << "name" << QByteArray("numFiche") << QVariant(9) << false << keep << 1 << "name"
                                     << QVariant("Action 9");
    QTest::newRow("name, close") << "name" << QByteArray("numFiche") << QVariant(9) << true << cancel << 0 << "name"
                                 << QVariant("Renommée");
    QTest::newRow("other column of the entry") << "remarques" << rate << QVariant(75) << false << cancel << 0 << "cover"
                                               << QVariant(75);
    QTest::newRow("A's form, keep mine") << "form" << rate << QVariant(75) << false << keep << 1 << "cover"
                                         << QVariant(75);
    QTest::newRow("deleted, save") << "delete" << rate << QVariant(75) << false << keep << 0 << "cover" << QVariant();
    QTest::newRow("deleted, close") << "delete" << rate << QVariant(75) << true << keep << 0 << "cover" << QVariant();
}

void TestFicheControllers::formOverItsEntryOfTwoSessions()
{
    QFETCH(QString, a);
    QFETCH(QByteArray, bField);
    QFETCH(QVariant, bValue);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    const int entries = SheetsFixture::entryCount(true, db.analyse());
    auto b = std::make_unique<ZylFicheRisquesController>();
    b->setPk(entry);
    if (a == QLatin1String("cover")) {
        QVERIFY(managementPageSaves(entry, "cover", 25));
    } else if (a == QLatin1String("name")) {
        QVERIFY(managementPageSaves(entry, "name", QStringLiteral("Renommée")));
    } else if (a == QLatin1String("remarques")) {
        QVERIFY(managementPageSaves(entry, "remarques", QStringLiteral("vu")));
    } else if (a == QLatin1String("form")) {
        ZylFicheRisquesController formA;
        formA.setPk(entry);
        formA.setTauxCov(25);
        formA.setDecisions("A");
        QVERIFY(formA.save());
    } else {
        QVERIFY(ZylGestionFichesStore::removeEntries(ZylFicheKind::reducRisque(), db.analyse(), {entry}));
    }

    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QVERIFY(b->setProperty(bField, bValue));
    const bool gone = a == QLatin1String("delete");
    if (close) {
        b.reset();
    } else {
        // True when written: asked nothing, or kept B's.
        const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
        QCOMPARE(b->save(), !gone && (questions == 0 || answer == keep));
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, questions);
    if (gone) {
        // Never made again, with or without its sheet.
        QCOMPARE(SheetsFixture::entryCount(true, db.analyse()), entries - 1);
        QCOMPARE(SheetsFixture::sheetCount(true, entry), 0);
        // The form lets its user leave: nothing is held to write.
        if (b)
            QVERIFY(!b->isLoaded());
    } else {
        QCOMPARE(SheetsFixture::entryValue(true, column, entry), stored);
    }
    QCOMPARE(told.count(), gone || (close && a != QLatin1String("remarques")) ? 1 : 0);
    if (!told.isEmpty())
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    if (b && answer == int(ZylOtherSessionPrompt::Choice::KeepMine) && !gone) {
        // B's form shows what is stored: its own and A's other fields.
        QCOMPARE(b->property(bField), bValue);
        if (a == QLatin1String("form"))
            QCOMPARE(b->decisions(), QStringLiteral("A"));
        // Its next save asks nothing more.
        b->setResponsable("B encore");
        QVERIFY(b->save());
    }
}

// On a server, another program writes the entry's rate after B's save read
// it and before B's write of it: B's write, carrying the revision read,
// changes nothing, and B is asked.
void TestFicheControllers::entryWrittenWhileTheFormSaves()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    if (!ZylStoreTestDatabase::onPostgres())
        QSKIP("two connections writing at once: a server's");
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    ZylFicheRisquesController b;
    b.setPk(entry);
    b.setTauxCov(75);
    EntryRateWriter other(ZylBddSql::database().connectionName(), entry, 25);
    other.start();
    other.written.acquire();
    // B's read sees the rate read; its write waits for the other's commit.
    QVERIFY(!b.save());
    other.wait();
    ZylOtherSessionPrompt::setAsk({});
    QVERIFY(other.ok);
    QCOMPARE(asked, 1);
    QCOMPARE(SheetsFixture::entryValue(true, "cover", entry).toInt(), 25);
}

// The analysis deleted under an open form: the form says that of the
// analysis, in the words every page uses, not only that its sheet is gone.
void TestFicheControllers::formOverADeletedAnalyse()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    ZylFicheRisquesController form;
    form.setPk(SheetsFixture::addEntry(true, "A remplir", 1));
    QVERIFY(removeOpenAnalyse(false));
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    form.setTauxCov(75);
    QVERIFY(!form.save());
    QCOMPARE(told.count(), 1);
    QCOMPARE(analyseGoneTold(told), 1);
}

// A form's write raises its entry's revision, as every write of the row
// does: the management page that read the entry before writes nothing over
// the form's rate unasked (SQLite has no trigger to raise it instead).
void TestFicheControllers::formWriteIsSeenByTheManagementPage()
{
    SheetsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetsFixture::addEntry(true, "A remplir", 1);
    const qint64 before = SheetsFixture::entryValue(true, "revision", entry).toLongLong();
    bool formSaved = false;
    const auto outcome = managementPageSave(entry, "cover", 60, [&] {
        ZylFicheRisquesController form;
        form.setPk(entry);
        form.setTauxCov(25);
        formSaved = form.save();
    });
    QVERIFY(formSaved);
    QCOMPARE(int(outcome), int(ZylBddRevisedSave::Outcome::OthersChanged));
    QCOMPARE(SheetsFixture::entryValue(true, "cover", entry).toInt(), 25);
    QVERIFY(SheetsFixture::entryValue(true, "revision", entry).toLongLong() > before);
}

QTEST_GUILESS_MAIN(TestFicheControllers)
#include "tst_fichecontrollers.moc"

/*
 * Drives the scale, index and loss/effort table models against a test store, then reads the tables
 * back by SQL to see what was really written. Most tests follow one path: build a StoreFixture,
 * create an analysis, open a model, edit a cell, then save, export or destroy the model, since
 * destruction writes too. The fixture must exist before the models and outlive them, which is why
 * many models sit in an inner scope or in a smart pointer that is reset before the read-back. Data
 * tables carry a model as a factory, because it can only be built once the test's own analysis
 * exists. The tests of two sessions open two models of one page in this process and script the
 * answer to the question B would be asked.
 */
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRightsTaken.h"
#include "../support/ZylRefusedUpdates.h"
#include "SaveBetweenReads.h"
#include "StoreFixture.h"

#include "ZylAccessibiliteModel.h"
#include "ZylBddIndexStore.h"
#include "ZylBddStatus.h"
#include "ZylCibleImpactModel.h"
#include "ZylCriticiteModel.h"
#include "ZylEchelleEffortModel.h"
#include "ZylEchelleImportanceModel.h"
#include "ZylEchellePerteModel.h"
#include "ZylGraviteModel.h"
#include "ZylIndexDangerModel.h"
#include "ZylIndexSystemeModel.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylPerteEffortModel.h"
#include "ZylStoreTestDatabase.h"
#include "ZylVraisemblanceModel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

using Factory = std::function<ZylTableModel *()>;

// Wraps `new T` so that different model classes fit one data column: the returned T* converts to
// the base ZylTableModel*. The caller owns the model and has to delete it, usually through a
// unique_ptr.
template <typename T>
Factory make()
{
    return [] { return new T; };
}

// Tests take the id from column 0 of the model, so the row read here is the one edited on the
// page, whatever order the table has.
QVariant stored(const QString &table, const QString &column, int id)
{
    return StoreFixture::value(table, column, id);
}

QVariant analyseField(int idAnalyse, const QString &column)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), column, idAnalyse);
}

// Positions count from 0 within one analysis. A table name cannot be a bound value in SQL, so it
// goes into the text through q(), while the two numbers are bound.
int indexId(const QString &table, int idAnalyse, int position)
{
    return StoreFixture::scalar(QStringLiteral("SELECT id FROM %1 WHERE analyse_id = ? AND position = ?")
                                    .arg(StoreFixture::q(table)),
                                {idAnalyse, position})
        .toInt();
}

// Writes the code behind the models' back, which is how a test puts duplicates into the store. The
// column is called "index", an SQL keyword, so its name has to go through q().
void setCode(const QString &table, int id, const QString &code)
{
    StoreFixture::scalar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?")
                             .arg(StoreFixture::q(table), StoreFixture::q(QStringLiteral("index"))),
                         {code, id});
}

QString storedCode(const QString &table, int id)
{
    return stored(table, QStringLiteral("index"), id).toString();
}

} // namespace

// Lets a Factory travel through addColumn and QFETCH. It has to stand outside the unnamed
// namespace and before the first data function that uses the type.
Q_DECLARE_METATYPE(Factory)

class TestScaleModels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase before the other slots, and takes a slot named x_data as the
    // source of rows for x. A renamed test therefore needs its data slot renamed with it.
    void initTestCase();
    void onlyItsColumnsAreStored_data();
    void onlyItsColumnsAreStored();
    void undoneEditIsNotStored();
    void importanceNeverWrites();
    void gravityStatistics();
    void gravityCountsReadWithItsRows();
    void unidentifiedRate_data();
    void unidentifiedRate();
    void exportSavesFirstAndWritesTheEdit();
    void exportRefusesANonLocalUrl();
    void everyScaleModelExportsItsTable_data();
    void everyScaleModelExportsItsTable();
    void perteEffortKinds();
    void perteEffortSwitchSavesAndClearsHistory();
    void perteEffortSwitchAfterAFailedSaveAsks_data();
    void perteEffortSwitchAfterAFailedSaveAsks();
    void perteGlobalePushesOnlyChanges();
    void costBasisWrittenAtOnce_data();
    void costBasisWrittenAtOnce();
    void perteGlobaleReadsTheCurrentKind();
    void duplicateCodesMadeUnique_data();
    void duplicateCodesMadeUnique();
    void renamedCodeReachesTheScenarios();
    void failedSaveWhenThePageClosesIsLogged_data();
    void failedSaveWhenThePageClosesIsLogged();
    void twoSessionsOnOneScale_data();
    void twoSessionsOnOneScale();
    void oneSessionsSavesNeverAsk();
    void costBasisOfTwoSessions_data();
    void costBasisOfTwoSessions();
    void analyseDeletedUnderAScalePage_data();
    void analyseDeletedUnderAScalePage();
    void costBasisNotWritten_data();
    void costBasisNotWritten();

private:
    // QtTest runs all data rows on one object, so this count would carry over from row to row: a
    // test that uses it sets it back to 0 before it installs its handler.
    int m_otherQuestions = 0;
    QString m_otherQuestion; // the last one asked
    // Read at the moment the question is asked, through the captured `this`, so a test sets it
    // before the save that may ask.
    ZylOtherSessionPrompt::Choice m_otherAnswer = ZylOtherSessionPrompt::Choice::Cancel;
};

void TestScaleModels::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
    // This runs before the first data function, so the type is registered by the time a Factory
    // column is added.
    qRegisterMetaType<Factory>();
}

// One edit per case; the stored field of the edited row is read back after the model goes.
void TestScaleModels::onlyItsColumnsAreStored_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("table");
    // The model's column number; "field" is the database column that should receive it. The two
    // must match, or a row expecting a write would read the wrong field.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");
    // False marks a column that is shown and accepts an edit on the page but is not written by it,
    // such as the level of the criticity scale.
    QTest::addColumn<bool>("isStored");
    const QString cible = QStringLiteral("zylbddcibleimpact");
    const QString crit = QStringLiteral("zylbddechellecriticite");
    const QString vrai = QStringLiteral("zylbddechellevraisemblance");
    const QString grav = QStringLiteral("zylbddechellegravite");
    // A plain string literal streamed into a row becomes a QString, so it fits the columns
    // declared as QString above.
    QTest::newRow("impact target name") << make<ZylCibleImpactModel>() << cible << 1 << "name" << true;
    QTest::newRow("impact target index") << make<ZylCibleImpactModel>() << cible << 2 << "index" << true;
    QTest::newRow("criticity title") << make<ZylCriticiteModel>() << crit << 3 << "title" << true;
    QTest::newRow("criticity level") << make<ZylCriticiteModel>() << crit << 2 << "level" << false;
    QTest::newRow("criticity index") << make<ZylCriticiteModel>() << crit << 1 << "index" << false;
    QTest::newRow("likelihood frequency") << make<ZylVraisemblanceModel>() << vrai << 3 << "frequence" << true;
    QTest::newRow("likelihood recurrence") << make<ZylVraisemblanceModel>() << vrai << 4 << "recurrence" << true;
    QTest::newRow("likelihood period") << make<ZylVraisemblanceModel>() << vrai << 6 << "tOccurence" << true;
    QTest::newRow("likelihood name") << make<ZylVraisemblanceModel>() << vrai << 2 << "name" << false;
    QTest::newRow("likelihood t") << make<ZylVraisemblanceModel>() << vrai << 5 << "t" << false;
    QTest::newRow("gravity description") << make<ZylGraviteModel>() << grav << 4 << "description" << true;
    QTest::newRow("gravity name") << make<ZylGraviteModel>() << grav << 2 << "name" << false;
    QTest::newRow("loss titles") << make<ZylEchellePerteModel>() << "zylbddechelleperte" << 4 << "titles" << true;
    QTest::newRow("loss level") << make<ZylEchellePerteModel>() << "zylbddechelleperte" << 2 << "level" << false;
    QTest::newRow("effort titles") << make<ZylEchelleEffortModel>() << "zylbddechelleeffort" << 4 << "titles" << true;
    QTest::newRow("effort classe") << make<ZylEchelleEffortModel>() << "zylbddechelleeffort" << 1 << "classe" << false;
}

// The edit is made in row 0 and written by the model's destructor at the end of the inner scope;
// there is no explicit save here. Both outcomes are then checked: the field itself, and whether
// the analysis's modification date moved.
void TestScaleModels::onlyItsColumnsAreStored()
{
    QFETCH(Factory, factory);
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QString, field);
    QFETCH(bool, isStored);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int idAnalyse = db.createAnalyse();
    // The last check counts a date less than a day old as written by this test. Without first
    // ageing the analysis, its creation alone would look like a save.
    StoreFixture::age(idAnalyse);
    int id = 0;
    QString before;
    {
        std::unique_ptr<ZylTableModel> model(factory());
        QVERIFY(model->rowCount() > 0);
        QVERIFY(model->roleNames().values().contains("col_1"));
        id = model->getCellText(0, 0).toInt();
        // Taken from the store rather than from the cell, because a column that is not written
        // must still hold exactly this after the model has gone.
        before = stored(table, field, id).toString();
        model->setCellText(column, 0, QStringLiteral("edited"));
        QCOMPARE(model->getCellText(column, 0).toString(), QStringLiteral("edited"));
    }
    QCOMPARE(stored(table, field, id).toString(), isStored ? QStringLiteral("edited") : before);
    // An edit of a column the page does not write leaves the analysis as it was.
    QCOMPARE(StoreFixture::modified(idAnalyse) > QDateTime::currentDateTime().addDays(-1), isStored);
}

void TestScaleModels::undoneEditIsNotStored()
{
    StoreFixture db;
    db.createAnalyse();
    int id = 0;
    {
        ZylCibleImpactModel model;
        QSignalSpy canUndo(&model, &ZylTableModel::canUndoChangedSignal);
        QSignalSpy canRedo(&model, &ZylTableModel::canRedoChangedSignal);
        id = model.getCellText(0, 0).toInt();
        model.setCellText(1, 0, QStringLiteral("Sûreté"));
        // takeLast() looks at the newest emission only, so it does not matter how many signals one
        // edit causes.
        QCOMPARE(canUndo.takeLast().at(0).toBool(), true);
        model.undo();
        QCOMPARE(model.getCellText(1, 0).toString(), QStringLiteral("Technique"));
        QCOMPARE(canRedo.takeLast().at(0).toBool(), true);
        model.redo();
        QCOMPARE(model.getCellText(1, 0).toString(), QStringLiteral("Sûreté"));
        // The sequence edit, undo, redo, undo leaves the loaded value in the cell while the
        // history still holds the edit. The destructor must go by the values, not by the fact that
        // something was once typed.
        model.undo();
    }
    QCOMPARE(stored(QStringLiteral("zylbddcibleimpact"), QStringLiteral("name"), id).toString(),
             QStringLiteral("Technique"));
}

void TestScaleModels::importanceNeverWrites()
{
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    StoreFixture::age(idAnalyse);
    // The exact date is kept here, as the test requires that the stamp does not move at all.
    const QDateTime before = StoreFixture::modified(idAnalyse);
    {
        ZylEchelleImportanceModel model;
        QCOMPARE(model.rowCount(), 4);
        // Column 0 of this model repeats the importance instead of giving a row id. That is why
        // the check below searches the whole table for the edited text rather than reading one
        // row.
        QCOMPARE(model.getCellText(0, 0), model.getCellText(1, 0));
        model.setCellText(1, 0, QStringLiteral("edited"));
    }
    QCOMPARE(StoreFixture::modified(idAnalyse), before);
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddechelleimportance WHERE importance = ?"),
                                  {QStringLiteral("edited")})
                 .toInt(),
             0);
}

// Five scenarios are counted against the scale's sub-indexes, read from the number before the
// dash: two name 12, one names 31, one is empty, and one names 99, which the scale does not have.
// The page must show these counts and also store them, though nobody edits a cell.
void TestScaleModels::gravityStatistics()
{
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("12-Panne")}}, 0);
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("12-Panne")}}, 1);
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("31-Arrêt")}}, 2);
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QString()}}, 3);
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("99-Hors échelle")}}, 4);
    // Filled while the model lives and used after it is gone, since the counts only reach the
    // store through the destructor.
    QHash<int, int> nsiById;
    {
        ZylGraviteModel model;
        QCOMPARE(model.rowCount(), 30);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString sub = model.getCellText(3, row).toString();
            // Expected count per sub-index: "12-Panne" occurs twice, "31-Arrêt" once, and the
            // other 28 rows of the scale must show 0.
            const int expected = sub == QLatin1String("12") ? 2 : sub == QLatin1String("31") ? 1 : 0;
            QCOMPARE(model.getCellText(5, row).toInt(), expected);
            nsiById.insert(model.getCellText(0, row).toInt(), expected);
        }
        // Different non-empty texts: "12-Panne", "31-Arrêt" and "99-Hors échelle" make 3. The
        // empty consequence is not one of them.
        QCOMPARE(model.property("consequencesDifferentes").toInt(), 3);
        // Scenarios with a consequence filled in: 2 + 1 + 1 = 4, repeats included.
        QCOMPARE(model.property("nbIntitule").toInt(), 4);
        QCOMPARE(model.property("tauxConsequences").toInt(), 25); // one of four names no sub-index
    }
    for (auto it = nsiById.cbegin(); it != nsiById.cend(); ++it)
        QCOMPARE(stored(QStringLiteral("zylbddechellegravite"), QStringLiteral("nsi"), it.key()).toInt(), it.value());
    // The three figures the page showed are also kept on the analysis row, and must agree with it:
    // 3, 4 and 25.
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("nbConsequencesNSI")).toInt(), 3);
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("nbScenariosNSI")).toInt(), 4);
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("rateConsequencesNSI")).toInt(), 25);
}

// Another session re-codes a consequence and the scenarios that name it,
// committed while the page loads, after it read the scale's rows: the page
// counts the scenarios as they stood with those rows, never against a code
// it does not show (and would write those counts at its save).
void TestScaleModels::gravityCountsReadWithItsRows()
{
    StoreFixture db;
    if (!ZylStoreTestDatabase::onServer())
        QSKIP("SQLite: the store's connection holds the file alone, nobody commits between its reads");
    const int idAnalyse = db.createAnalyse();
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("12-Panne")}}, 0);
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("12-Panne")}}, 1);
    const QString subIndex = StoreFixture::q(QStringLiteral("subIndex"));
    const QString analyse = StoreFixture::q(QStringLiteral("analyse_id"));
    // Each statement has one placeholder, for the analysis id. %2 occurs twice in the first, and
    // arg() fills both places, so the row with sub-index 12 becomes 19; the second then moves the
    // scenarios to the same new code.
    const QStringList recoded = {
        QStringLiteral("UPDATE %1 SET %2 = 19 WHERE %3 = ? AND %2 = 12")
            .arg(StoreFixture::q(QStringLiteral("zylbddechellegravite")), subIndex, analyse),
        QStringLiteral("UPDATE %1 SET %2 = '19-Panne' WHERE %3 = ?")
            .arg(StoreFixture::q(QStringLiteral("zylbddscenario")), StoreFixture::q(QStringLiteral("consequences")),
                 analyse)};
    // Has to exist before the model, whose constructor does the reading. The lambda picks the
    // statement to act on: the one that mentions the gravity table.
    SaveBetweenReads theirs([](const QString &sql) { return sql.contains(QLatin1String("zylbddechellegravite")); },
                            recoded, idAnalyse);
    ZylGraviteModel model;
    QVERIFY(theirs.isOpen());
    // Without this check the test could pass with nothing committed between the two reads, and so
    // prove nothing.
    QVERIFY(theirs.committed());
    // Either code is accepted, as the page may show the scale from before or after the change. Old
    // rows mixed with new scenarios would look for 12 while the scenarios say 19: the sum would be
    // 0 and the rate 100, not the 2 and 0 expected below.
    int counted = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString sub = model.getCellText(3, row).toString();
        if (sub == QLatin1String("12") || sub == QLatin1String("19"))
            counted += model.getCellText(5, row).toInt();
    }
    QCOMPARE(counted, 2);
    QCOMPARE(model.property("nbIntitule").toInt(), 2);
    QCOMPARE(model.property("tauxConsequences").toInt(), 0);
}

void TestScaleModels::unidentifiedRate_data()
{
    QTest::addColumn<int>("rated");
    QTest::addColumn<int>("identified");
    QTest::addColumn<int>("rate");
    // With nothing rated there is nothing to divide by; the rate is defined as 0, not as an error.
    QTest::newRow("nothing rated") << 0 << 0 << 0;
    QTest::newRow("all identified") << 3 << 3 << 0;
    QTest::newRow("none identified") << 4 << 0 << 100;
    // Two of three are unidentified: 66.7 gives 67. The next row has one of three: 33.3 gives 33.
    // Truncation would pass the second but fail this one.
    QTest::newRow("rounded up") << 3 << 1 << 67;
    QTest::newRow("rounded down") << 3 << 2 << 33;
}

// Calls the static function directly, so no store or analysis is needed.
void TestScaleModels::unidentifiedRate()
{
    QFETCH(int, rated);
    QFETCH(int, identified);
    QFETCH(int, rate);
    QCOMPARE(ZylGraviteModel::unidentifiedRate(rated, identified), rate);
}

void TestScaleModels::exportSavesFirstAndWritesTheEdit()
{
    StoreFixture db;
    db.createAnalyse();
    QTemporaryDir dir;
    ZylCriticiteModel model;
    QSignalSpy finished(&model, &ZylTableModel::exportFinished);
    const int id = model.getCellText(0, 1).toInt();
    model.setCellText(3, 1, QStringLiteral("Suivi mensuel"));
    const QString file = dir.filePath(QStringLiteral("criticite.csv"));
    QVERIFY(model.exportTo(QUrl::fromLocalFile(file).toString()));
    // The model is still alive, so this value cannot come from its destructor: the export itself
    // must have saved.
    QCOMPARE(stored(QStringLiteral("zylbddechellecriticite"), QStringLiteral("title"), id).toString(),
             QStringLiteral("Suivi mensuel"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compared as raw bytes, which fixes the format: UTF-8 text (\xc3\xa9 is é), a semicolon after
    // each field including the last, and a bare line feed. The row id is not part of the line.
    QVERIFY(written.readAll().contains("C2;Tol\xc3\xa9rable sous contr\xc3\xb4le;Suivi mensuel;\n"));
}

void TestScaleModels::everyScaleModelExportsItsTable_data()
{
    QTest::addColumn<QString>("model");
    // The kind to select through the typeIndex property before exporting; -1 for models that have
    // no such choice.
    QTest::addColumn<int>("view");
    QTest::addColumn<QByteArray>("titles");
    // Data lines expected below the heading; -1 leaves the number unchecked.
    QTest::addColumn<int>("rows");
    QTest::newRow("danger index") << "ZylIndexDangerModel" << -1 << QByteArray("Classe;Index;") << 2;
    QTest::newRow("system index") << "ZylIndexSystemeModel" << -1 << QByteArray("Classe;Index;") << 2;
    QTest::newRow("impact targets") << "ZylCibleImpactModel" << -1 << QByteArray("Cibles d'Impact;Index;") << 5;
    // The heading is cut into two literals after \xa9 on purpose. The next letter, c, is a
    // hexadecimal digit, and in a single literal the compiler would read it as part of the escape.
    QTest::newRow("criticity") << "ZylCriticiteModel" << -1
                               << QByteArray("Index;Niveau de Criticit\xc3\xa9;Intitul\xc3\xa9 des D\xc3\xa9" "cisions et des Actions;")
                               << 3;
    QTest::newRow("effort scale") << "ZylEchelleEffortModel" << -1
                                  << QByteArray("Index;Classe;Sous-index;Intitul\xc3\xa9 des Efforts;") << 16;
    QTest::newRow("gravity") << "ZylGraviteModel" << -1
                             << QByteArray("Classe de Gravit\xc3\xa9;Niveau;Sous-index;Description des Cons\xc3\xa9quences;NSI;")
                             << 30;
    QTest::newRow("importance") << "ZylEchelleImportanceModel" << -1 << QByteArray("Importance;Valeur;") << -1;
    QTest::newRow("loss scale") << "ZylEchellePerteModel" << -1
                                << QByteArray("Index;Classe;Sous-index;Intitul\xc3\xa9 des pertes;") << 16;
    QTest::newRow("likelihood") << "ZylVraisemblanceModel" << -1
                                << QByteArray("Classe;Intitul\xc3\xa9;Fr\xc3\xa9quence;P\xc3\xa9riode de Retour(T);") << 10;
    // ZylPerteEffortModel appears twice, because its first heading follows the kind shown: Danger
    // for 0, Système for 1.
    QTest::newRow("loss and effort, dangers") << "ZylPerteEffortModel" << 0
                                              << QByteArray("Danger;Incertitude;1;2;3;Incertitude;1;2;3;") << 2;
    QTest::newRow("loss and effort, systems") << "ZylPerteEffortModel" << 1
                                              << QByteArray("Syst\xc3\xa8me;Incertitude;1;2;3;Incertitude;1;2;3;") << 2;
    QTest::newRow("acceptability") << "ZylAccessibiliteModel" << -1 << QByteArray("G1;G2;G3;G4;G5;") << 5;
}

void TestScaleModels::everyScaleModelExportsItsTable()
{
    QFETCH(QString, model);
    QFETCH(int, view);
    QFETCH(QByteArray, titles);
    QFETCH(int, rows);
    StoreFixture db;
    db.createAnalyse();
    // The makers return ZylScaleTableModel rather than the ZylTableModel of Factory, so this test
    // keeps its own map. A name in the data table that is absent here makes at() throw.
    const std::map<QString, std::function<ZylScaleTableModel *()>> makers = {
        {"ZylIndexDangerModel", [] { return new ZylIndexDangerModel; }},
        {"ZylIndexSystemeModel", [] { return new ZylIndexSystemeModel; }},
        {"ZylCibleImpactModel", [] { return new ZylCibleImpactModel; }},
        {"ZylCriticiteModel", [] { return new ZylCriticiteModel; }},
        {"ZylEchelleEffortModel", [] { return new ZylEchelleEffortModel; }},
        {"ZylGraviteModel", [] { return new ZylGraviteModel; }},
        {"ZylEchelleImportanceModel", [] { return new ZylEchelleImportanceModel; }},
        {"ZylEchellePerteModel", [] { return new ZylEchellePerteModel; }},
        {"ZylVraisemblanceModel", [] { return new ZylVraisemblanceModel; }},
        {"ZylPerteEffortModel", [] { return new ZylPerteEffortModel; }},
        {"ZylAccessibiliteModel", [] { return new ZylAccessibiliteModel; }}};
    std::unique_ptr<ZylScaleTableModel> table(makers.at(model)());
    // Set by property name, since the pointer is of the base class. It has to come before the
    // export, which writes the table currently shown; with no kind chosen, that model has no rows.
    if (view >= 0)
        table->setProperty("typeIndex", view);
    QSignalSpy finished(table.get(), &ZylTableModel::exportFinished);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(table->exportTo(QUrl::fromLocalFile(file).toString()));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.first(), titles);
    // Splitting at line feeds gives the heading, the data lines and one empty piece after the last
    // line feed. For five rows that is 7 pieces, and 7 - 2 = 5.
    if (rows >= 0)
        QCOMPARE(lines.size() - 2, rows);
}

void TestScaleModels::exportRefusesANonLocalUrl()
{
    StoreFixture db;
    db.createAnalyse();
    ZylCriticiteModel model;
    const int id = model.getCellText(0, 1).toInt();
    model.setCellText(3, 1, QStringLiteral("Suivi"));
    QVERIFY(!model.exportTo(QStringLiteral("https://example.org/criticite.csv")));
    // An empty path is how localPath reports a URL that is not a local file; a file URL gives the
    // plain path, as the next check shows.
    QVERIFY(ZylScaleTableModel::localPath(QStringLiteral("http://host/x.csv")).isEmpty());
    QCOMPARE(ZylScaleTableModel::localPath(QStringLiteral("file:///tmp/x.csv")), QStringLiteral("/tmp/x.csv"));
    // The address is refused before anything is saved: with the model still open, the store must
    // not hold the edit. A successful export would have written it first.
    QVERIFY(stored(QStringLiteral("zylbddechellecriticite"), QStringLiteral("title"), id).toString()
            != QStringLiteral("Suivi"));
}

// Walks through the kinds of one model: 0 is dangers, 1 systems, 2 gravity classes. No kind is
// selected at first, and the rows for dangers come into being only when that kind is first shown,
// hence the count of 0 before and 2 after.
void TestScaleModels::perteEffortKinds()
{
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddperteeffortdanger")), 0);
    ZylPerteEffortModel model;
    QCOMPARE(model.getTypeIndex(), -1);
    QCOMPARE(model.rowCount(), 0);
    model.setTypeIndex(0);
    QCOMPARE(model.rowCount(), 2); // one row per danger of the default map, created now
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddperteeffortdanger")), 2);
    QCOMPARE(model.getCellText(1, 0).toString(), QStringLiteral("HS1_1"));
    QCOMPARE(model.getCellText(9, 0).toInt(), 750);
    model.setTypeIndex(1);
    QVERIFY(model.rowCount() > 0);
    model.setTypeIndex(2);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.getCellText(1, 4).toString(), QStringLiteral("G5"));
    QCOMPARE(model.getCellText(2, 0).toInt(), 150); // stored as is, above the sliders' 100
    // A number that is no known kind empties the table rather than keeping the previous rows on
    // show.
    model.setTypeIndex(7);
    QCOMPARE(model.rowCount(), 0);
    Q_UNUSED(idAnalyse)
}

// Column 4 of the model is stored as indexPerte2. Two different values are typed, one before each
// switch, so that the second read-back cannot be satisfied by what the first switch wrote.
void TestScaleModels::perteEffortSwitchSavesAndClearsHistory()
{
    StoreFixture db;
    db.createAnalyse();
    ZylPerteEffortModel model;
    model.setTypeIndex(0);
    const int id = model.getCellText(0, 0).toInt();
    model.setCellText(4, 0, QStringLiteral("321"));
    model.setTypeIndex(0); // same kind: written again, history kept
    QCOMPARE(stored(QStringLiteral("zylbddperteeffortdanger"), QStringLiteral("indexPerte2"), id).toInt(), 321);
    QVERIFY(model.undoStackObject()->canUndo());
    model.setCellText(4, 0, QStringLiteral("654"));
    // A real change of kind both writes the pending 654 and empties the undo history; the history
    // belongs to cells that are no longer shown.
    model.setTypeIndex(1);
    QCOMPARE(stored(QStringLiteral("zylbddperteeffortdanger"), QStringLiteral("indexPerte2"), id).toInt(), 654);
    QVERIFY(!model.undoStackObject()->canUndo());
}

void TestScaleModels::perteEffortSwitchAfterAFailedSaveAsks_data()
{
    QTest::addColumn<bool>("switchAnyway");
    QTest::newRow("stays on its table") << false;
    QTest::newRow("switches all the same") << true;
}

// A switch of kind writes the values shown first; when the store refuses,
// the user's edits stay on their table unless the user lets them go.
void TestScaleModels::perteEffortSwitchAfterAFailedSaveAsks()
{
    QFETCH(bool, switchAnyway);
    StoreFixture db;
    db.createAnalyse();
    int questions = 0;
    // Stands in for the question to the user. The lambda holds references to local variables, so
    // it must not stay installed after this function returns.
    ZylPageLeave::setAnswerForTests([&](const QString &) {
        ++questions;
        return switchAnyway;
    });
    // Runs on every way out, including a failed check, which returns early. Declared before the
    // model, it is destroyed after it, so the scripted answer is still there while the model
    // closes.
    const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
    ZylPerteEffortModel model;
    model.setTypeIndex(0);
    QSignalSpy kindShown(&model, &ZylPerteEffortModel::typeIndexChanged);
    const QString table = QStringLiteral("zylbddperteeffortdanger");
    // Created only after kind 0 was selected: that selection inserts the danger rows, which the
    // INSERT trigger would otherwise refuse. Each kind of statement gets a trigger of its own, and
    // %1 names both the trigger and its event.
    for (const char *what : {"INSERT", "UPDATE", "DELETE"})
        QVERIFY(ZylStoreTestDatabase::exec(
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(what), table)));
    model.setTypeIndex(1); // nothing typed: nothing written, nothing to lose, no question
    QCOMPARE(questions, 0);
    QCOMPARE(model.getTypeIndex(), 1);
    model.setTypeIndex(0);
    model.setCellText(4, 0, QStringLiteral("900"));
    // Drops the signals of the two switches above, so that the count below covers the refused
    // switch alone.
    kindShown.clear();

    // Must be set before the switch that logs. QtTest also fails the test if the announced message
    // does not arrive, so this line checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not written back before another table")));
    model.setTypeIndex(2);
    QCOMPARE(questions, 1);
    // One signal is expected even when the kind stays at 0: the user has already moved the
    // chooser, and it needs telling to go back.
    QCOMPARE(kindShown.count(), 1); // the chooser follows the kind kept or shown
    QCOMPARE(model.getTypeIndex(), switchAnyway ? 2 : 0);
    if (!switchAnyway) {
        QCOMPARE(model.getCellText(4, 0).toString(), QStringLiteral("900"));
        QVERIFY(model.undoStackObject()->canUndo());
    }
    if (switchAnyway)
        return;
    // Only updates are allowed again; inserts and deletes are still refused. The second attempt
    // therefore succeeds only if the page saves by updating the existing rows.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("DROP TRIGGER refuse_UPDATE")));
    const int id = model.getCellText(0, 0).toInt();
    model.setTypeIndex(2);
    // Still the one question from before: a switch whose save succeeds does not ask.
    QCOMPARE(questions, 1);
    QCOMPARE(stored(table, QStringLiteral("indexPerte2"), id).toInt(), 900);
}

void TestScaleModels::perteGlobalePushesOnlyChanges()
{
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    // Gives class G3 the value 30 in advance, while the other classes keep their default of 150.
    // Setting the global loss to 30 must then skip G3.
    StoreFixture::scalar(QStringLiteral("UPDATE zylbddperteeffortgravite SET %1 = 30 WHERE analyse_id = ? AND %2 = 'G3'")
                             .arg(StoreFixture::q(QStringLiteral("incertitudePerte")), StoreFixture::q(QStringLiteral("index"))),
                         {idAnalyse});
    // Leaves four classes, so that a count of 3 below can only be G1, G2 and G4. Opening the page
    // does not put the missing class back.
    StoreFixture::scalar(QStringLiteral("DELETE FROM zylbddperteeffortgravite WHERE analyse_id = ? AND %1 = 'G5'")
                             .arg(StoreFixture::q(QStringLiteral("index"))),
                         {idAnalyse});
    ZylPerteEffortModel model;
    model.setTypeIndex(2);
    QCOMPARE(model.rowCount(), 4);
    model.setPerteGlobale(30);
    QCOMPARE(model.undoStackObject()->count(), 3);
    model.undo();
    QCOMPARE(model.undoStackObject()->index(), 2);
    // After the undo, one command waits to be redone. Pushing anything onto a QUndoStack discards
    // what lies beyond the index, so a count still at 3 with the index at 2 proves that nothing
    // was pushed, not even an empty command.
    model.setEffortGlobale(model.getCellText(6, 0).toInt()); // every row holds it already
    QCOMPARE(model.undoStackObject()->count(), 3);
    QCOMPARE(model.undoStackObject()->index(), 2);
}

void TestScaleModels::costBasisWrittenAtOnce_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("expected");
    QTest::newRow("dangers") << 1 << true << 1;
    QTest::newRow("gravity classes") << 2 << true << 2;
    // Unchecking stores -1, whichever basis was passed; 0 is the value of an analysis where no
    // choice was made yet.
    QTest::newRow("unchecked") << 1 << false << -1;
}

void TestScaleModels::costBasisWrittenAtOnce()
{
    QFETCH(int, basis);
    QFETCH(bool, checked);
    QFETCH(int, expected);
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    ZylPerteEffortModel model;
    QCOMPARE(model.getPerteEffortCheckbox(), 0);
    QVERIFY(model.setPerteEffortCheckbox(basis, checked));
    QCOMPARE(model.getPerteEffortCheckbox(), expected);
    // Read while the model is still open: the choice does not wait for a save or for the page to
    // close. The second model then confirms that it is what a newly opened page reads.
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("financementCheckBox")).toInt(), expected);
    ZylPerteEffortModel reopened;
    QCOMPARE(reopened.getPerteEffortCheckbox(), expected);
}

// Opening or switching never rewrites the stored uncertainties.
void TestScaleModels::perteGlobaleReadsTheCurrentKind()
{
    StoreFixture db;
    db.createAnalyse();
    ZylPerteEffortModel model;
    // With no kind selected the getter gives 50. For gravity classes it gives 150, taken from
    // their rows, so the value has to be read again at each switch.
    QCOMPARE(model.getPerteGlobale(), 50);
    model.setTypeIndex(2);
    QCOMPARE(model.getPerteGlobale(), 150);
    QCOMPARE(model.getEffortGlobale(), 50);
    model.setTypeIndex(0);
    QCOMPARE(model.getPerteGlobale(), 50);
    // An empty history shows that the switches set the global values for display only and pushed
    // no edit to the rows.
    QVERIFY(!model.undoStackObject()->canUndo());
    model.setTypeIndex(2);
    QCOMPARE(model.getPerteGlobale(), 150);
}

void TestScaleModels::duplicateCodesMadeUnique_data()
{
    QTest::addColumn<bool>("danger");
    // How many of the first rows, in order of position, are given the same code before the page
    // opens.
    QTest::addColumn<int>("equal");
    QTest::addColumn<bool>("byExport");
    QTest::newRow("two dangers, leaving") << true << 2 << false;
    QTest::newRow("three systems, leaving") << false << 3 << false;
    QTest::newRow("three dangers, leaving") << true << 3 << false;
    QTest::newRow("three dangers, export") << true << 3 << true;
}

void TestScaleModels::duplicateCodesMadeUnique()
{
    QFETCH(bool, danger);
    QFETCH(int, equal);
    QFETCH(bool, byExport);
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    const QString table = danger ? QStringLiteral("zylbddindexdanger") : QStringLiteral("zylbddindexsysteme");
    QVERIFY(StoreFixture::count(table, idAnalyse) >= 2);
    // Adds one row when the map has too few, which the case of three dangers needs. Its position,
    // 9, puts it after the existing ones.
    if (StoreFixture::count(table, idAnalyse) < equal) // the default map has two dangers
        QVERIFY(ZylBddIndexStore::insertRow(danger ? ZylBddIndexStore::danger() : ZylBddIndexStore::systeme(),
                                            idAnalyse, QStringLiteral("Autre"), QStringLiteral("X"), 9));
    const int n = StoreFixture::count(table, idAnalyse);
    QList<int> ids;
    // Collects the ids in the order position, then id. The checks at the end depend on this order,
    // because the last of the equal rows is the one that keeps its code.
    for (int p = 0; p < n; ++p)
        ids << StoreFixture::scalar(QStringLiteral("SELECT id FROM %1 WHERE analyse_id = ? ORDER BY position, id LIMIT 1 OFFSET %2")
                                        .arg(StoreFixture::q(table))
                                        .arg(p),
                                    {idAnalyse})
                   .toInt();
    for (int k = 0; k < equal; ++k)
        setCode(table, ids.at(k), QStringLiteral("HS1_1"));
    {
        // The cast is needed because the two branches are pointers to different classes, and the
        // conditional operator finds no common type for them by itself.
        std::unique_ptr<ZylIndexModel> model(danger ? static_cast<ZylIndexModel *>(new ZylIndexDangerModel)
                                                    : new ZylIndexSystemeModel);
        // Loading shows the duplicates as stored; they are resolved only on saving.
        QCOMPARE(model->indexList().count(QStringLiteral("HS1_1")), equal);
        if (byExport) {
            // The folder does not exist, so writing the file fails. The codes are unique all the
            // same, because the save comes before the file is written.
            QVERIFY(!model->exportTo(QStringLiteral("/nonexistent/index.csv")));
            QCOMPARE(model->indexList().count(QStringLiteral("HS1_1")), 1);
        }
    }
    QStringList codes;
    for (int id : ids)
        codes << storedCode(table, id);
    QCOMPARE(codes.count(QStringLiteral("HS1_1")), 1);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    // A renamed row keeps its old code and gains a suffix with five letters or digits. These vary,
    // so the test checks the form instead of a fixed text.
    const QRegularExpression renamed(QStringLiteral("^HS1_1 \\(id: [A-Za-z0-9]{5}\\)$"));
    // Of the equal rows, all but the last are renamed: with three, rows 0 and 1 get a suffix and
    // row 2 stays HS1_1.
    for (int k = 0; k < equal - 1; ++k)
        QVERIFY2(renamed.match(codes.at(k)).hasMatch(), qPrintable(codes.at(k)));
    QCOMPARE(codes.at(equal - 1), QStringLiteral("HS1_1"));
    Q_UNUSED(indexId)
}

// Scenarios refer to a danger by the text of its code, not by its id, so a renamed danger has to
// be followed in the scenarios too. The first half renames two codes in a chain; the second covers
// two rows that share a code.
void TestScaleModels::renamedCodeReachesTheScenarios()
{
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    const int first = indexId(QStringLiteral("zylbddindexdanger"), idAnalyse, 0);
    const int second = indexId(QStringLiteral("zylbddindexdanger"), idAnalyse, 1);
    const QString field = QStringLiteral("indexDanger");
    const int onFirst = StoreFixture::scenario(idAnalyse, {{field, QStringLiteral("HS1_1")}}, 0);
    const int onSecond = StoreFixture::scenario(idAnalyse, {{field, QStringLiteral("HS2_2")}}, 1);
    {
        // The codes move from HS1_1 to FEU and from HS2_2 to HS1_1. Applied one by one in the
        // wrong order, the second scenario would go from HS2_2 to HS1_1 and on to FEU; the checks
        // below expect it to stop at HS1_1.
        ZylIndexDangerModel model;
        model.setCellText(2, 0, QStringLiteral("FEU"));
        // The second danger takes the first's old code: a duplicate of nothing now.
        model.setCellText(2, 1, QStringLiteral("HS1_1"));
    }
    QCOMPARE(storedCode(QStringLiteral("zylbddindexdanger"), first), QStringLiteral("FEU"));
    QCOMPARE(storedCode(QStringLiteral("zylbddindexdanger"), second), QStringLiteral("HS1_1"));
    QCOMPARE(stored(QStringLiteral("zylbddscenario"), field, onFirst).toString(), QStringLiteral("FEU"));
    QCOMPARE(stored(QStringLiteral("zylbddscenario"), field, onSecond).toString(), QStringLiteral("HS1_1"));

    // Two rows sharing a code: only the renamed row changes; the scenarios stay
    // with the row that keeps the code.
    setCode(QStringLiteral("zylbddindexdanger"), first, QStringLiteral("HS2_2"));
    setCode(QStringLiteral("zylbddindexdanger"), second, QStringLiteral("HS2_2"));
    const int onShared = StoreFixture::scenario(idAnalyse, {{field, QStringLiteral("HS2_2")}}, 2);
    // Opened and closed without an edit: the destructor alone resolves the duplicate.
    delete new ZylIndexDangerModel;
    QVERIFY(storedCode(QStringLiteral("zylbddindexdanger"), first).startsWith(QStringLiteral("HS2_2 (id: ")));
    QCOMPARE(storedCode(QStringLiteral("zylbddindexdanger"), second), QStringLiteral("HS2_2"));
    QCOMPARE(stored(QStringLiteral("zylbddscenario"), field, onShared).toString(), QStringLiteral("HS2_2"));
}

// A destructor cannot ask the user: a save that fails as the page closes is
// logged, never dropped in silence.
void TestScaleModels::failedSaveWhenThePageClosesIsLogged_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column"); // a stored column, edited so that the save writes
    // The kind has to be chosen inside the factory, since this model has no rows until then and
    // the test needs row 0.
    const Factory perteEffort = [] {
        auto *model = new ZylPerteEffortModel;
        model->setTypeIndex(0);
        return model;
    };
    QTest::newRow("gravity") << make<ZylGraviteModel>() << "zylbddechellegravite" << 4;
    QTest::newRow("danger index") << make<ZylIndexDangerModel>() << "zylbddindexdanger" << 2;
    QTest::newRow("losses and efforts") << perteEffort << "zylbddperteeffortdanger" << 4;
    QTest::newRow("impact targets") << make<ZylCibleImpactModel>() << "zylbddcibleimpact" << 1;
}

void TestScaleModels::failedSaveWhenThePageClosesIsLogged()
{
    QFETCH(Factory, factory);
    QFETCH(QString, table);
    QFETCH(int, column);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    db.createAnalyse();
    std::unique_ptr<ZylTableModel> model(factory());
    QVERIFY(model->rowCount() > 0);
    // "99" suits text and number columns alike. The edit stays in memory, so it can be made before
    // the triggers start refusing.
    model->setCellText(column, 0, QStringLiteral("99"));
    for (const char *what : {"INSERT", "UPDATE", "DELETE"})
        QVERIFY(ZylStoreTestDatabase::exec(
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(what), table)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not written back when its page closed")));
    // Destroys the model, and with it triggers the failing save, while the fixture is still alive
    // and the expected warning is already announced.
    model.reset();
}

namespace {
// A scale page and the column of it that its user edits (one the page writes).
struct ScalePage
{
    const char *name;
    Factory factory;
    QString table;
    // Number of the column in the model, while "field" is its name in the table. Both have to
    // describe the same value.
    int column;
    QString field;
    QString a; // what user A writes, then user B
    QString b;
};

// The loss and effort values of one kind (the danger values hang on the map's dangers).
Factory perteEffort(int kind)
{
    // Captures the kind by copy, because the factory is called long after this function has
    // returned.
    return [kind] {
        auto *model = new ZylPerteEffortModel;
        model->setTypeIndex(kind);
        return model;
    };
}

// Builds the list anew at each call, in a fixed order. oneSessionsSavesNeverAsk relies on that
// order: it looks pages up by position and takes the first, gravity, for its opening save.
QVector<ScalePage> scalePages()
{
    return {{"gravity", make<ZylGraviteModel>(), "zylbddechellegravite", 4, "description", "A", "B"},
            {"likelihood", make<ZylVraisemblanceModel>(), "zylbddechellevraisemblance", 3, "frequence", "A", "B"},
            {"criticity", make<ZylCriticiteModel>(), "zylbddechellecriticite", 3, "title", "A", "B"},
            {"acceptability", make<ZylAccessibiliteModel>(), "zylbddrefaccessibilite", 2, "g2", "7", "8"},
            {"impact targets", make<ZylCibleImpactModel>(), "zylbddcibleimpact", 1, "name", "A", "B"},
            {"loss", make<ZylEchellePerteModel>(), "zylbddechelleperte", 4, "titles", "A", "B"},
            {"effort", make<ZylEchelleEffortModel>(), "zylbddechelleeffort", 4, "titles", "A", "B"},
            {"losses and efforts per danger", perteEffort(0), "zylbddperteeffortdanger", 4, "indexPerte2", "901", "902"},
            {"losses and efforts per gravity class", perteEffort(2), "zylbddperteeffortgravite", 4, "indexPerte2",
             "901", "902"}};
}
} // namespace

// Two people on one analysis, each with the same scale page open (B's opened
// before A's save): A edits row 0 and saves, then B edits a row and saves or
// closes the page. Different rows are both kept in silence; the same row asks
// B, and B's close writes nothing over A's change and says so.
void TestScaleModels::twoSessionsOnOneScale_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("bRow");     // the row B edits
    QTest::addColumn<bool>("close");   // B closes the page rather than saving
    QTest::addColumn<int>("answer");   // B's answer, if asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("keptB");   // row 0 holds B's value afterwards
    QTest::addColumn<bool>("aBoth");   // A edits row 1 too
    // The answers travel through the table as int and are turned back into a Choice in the test.
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    for (const ScalePage &page : scalePages()) {
        // Starts a row with the six values that depend on the page; each call below adds the
        // remaining six, in the order of the columns: bRow, close, answer, asked, keptB, aBoth.
        auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(page.name), QLatin1String(what))))
                   << page.factory << page.table << page.column << page.field << page.a << page.b;
        };
        row("different rows") << 1 << false << cancel << false << false << false;
        row("same row, cancel") << 0 << false << cancel << true << false << false;
        row("same row, keep mine") << 0 << false << keep << true << true << false;
        // B's page then shows what is stored: A's other row too.
        row("same row, keep mine, A's other row") << 0 << false << keep << true << true << true;
        row("same row, reload") << 0 << false << reload << true << false << false;
        // On closing no question is expected, even for the same row, so the answer given in these
        // two cases is only a filler.
        row("close, different rows") << 1 << true << cancel << false << false << false;
        row("close, same row") << 0 << true << cancel << false << false << false;
    }
}

void TestScaleModels::twoSessionsOnOneScale()
{
    QFETCH(Factory, factory);
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QString, field);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, bRow);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, keptB);
    QFETCH(bool, aBoth);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    db.createAnalyse();
    m_otherQuestions = 0;
    m_otherAnswer = ZylOtherSessionPrompt::Choice(answer);
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &question) {
        ++m_otherQuestions;
        m_otherQuestion = question;
        return m_otherAnswer;
    });
    // Both pages are opened before either edits, so B holds the values from before A's save. That
    // outdated reading is what makes a clash possible.
    std::unique_ptr<ZylTableModel> pageA(factory());
    std::unique_ptr<ZylTableModel> pageB(factory());
    const int first = pageA->getCellText(0, 0).toInt();
    const int second = pageA->getCellText(0, 1).toInt();
    // Read before A's save, as the value row 1 must still have when neither of the two touches it.
    const QString secondBefore = stored(table, field, second).toString();
    pageA->setCellText(column, 0, a);
    if (aBoth)
        pageA->setCellText(column, 1, a);
    QVERIFY(pageA->saveToBdd());
    pageA.reset();

    // Created after A's page is gone, so that it counts only the problems reported for B.
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    pageB->setCellText(column, bRow, b);
    if (close) {
        pageB.reset();
    } else {
        // Only Cancel makes the save return false. Reload returns true although B's value is
        // dropped, because page and store agree again afterwards.
        const bool written = !asked || answer != int(ZylOtherSessionPrompt::Choice::Cancel);
        QCOMPARE(pageB->saveToBdd(), written);
        // The page itself must follow the answer, not just the store: Reload shows A's value in
        // row 0, and keeping one's own shows B's there together with A's change in row 1.
        if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && asked)
            QCOMPARE(pageB->getCellText(column, 0).toString(), a);
        if (answer == int(ZylOtherSessionPrompt::Choice::KeepMine) && asked) {
            QCOMPARE(pageB->getCellText(column, 0).toString(), b);
            if (aBoth)
                QCOMPARE(pageB->getCellText(column, 1).toString(), a);
        }
    }
    // Removes the handler before the checks, as a failing one returns at once and would leave it
    // in place for the next test.
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(m_otherQuestions, asked ? 1 : 0);
    // The first row alone clashed, named by its number and what the page shows of it.
    if (asked)
        QVERIFY2(QRegularExpression(QStringLiteral("\n\nModifié des deux côtés : la ligne 1( \\([^;]+\\))?\\.$"))
                     .match(m_otherQuestion)
                     .hasMatch(),
                 qPrintable(m_otherQuestion));
    // Row 0 holds B's value only after the answer to keep it; cancelling, reloading, closing, or
    // editing another row leaves A's.
    QCOMPARE(stored(table, field, first).toString(), keptB ? b : a);
    // Row 1 holds B's value if B edited it, otherwise A's if A edited both rows, otherwise what it
    // held at the start.
    QCOMPARE(stored(table, field, second).toString(), bRow == 1 ? b : aBoth ? a : secondBefore);
    // The one case where B's edit is given up without a question: the page closes over a row that
    // A changed. B has to be told once, and in the other cases not at all.
    const bool othersKept = close && bRow == 0;
    QCOMPARE(told.count(), othersKept ? 1 : 0);
    if (othersKept)
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
}

// One person alone, with every scale page open: successive saves of each
// page, over its own earlier saves and the other pages', never ask; a page
// with nothing changed writes nothing, not even the analysis's stamp.
void TestScaleModels::oneSessionsSavesNeverAsk()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int idAnalyse = db.createAnalyse();
    int questions = 0;
    // Cancel is the strictest answer here: an unexpected question would raise the count and also
    // make the save it belongs to fail.
    ZylOtherSessionPrompt::setAsk([&questions](QWidget *, const QString &) {
        ++questions;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    std::vector<std::unique_ptr<ZylTableModel>> pages;
    for (const ScalePage &page : scalePages())
        pages.emplace_back(page.factory());
    // Counts of the scenarios written at the first save, whatever it is.
    QVERIFY(pages.front()->saveToBdd());
    // Taken after the first save, so that the round of saves without changes can be compared with
    // it exactly.
    const qint64 revision = analyseField(idAnalyse, QStringLiteral("revision")).toLongLong();
    for (auto &page : pages)
        QVERIFY(page->saveToBdd());
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("revision")).toLongLong(), revision);
    // In the second pass each page writes over its own earlier value, after all the other pages
    // have saved in between. A page that did not note its own writes would take them for another
    // session's.
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (int i = 0; i < int(pages.size()); ++i) {
            // Copied, because scalePages() returns a temporary list. Position i fits, since the
            // pages were created from the same list.
            const ScalePage page = scalePages().at(i);
            pages[i]->setCellText(page.column, 0, value);
            QVERIFY(pages[i]->saveToBdd());
            QCOMPARE(stored(page.table, page.field, pages[i]->getCellText(0, 0).toInt()).toString(), value);
        }
    }
    // Closes the pages while the handler is still installed, so a question asked during closing
    // would be counted too.
    pages.clear();
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(questions, 0);
    QVERIFY(analyseField(idAnalyse, QStringLiteral("revision")).toLongLong() > revision);
}

// Two people's loss and effort pages: A chooses the cost basis, then B,
// who read it before, chooses. The same choice asks nothing; another asks
// B. A's successive choices never ask.
void TestScaleModels::costBasisOfTwoSessions_data()
{
    // A ends on basis 2, so 2 means that B agrees and 1 that B differs.
    QTest::addColumn<int>("bBasis");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("stored"); // afterwards
    QTest::addColumn<int>("bShows");
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    QTest::newRow("same choice") << 2 << cancel << 0 << 2 << 2;
    // After Cancel, B's page goes back to the 0 it read at the start, not to A's 2; only Reload
    // brings A's choice onto the page.
    QTest::newRow("another, cancel") << 1 << cancel << 1 << 2 << 0;
    QTest::newRow("another, keep mine") << 1 << keep << 1 << 1 << 1;
    QTest::newRow("another, reload") << 1 << reload << 1 << 2 << 2;
}

void TestScaleModels::costBasisOfTwoSessions()
{
    QFETCH(int, bBasis);
    QFETCH(int, answer);
    QFETCH(int, questions);
    // This local hides the helper function of the same name, so the database is read through
    // analyseField in this test.
    QFETCH(int, stored);
    QFETCH(int, bShows);
    StoreFixture db;
    const int idAnalyse = db.createAnalyse();
    m_otherQuestions = 0;
    m_otherAnswer = ZylOtherSessionPrompt::Choice(answer);
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &question) {
        ++m_otherQuestions;
        m_otherQuestion = question;
        return m_otherAnswer;
    });
    // Both models read the basis as 0 before A chooses, so B's idea of the stored value is out of
    // date by the time B chooses.
    ZylPerteEffortModel a;
    ZylPerteEffortModel b;
    QVERIFY(a.setPerteEffortCheckbox(1, true));
    // A goes over its own earlier choice, from 1 to 2. This must not count as a change by someone
    // else.
    QVERIFY(a.setPerteEffortCheckbox(2, true));
    // True only when B's choice ends up stored. Unlike saveToBdd() in the test of two sessions,
    // Reload gives false here.
    QCOMPARE(b.setPerteEffortCheckbox(bBasis, true), questions == 0 || answer == int(ZylOtherSessionPrompt::Choice::KeepMine));
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(m_otherQuestions, questions);
    if (questions > 0)
        QVERIFY2(m_otherQuestion.endsWith(QStringLiteral("\n\nModifié des deux côtés : le choix de la base des coûts "
                                                         "(Systèmes, Dangers ou Conséquences).")),
                 qPrintable(m_otherQuestion));
    QCOMPARE(analyseField(idAnalyse, QStringLiteral("financementCheckBox")).toInt(), stored);
    QCOMPARE(b.getPerteEffortCheckbox(), bShows);
}

// Another session deletes the analysis (or replaces it by an import), or
// takes B's write right, while B has a scale or index page open; B then
// saves or closes it. Nothing is written, B is told why once, never "saved",
// and B's edit stays on the page.
void TestScaleModels::analyseDeletedUnderAScalePage_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<int>("column"); // a stored column, edited so that the save writes
    QTest::addColumn<QString>("lost"); // "deleted", "replaced" (by an import), or "rights"
    QTest::addColumn<bool>("close");
    const QVector<std::tuple<const char *, Factory, int>> pages = {
        {"gravity", make<ZylGraviteModel>(), 4},
        {"danger index", make<ZylIndexDangerModel>(), 2},
        {"system index", make<ZylIndexSystemeModel>(), 2},
        {"losses and efforts", perteEffort(2), 4}};
    for (const auto &page : pages) {
        const QString name = QLatin1String(std::get<0>(page));
        // Each page goes through both losses, once by saving and once by closing: 4 pages x 2 x 2
        // = 16 rows, plus the import case below.
        for (const QString &lost : {QStringLiteral("deleted"), QStringLiteral("rights")}) {
            const QString row = name + (lost == QLatin1String("rights") ? QStringLiteral(", rights taken") : QString());
            QTest::newRow(qPrintable(row + QStringLiteral(", save")))
                << std::get<1>(page) << std::get<2>(page) << lost << false;
            QTest::newRow(qPrintable(row + QStringLiteral(", close")))
                << std::get<1>(page) << std::get<2>(page) << lost << true;
        }
    }
    QTest::newRow("gravity, replaced by an import") << make<ZylGraviteModel>() << 4 << "replaced" << false;
}

void TestScaleModels::analyseDeletedUnderAScalePage()
{
    QFETCH(Factory, factory);
    QFETCH(int, column);
    QFETCH(QString, lost);
    QFETCH(bool, close);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    m_otherQuestions = 0;
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &) {
        ++m_otherQuestions;
        // If the page did ask, this answer would push it to write. The count must stay 0, as there
        // is nothing left to choose between.
        return ZylOtherSessionPrompt::Choice::KeepMine;
    });
    std::unique_ptr<ZylTableModel> page(factory());
    QVERIFY(page->rowCount() > 0);
    // The loss comes after the page has loaded its rows, so the page still looks normal to B and
    // only finds out when it writes.
    if (lost == QLatin1String("rights"))
        QVERIFY(takeWriteRights(id));
    else
        QVERIFY(removeOpenAnalyse(lost == QLatin1String("replaced")));
    // Set up after the loss, so that it records only what the page reports while saving or
    // closing.
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    page->setCellText(column, 0, QStringLiteral("77"));
    if (close) {
        page.reset();
    } else {
        QVERIFY(!page->saveToBdd());
        // The typed value is not rolled back by the failed save, so the user can still see or copy
        // it.
        QCOMPARE(page->getCellText(column, 0).toString(), QStringLiteral("77"));
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(m_otherQuestions, 0);
    QCOMPARE(lost == QLatin1String("rights") ? rightsTakenTold(told) : analyseGoneTold(told), 1);
    // The check above counts the expected reason; this one makes sure that no second problem was
    // reported along with it.
    QCOMPARE(told.count(), 1);
}

// The loss and effort page's cost basis, 0 as read, set to 1 where the store
// does not take it: refused (the user's rights taken back, here a trigger),
// the page shows the stored 0 again; over an analysis another session
// deleted, the 1 stays shown and the user is told it was not saved.
void TestScaleModels::costBasisNotWritten_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("write refused") << false;
    QTest::newRow("analysis deleted") << true;
}

void TestScaleModels::costBasisNotWritten()
{
    QFETCH(bool, deleted);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int idAnalyse = db.createAnalyse();
    ZylPerteEffortModel page;
    QCOMPARE(page.getPerteEffortCheckbox(), 0);
    // Held outside the branch that fills it, so that it is still alive during the call under test.
    // It stays empty when the analysis is deleted instead.
    std::unique_ptr<ZylRefusedUpdates> refused;
    if (deleted) {
        QVERIFY(removeOpenAnalyse(false));
    } else {
        refused = std::make_unique<ZylRefusedUpdates>(QStringLiteral("zylbddanalyse"));
        QVERIFY(refused->isOk());
    }
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QSignalSpy shown(&page, &ZylPerteEffortModel::perteEffortCheckboxChanged);
    QVERIFY(!page.setPerteEffortCheckbox(1, true));
    QCOMPARE(page.getPerteEffortCheckbox(), deleted ? 1 : 0);
    // A signal is needed even where the value ends at the 0 it started from: the box on the page
    // has already changed, and only a notification brings it back.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(analyseGoneTold(told), deleted ? 1 : 0);
    // After a deletion there is no analysis row left to read, so the stored value is checked only
    // in the refused case.
    if (!deleted)
        QCOMPARE(analyseField(idAnalyse, QStringLiteral("financementCheckBox")).toInt(), 0);
}

// Runs on a QCoreApplication without a graphical interface. No dialog can appear, so the tests
// that may raise a question install a function to answer it.
QTEST_GUILESS_MAIN(TestScaleModels)
#include "tst_scale_models.moc"

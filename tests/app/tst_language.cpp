/*
 * Tests that the interface language follows the saved setting and that the English translation is
 * complete and consistent. The checks work on three things: the translators the program installs
 * at startup, the compiled translation loaded straight into a QTranslator, and the XML translation
 * source read by the static helpers. Paths, the build tool and lupdate come from QUORVANE_ macros,
 * which have to expand to string literals. Qt Test runs the private slots in the order they are
 * declared, so runCommandBuildsTheTranslation deletes and rebuilds the compiled file before the
 * later tests load it. Moving it after them would leave them with whatever file an earlier build
 * made.
 */
#include "ZylInterfaceLanguage.h"
#include "ZylStartup.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row and reads its values with QFETCH. Slots must stay private and keep this naming, because Qt
// Test finds them through the meta-object.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneLanguageOnEveryPage_data();
    void oneLanguageOnEveryPage();
    void runCommandBuildsTheTranslation();
    void englishFileTranslatesTheShell_data();
    void englishFileTranslatesTheShell();
    void oneEnglishNameForEachThing_data();
    void oneEnglishNameForEachThing();
    void everyPageIsNamedByItsTitle_data();
    void everyPageIsNamedByItsTitle();
    void everySourceTextHasItsEnglish();
    void oneEnglishNameForEachFrenchText();
};

void TestLanguage::initTestCase()
{
    // Has to come before the other tests: the settings in oneLanguageOnEveryPage are opened by
    // organization and application name, so another identity would read and write another store.
    ZylStartup::setIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("QUORVANE VNX"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.091"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Zylandis"));
}

void TestLanguage::oneLanguageOnEveryPage_data()
{
    // A QVariant column lets one row stand for a setting that is not there at all: the invalid
    // QVariant of "absent" is distinct from a stored 0.
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<bool>("english");
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("1") << QVariant(1) << true;
}

// Only 1 selects English; the file dialogs and the date pickers follow the
// interface's language.
void TestLanguage::oneLanguageOnEveryPage()
{
    QFETCH(QVariant, language);
    QFETCH(bool, english);
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // The store outlives a row, so the "absent" row has to remove the key; merely skipping the
    // write would leave a value from an earlier row or an earlier run in force.
    if (language.isValid())
        settings.setValue(QStringLiteral("language"), language);
    else
        settings.remove(QStringLiteral("language"));
    // installLanguage is handed only the application, so the choice has to reach it through the
    // stored settings; the pending change is written out first.
    settings.sync();
    // The returned translators belong to this test from here on: it takes them out and deletes
    // them at the end of the row.
    const QList<QTranslator *> installed = ZylStartup::installLanguage(*qApp);
    // Holds for the French rows too: French is also expected to install at least one translator,
    // since Qt's own texts are English without one.
    QVERIFY(!installed.isEmpty());
    // The names the pages take from a locale follow (the date pickers').
    QCOMPARE(ZylInterfaceLanguage::language(), english ? ZylInterfaceLanguage::English : ZylInterfaceLanguage::French);

    // No "quorvane_en.qm" beside the test: the French source texts stay.
    QCOMPARE(QCoreApplication::translate("ZylMainWindow", "Sauvegarde en cours..."),
             QStringLiteral("Sauvegarde en cours..."));
    {
        // The dialog is created after the translators are installed, and the braces destroy it
        // before they are removed, so its labels are read under the language of this row only.
        QFileDialog dialog;
        // Qt's own dialog takes its labels from the installed translators, whereas a native one
        // would follow the desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn),
                 english ? QStringLiteral("Look in:") : QStringLiteral("Voir dans :"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject),
                 english ? QStringLiteral("Cancel") : QStringLiteral("Annuler"));
    }
    // Qt searches the translators installed last first and falls back to older ones. Left in
    // place, those of a French row could still answer in the English row for texts the newer ones
    // lack.
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The targets that run.sh, the README's run command, builds.
static QStringList runScriptTargets()
{
    // An unreadable script gives an empty list, the same result as a script with no build command;
    // the caller treats both as a failure.
    QFile script(QStringLiteral(QUORVANE_RUN_SCRIPT));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // simplified() trims the line and folds runs of blanks into one, so indentation and
        // alignment don't shift the words. value() returns an empty string past the end, which
        // lets blank and one-word lines through the test below without a bounds check.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.value(0) != QLatin1String("cmake") || words.value(1) != QLatin1String("--build"))
            continue;
        QStringList targets;
        // Without "--target", indexOf gives -1, i starts at 0 and the loop doesn't run. For "cmake
        // --build out --target app texts --parallel", "--target" is word 3, so words 4 and 5 are
        // taken and the option at word 6 ends the list.
        for (int i = words.indexOf(QStringLiteral("--target")) + 1; i > 0 && i < words.size(); ++i) {
            if (words.at(i).startsWith(QLatin1Char('-')))
                break;
            targets.append(words.at(i));
        }
        // The first build command decides, even when it names no target; later ones are not looked
        // at.
        return targets;
    }
    return {};
}

// The program that run.sh starts finds its English beside it once run.sh's
// build command has run, even when nothing else built the file.
void TestLanguage::runCommandBuildsTheTranslation()
{
    const QStringList targets = runScriptTargets();
    QVERIFY(!targets.isEmpty());
    const QString file = QStringLiteral(QUORVANE_TRANSLATION);
    // The old file goes first, so that finding one at the end proves this build made it. A file
    // that exists but can't be removed fails the test here.
    QVERIFY(!QFile::exists(file) || QFile::remove(file));

    QProcess build;
    // Compiler and tool errors arrive in the same stream as the normal output, so readAll() below
    // shows both when the build fails.
    build.setProcessChannelMode(QProcess::MergedChannels);
    // "--target" stands last because the script's targets are appended after it and are read as
    // its values.
    build.start(QStringLiteral(QUORVANE_CMAKE), QStringList{QStringLiteral("--build"), QStringLiteral(QUORVANE_BUILD_DIR),
                                                            QStringLiteral("--parallel"), QStringLiteral("3"),
                                                            QStringLiteral("--target")} + targets);
    // Waits up to ten minutes, as the targets may need a full build; QProcess would give up after
    // 30 seconds by default. A command that can't be started also fails here.
    QVERIFY(build.waitForFinished(600000));
    // The exit code means something only after a normal exit, so both are checked.
    QVERIFY2(build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0, build.readAll().constData());
    // A successful build is not enough: the script's targets may build without error and still not
    // include the translation.
    QVERIFY(QFile::exists(file));
}

void TestLanguage::englishFileTranslatesTheShell_data()
{
    // Each row names a context as well as a text, because the same French text can have different
    // English in different contexts.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("saving") << "ZylMainWindow" << "Sauvegarde en cours..." << "Saving...";
    QTest::newRow("latest version") << "ZylProjectController" << "Dernière version" << "Latest version";
    // "Annuler" is the grids' undo action, not a cancel button.
    QTest::newRow("undo") << "ZylSpreadSheet" << "Annuler" << "Undo";
    QTest::newRow("redo") << "ZylSpreadSheet" << "Rétablir" << "Redo";
    QTest::newRow("feared-event root") << "ZylBddEvtRedouteTreeSheet" << "Base évenements redoutés"
                                       << "Feared events base";
    QTest::newRow("versions title") << "ZylVersioning" << "Gestion des versions" << "Version management";
}

void TestLanguage::englishFileTranslatesTheShell()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // The translator is asked directly and never installed, so the result doesn't depend on the
    // language set elsewhere. A text it lacks comes back empty and fails the comparison, where
    // QCoreApplication::translate would return the French source.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
}

void TestLanguage::oneEnglishNameForEachThing_data()
{
    QTest::addColumn<QStringList>("texts"); // "context|French text" of every place that names the thing
    QTest::addColumn<QString>("name");
    QTest::newRow("initial action plan")
        << QStringList{"ZylWin8Dashboard|Plan d’Action de Réduction du Risque Initial",
                       "ZylScenarioSpreadSheet|Plan de Réduction des Risques Initiaux",
                       "ZylScenarioTable|Plan d'Action de Réduction des Risques Initiaux",
                       "ZylScenariosMajeursSpreadSheet|Plan de Réduction des Risques Initiaux",
                       "ZylGestionFichesRisqueSpreadsheet|Gestion des fiches du plan d'Action de Réduction des "
                       "Risques Initiaux"}
        << "Initial Risk Reduction Action Plan";
    QTest::newRow("safety parameter catalogue")
        << QStringList{"ZylWin8Dashboard|Catalogue des Paramètres de Sécurité",
                       "ZylGestionFichesSecuSpreadsheet|Gestion des fiches du catalogue des paramètres de sécurité"}
        << "Safety Parameter Catalogue";
    // The comparison is case-sensitive, so the total's text, written "Fct/ph/Ssyst" in French,
    // still needs "Fct/Ph/Subsyst" with a capital P in its English.
    QTest::newRow("system column head")
        << QStringList{"ZylBddCartoManager|Fct/Ph/Ssyst 1", "ZylCartoScenarioDialog|Fct/Ph/Ssyst",
                       "ZylStatsSpreadsheet|Fct/Ph/Ssyst",
                       "ZylAllocationSpreadSheet|Total pour les Fct/ph/Ssyst pris en compte"}
        << "Fct/Ph/Subsyst";
    QTest::newRow("danger base")
        << QStringList{"ZylWin8Dashboard|Base des Dangers", "ZylBddDangerTreeSheet|Base de données des Dangers",
                       "ZylBddDangerTreeSheet|Base danger", "ZylCartoSpreadsheet|Afficher la base des Dangers"}
        << "Danger Base";
    QTest::newRow("system base")
        << QStringList{"ZylWin8Dashboard|Base Système", "ZylBddSystemeTreeSheet|Base de données Système",
                       "ZylBddSystemeTreeSheet|Base système", "ZylCartoSpreadsheet|Afficher la base système"}
        << "System Base";
}

// The pages that name one thing by different French texts give it one
// English name, in the same case.
void TestLanguage::oneEnglishNameForEachThing()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUORVANE_TRANSLATION)));
    for (const QString &text : texts) {
        // Every entry needs its '|': part 0 is the context, part 1 the French text, and at(1) has
        // no fallback when the separator is missing.
        const QStringList place = text.split(QLatin1Char('|'));
        const QString english = translator.translate(place.at(0).toUtf8().constData(), place.at(1).toUtf8().constData());
        // The English need only contain the name, since some texts say more, such as "Afficher la
        // base des Dangers" for the danger base. A missing translation is empty, contains no name
        // and so fails as well.
        QVERIFY2(english.contains(name), qPrintable(text + QStringLiteral(" -> ") + english));
    }
}

void TestLanguage::everyPageIsNamedByItsTitle_data()
{
    // "context|French text" of the name its messages give the page, and of its title
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    const QList<std::pair<const char *, const char *>> pages{
        {"ZylGraviteModel|l'échelle de gravité", "ZylGravite|Echelle de Gravité"},
        {"ZylVraisemblanceModel|l'échelle de vraisemblance", "ZylVraisemblance|Echelle de Vraisemblance"},
        {"ZylCriticiteModel|l'échelle de criticité", "ZylCriticite|Echelle de Criticité"},
        {"ZylEchellePerteModel|l'échelle de perte", "ZylFinancement|Echelle de Perte"},
        {"ZylEchelleEffortModel|l'échelle d'effort", "ZylFinancement|Echelle d'Effort"},
        {"ZylAccessibiliteModel|la page du référentiel d'acceptabilité", "ZylAcceptabilite|Référentiel d'Acceptabilité"},
        {"ZylCibleImpactModel|la liste des cibles d'impact", "ZylCiblesImpact|Cibles d'Impact"},
        {"ZylIndexDangerModel|la liste des index des dangers", "ZylIndex|Index des Dangers"},
        {"ZylIndexSystemeModel|l'index système", "ZylIndex|Index Système"},
        {"ZylPerteEffortModel|la page des échelles de perte et d'effort", "ZylPerteEffort|Echelles de Perte et d'Effort"},
        {"ZylCartoSpreadsheet|la page du tableau de la cartographie des situations dangereuses",
         "ZylCartoSpreadsheet|Tableau de la Cartographie des Situations Dangereuses"},
        {"ZylScenarioSpreadSheet|la page du tableau des scénarios", "ZylScenarioSpreadSheet|Tableau des scénarios"},
        {"ZylGestionFichesTable|la gestion des fiches du plan d'action de réduction des risques initiaux",
         "ZylGestionFichesRisqueSpreadsheet|Gestion des fiches du plan d'Action de Réduction des Risques Initiaux"},
        {"ZylGestionFichesTable|la gestion des fiches du catalogue des paramètres de sécurité",
         "ZylGestionFichesSecuSpreadsheet|Gestion des fiches du catalogue des paramètres de sécurité"},
        {"ZylFicheRisquesController|la fiche du plan d'actions de réduction des risques",
         "ZylFicheReducRisque|Plan d'Actions de Réduction des Risques"},
        {"ZylFicheSecuriteController|la fiche du catalogue des paramètres de sécurité",
         "ZylFicheParamSecu|Catalogue des Paramètres de Sécurité"},
        {"ZylAllocationSpreadSheet|la feuille des allocations quantitatives de sécurité",
         "ZylAllocationSpreadSheet|Allocations Quantitatives de Sécurité"},
        {"ZylFinancementCoutController|la page des coûts des pertes et des efforts",
         "ZylFinancementCoutView|Coûts des Pertes et des Efforts"},
        {"ZylFinancementCoutSpreadsheet|la page des coûts des pertes et des efforts",
         "ZylFinancementCoutView|Coûts des Pertes et des Efforts"},
        {"ZylRightUsersModel|la page « Partager l'analyse avec d'autres utilisateurs »",
         "ZylChangeRightsByUser|Partager l'analyse avec d'autres utilisateurs"},
        {"ZylModifyIntituleAnalyseModel|la page « Modifier une analyse »", "ZylModifyAnalyse|Modifier une analyse"},
    };
    // The title doubles as the row's tag, which shows in a failure report. newRow takes a const
    // char *, hence the pairs of plain UTF-8 strings, decoded only for the columns.
    for (const auto &page : pages)
        QTest::newRow(page.second) << QString::fromUtf8(page.first) << QString::fromUtf8(page.second);
}

// What a message names a page by holds the page's title, in French and in
// English: "the gravity scale" names no page titled "Severity Scale".
void TestLanguage::everyPageIsNamedByItsTitle()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(QUORVANE_TRANSLATION)));
    // Case and accents aside: a title capitalises, "Echelle" drops its accent.
    const auto folded = [](const QString &text) {
        // Form D splits an accented letter into its base letter and a combining mark, and dropping
        // the marks leaves the base. "l'échelle de gravité" becomes "l'echelle de gravite", which
        // contains "echelle de gravite", the folded form of "Echelle de Gravité".
        QString plain;
        for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing)
                plain.append(c == QChar(0x2019) ? QLatin1Char('\'') : c);
        }
        return plain.toCaseFolded();
    };
    const QStringList named = name.split(QLatin1Char('|'));
    const QStringList titled = title.split(QLatin1Char('|'));
    // The message's name may carry more than the title, such as an article or "la page", so the
    // title is looked for inside the name and not the other way round.
    QVERIFY2(folded(named.at(1)).contains(folded(titled.at(1))), qPrintable(name + QStringLiteral(" / ") + title));
    const QString englishName = english.translate(named.at(0).toUtf8().constData(), named.at(1).toUtf8().constData());
    const QString englishTitle =
        english.translate(titled.at(0).toUtf8().constData(), titled.at(1).toUtf8().constData());
    // Must come before the next check: every string contains the empty string, so a title without
    // English would otherwise pass.
    QVERIFY2(!englishName.isEmpty() && !englishTitle.isEmpty(), qPrintable(name + QStringLiteral(" / ") + title));
    QVERIFY2(folded(englishName).contains(folded(englishTitle)), qPrintable(englishName + QStringLiteral(" / ") + englishTitle));
}

// The translation of the message the reader stands in: its text, or each of
// its plural forms.
static QStringList translationForms(QXmlStreamReader &xml)
{
    // Expects the reader on the start of a translation element and leaves it on the matching end,
    // so the caller's loop goes on with the next message.
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        // The loop also ends on malformed XML, because atEnd() turns true on an error; the error
        // stays in the reader for the caller to see.
        if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
        // readElementText() consumes the plural form up to its end tag, so only the white space
        // between forms reaches the text below.
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
        else if (xml.isCharacters())
            text += xml.text();
    }
    // With plural forms, the gathered text is just layout and is dropped. An empty translation
    // gives a list holding one empty string, never an empty list, which is what lets
    // untranslated() notice it.
    return forms.isEmpty() ? QStringList{text} : forms;
}

// "context: source" of every message still in use that has no English.
static QStringList untranslated(const QString &path)
{
    // An unreadable file is reported as an entry, because an empty result means that nothing is
    // missing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1 cannot be read").arg(path)};
    QStringList missing;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The context's name precedes its messages, and each source precedes its translation, so
        // both variables hold the right values when a translation element is reached. The context
        // carries over from one message to the next.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Entries of these types belong to texts gone from the sources, and need no English.
            // Skipping without reading them is fine, as the loop ignores everything but start
            // elements.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            const QStringList forms = translationForms(xml);
            // One blank plural form is enough to count the message as untranslated, even when the
            // other forms are filled in.
            const bool empty = std::any_of(forms.cbegin(), forms.cend(),
                                           [](const QString &form) { return form.trimmed().isEmpty(); });
            // An unfinished entry counts even when it holds text.
            if (type == QLatin1String("unfinished") || empty)
                missing.append(context + QStringLiteral(": ") + source);
        }
    }
    // Malformed XML ends the loop early, and the messages after the break would go unnoticed; the
    // error is added so that the list can't come back empty.
    if (xml.hasError())
        missing.append(QStringLiteral("%1 is not a translation file: %2").arg(path, xml.errorString()));
    return missing;
}

// lupdate reads the sources into a copy of the English file: a text it adds,
// or leaves unfinished, has no English in the program.
void TestLanguage::everySourceTextHasItsEnglish()
{
    // lupdate rewrites the file it is given, so it works on a copy in a directory that is deleted
    // with this object; the file in the source tree stays as it is.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("quorvane_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVANE_ENGLISH_SOURCE), copy));
    // QFile::copy carries the permissions over, so the copy of a read-only file would be read-only
    // too and lupdate could not update it.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js")};
    const QDir sources(QStringLiteral(QUORVANE_SOURCE_DIR));
    // The macro holds the folders separated by commas, without spaces around them; each is
    // resolved against the source directory.
    for (const QString &folder : QStringLiteral(QUORVANE_TRANSLATED_FOLDERS).split(QLatin1Char(',')))
        arguments.append(sources.filePath(folder));
    // What follows "-ts" is taken as a translation file to update, so the copy comes after the
    // folders to scan.
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUORVANE_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    // Kept in a variable because it is used twice: as the message when lupdate fails, and for the
    // search for texts without context, which lupdate reports while still exiting normally.
    const QString said = QString::fromLocal8Bit(lupdate.readAllStandardError());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(said));
    // A text whose context lupdate cannot tell escapes the check below.
    const QStringList hidden = said.split(QLatin1Char('\n')).filter(QStringLiteral("without context"));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));

    // One line a text: a failure message would be cut short.
    const QStringList missing = untranslated(copy);
    // Taken by value because replace() changes the string in place. Line breaks inside a text are
    // shown as \n to keep each text on its one line.
    for (QString text : missing)
        qWarning().noquote() << "without English:" << text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 text(s) without English").arg(missing.size())));
}

// The English texts given to each French text, over every context.
static QHash<QString, QSet<QString>> englishBySource(const QString &path)
{
    // A set per French text, so the same English given in ten contexts counts once and only
    // differing wordings make it grow.
    QHash<QString, QSet<QString>> english;
    QFile file(path);
    // An unreadable file gives an empty hash, which the caller must reject: without entries there
    // would be no differences to find.
    if (!file.open(QIODevice::ReadOnly))
        return english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // The plural forms are joined with '|' into a single entry, so a message with singular
            // and plural counts as one English name, not two. Unfinished entries are not skipped
            // here, and an empty one counts as a name of its own.
            english[source].insert(translationForms(xml).join(QLatin1Char('|')).trimmed());
        }
    }
    return english;
}

// One action reads the same on every page: a French text has one English,
// but for the words that name different actions in different places.
void TestLanguage::oneEnglishNameForEachFrenchText()
{
    // "Annuler" cancels a dialog, and undoes an edit in the grid's menu.
    const QSet<QString> twoActions{QStringLiteral("Annuler")};
    // Reads the XML source in place and not the compiled file, because the check has to go through
    // every message and a QTranslator only answers for a given text.
    const QHash<QString, QSet<QString>> english = englishBySource(QStringLiteral(QUORVANE_ENGLISH_SOURCE));
    QVERIFY(!english.isEmpty());
    QStringList differing;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // A text listed in twoActions may have any number of English names. For another, {"Close",
        // "Shut"} has size 2 and is reported, while {"Close"} is fine in however many contexts it
        // occurs.
        if (it.value().size() > 1 && !twoActions.contains(it.key())) {
            QStringList names = it.value().values();
            // Neither the set nor the hash has a fixed order, so the names here and the lines
            // below are sorted to make the report the same from run to run.
            names.sort();
            differing.append(it.key() + QStringLiteral(" -> ") + names.join(QStringLiteral(" / ")));
        }
    }
    differing.sort();
    for (const QString &line : differing)
        qWarning().noquote() << "several English names:" << line;
    QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 text(s) with several English names").arg(differing.size())));
}

// Supplies main() with a QApplication, which qApp and the file dialog need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

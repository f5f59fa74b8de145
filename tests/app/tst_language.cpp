#include "ZylStartup.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyOneSelectsEnglish_data();
    void onlyOneSelectsEnglish();
    void englishFileTranslatesTheShell();
};

void TestLanguage::initTestCase()
{
    ZylStartup::setIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("QUORVANE VNX"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.091"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Zylandis"));
}

void TestLanguage::onlyOneSelectsEnglish_data()
{
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<bool>("english");
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("1") << QVariant(1) << true;
}

void TestLanguage::onlyOneSelectsEnglish()
{
    QFETCH(QVariant, language);
    QFETCH(bool, english);
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    if (language.isValid())
        settings.setValue(QStringLiteral("language"), language);
    else
        settings.remove(QStringLiteral("language"));
    settings.sync();
    QTranslator *translator = ZylStartup::installLanguage(*qApp);
    QCOMPARE(translator != nullptr, english);
    if (translator) {
        // No "quorvane_en.qm" beside the test: the French source texts stay.
        QCOMPARE(QCoreApplication::translate("ZylMainWindow", "Sauvegarde en cours..."),
                 QStringLiteral("Sauvegarde en cours..."));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestLanguage::englishFileTranslatesTheShell()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QUORVANE_TRANSLATION)));
    QCOMPARE(translator.translate("ZylMainWindow", "Sauvegarde en cours..."), QStringLiteral("Saving..."));
    QCOMPARE(translator.translate("ZylProjectController", "Dernière version"), QStringLiteral("Latest version"));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

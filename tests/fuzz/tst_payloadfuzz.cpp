// The fuzz harnesses' kept inputs, replayed through them: their seeds and
// every input that once made one of them fail. A fault aborts the program,
// so it fails the test; the sanitizer build replays them too.
#include "FuzzTargets.h"

#include <QDirIterator>
#include <QtTest>

namespace {

struct Harness
{
    const char *name;
    int (*run)(const uint8_t *, size_t);
    // The folder of its seeds and crashes.
    const char *data;
};

const QVector<Harness> &harnesses()
{
    static const QVector<Harness> list{{"cellpayload", fuzzCellPayload, FUZZ_DATA "/cellpayload"},
                                       {"treedrag", fuzzTreeDrag, FUZZ_DATA "/treedrag"},
                                       {"banddrop", fuzzBandDrop, FUZZ_DATA "/banddrop"},
                                       {"storedmap", fuzzStoredMap, FUZZ_DATA "/storedmap"},
                                       {"projectfile", fuzzProjectFile, PROJECTFILE_FUZZ_DATA}};
    return list;
}

} // namespace

class TestPayloadFuzz : public QObject
{
    Q_OBJECT

private slots:
    void keptInputs_data()
    {
        QTest::addColumn<int>("harness");
        QTest::addColumn<QString>("path");
        for (int h = 0; h < harnesses().size(); ++h) {
            const QString root = QString::fromUtf8(harnesses().at(h).data);
            int kept = 0;
            for (const char *folder : {"/seeds", "/crashes"}) {
                QDirIterator files(root + QLatin1String(folder), QDir::Files);
                while (files.hasNext()) {
                    const QString path = files.next();
                    const QString name = QLatin1String(harnesses().at(h).name) + QLatin1String(folder) + '/'
                                         + QFileInfo(path).fileName();
                    QTest::newRow(qPrintable(name)) << h << path;
                    ++kept;
                }
            }
            QVERIFY2(kept > 0, qPrintable(root));
        }
    }

    void keptInputs()
    {
        QFETCH(int, harness);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(harnesses().at(harness).run(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                             size_t(bytes.size())),
                 0);
    }
};

QTEST_MAIN(TestPayloadFuzz)
#include "tst_payloadfuzz.moc"

/*
 * Checks the XLS workbook wrapper by reading its files back in three ways: through TableFileDump
 * as JSON, through the wrapper's own copy mode, and through ZylBiffReader. The second constructor
 * argument chooses the mode: 0 starts an empty workbook, 1 loads the named file if it can. Other
 * tests build BIFF streams by hand, or damage good files, to reach reader paths that the writer
 * does not produce. The tests share one temporary folder but use different file names, so they do
 * not depend on each other's order.
 */
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "Erreur.h"
#include "TableFileDump.h"
#include "XLSFile.h"
#include "ZylBiffReader.h"
#include "ZylCompoundFile.h"

#include <QtEndian>

namespace {

// The wrapper takes and returns std::string holding UTF-8, which is what toStdString produces.
std::string utf8(const QString &s)
{
    return s.toStdString();
}

// Returns the message of the Erreur that the call throws, or an empty string when it throws
// nothing, so a missing error fails the comparison. Other exception types pass through to the test
// runner.
QString expectError(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Erreur &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// A text of n characters; every fifth one outside Latin-1 when wide.
QString longText(int n, int seed, bool wide)
{
    // The seed shifts the alphabet so that texts differ: n = 3 and seed = 1 give "bcd", or "€cd"
    // when wide, since position 0 counts as a fifth one.
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s += (wide && i % 5 == 0) ? QChar(0x20AC) : QChar('a' + (i + seed) % 26);
    return s;
}

// BIFF stores numbers with the low byte first: 0x0809 becomes the bytes 09 08.
QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    return QByteArray(b, 2);
}

QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    return QByteArray(b, 4);
}

// A BIFF record is a two-byte id, a two-byte length and the data, so an empty 0x000A record takes
// four bytes. The length must fit in 16 bits.
QByteArray record(quint16 id, const QByteArray &data)
{
    return le16(id) + le16(quint16(data.size())) + data;
}

// Starts a substream: 0x0600 marks BIFF8, and the type is 0x0005 for the workbook globals or
// 0x0010 for a worksheet. The result is 20 bytes long, which the offsets computed in the tests
// build on.
QByteArray bof(quint16 type)
{
    return record(0x0809, le16(0x0600) + le16(type) + QByteArray(12, '\0'));
}

} // namespace

class TestXlsWorkbook : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A sheet that uses every formatting call of the wrapper.
    void writeFormatted(const QString &file)
    {
        // The arguments are the wrapper's own codes, not the values in the file;
        // formattingReadsBack and copyModeKeepsContentsAndFormats hold the expected results, so a
        // change here has to be carried over to both.
        xlsFile::XLSFile book(utf8(file), 0);
        XLSSheet sheet = book.addSheet("Données");
        sheet.setLabel(0, 0, "Évaluation");
        sheet.setNumber(0, 1, 2.5);
        sheet.setLabel(1, 0, "fusion");
        sheet.merge(1, 0, 2, 1);
        sheet.merge(5, 5, 4, 5); // reversed: nothing recorded
        sheet.setColumnWidth(3, 10);
        sheet.setFill(0, 0, 21, 6);
        sheet.setFontName(0, 0, "Courier New");
        // In this wrapper 0 asks for bold: the file gets weight 700.
        sheet.setBold(0, 0, 0);
        sheet.setItalic(0, 0, true);
        // The value false still underlines; it reads back as 2, the double underline.
        sheet.setUnderline(0, 0, false);
        sheet.setFontSize(0, 0, 14);
        sheet.setFontColor(0, 0, 10); // palette 53
        sheet.setHorizontalAlign(0, 0, 3);
        sheet.setVerticalAlign(0, 0, 1);
        sheet.setOrientation(0, 1, 2);
        sheet.setBorder(0, 1, 1, 1, 1); // top, thin, black
        sheet.setAllBorders(1, 0, 1, 2);
        // A failed QCOMPARE leaves only this helper; the calling test goes on with whatever file
        // there is.
        QCOMPARE(book.save(), 0);
    }

private slots:
    // A failure here makes Qt Test skip all the other tests, so missing tools are reported once.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString missing = TableFileDump::missingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
    }

    void errorsCarryTheirMessages()
    {
        xlsFile::XLSFile book(utf8(path("errors.xls")), 0);
        book.addSheet("S1");
        QCOMPARE(expectError([&] { book.getSheet(1); }),
                 QString("Error creation XLSSheet : la feuille demandee n existe pas"));
        // The sheet object works on the book's own data: what is set through it is what later
        // calls see.
        XLSSheet sheet = book.getSheet(0);
        sheet.setNumber(0, 0, 4);
        QCOMPARE(expectError([&] { sheet.getLabel(0, 0); }), QString("Error getLabel : Type lu incorrect"));
        // Fixes the extent before the next read, so that the growth to row 3 and column 2 can only
        // come from that read.
        QCOMPARE(sheet.lastRow(), 0);
        QCOMPARE(expectError([&] { sheet.getLabel(3, 2); }), QString("Error getLabel : Type lu incorrect"));
        // Reading an empty position leaves a blank cell there.
        QCOMPARE(sheet.lastRow(), 3);
        QCOMPARE(sheet.lastColumn(), 2);
        QCOMPARE(sheet.getCellType(3, 2), std::string("Blank"));
        QCOMPARE(sheet.getCellType(0, 0), std::string("Double"));
        // A label replaces the number in the same cell, after which getLabel no longer throws.
        sheet.setLabel(0, 0, "Sécurité");
        QCOMPARE(QString::fromStdString(sheet.getLabel(0, 0)), QString("Sécurité"));
    }

    void sheetsAndSaveResults()
    {
        xlsFile::XLSFile empty(utf8(path("empty.xls")), 0);
        // A workbook without sheets has its own result, -100, and leaves no file behind.
        QCOMPARE(empty.save(), -100);
        QVERIFY(!QFile::exists(path("empty.xls")));

        xlsFile::XLSFile twice(utf8(path("no-folder/twice.xls")), 0);
        twice.addSheet("S");
        // A name already in use gives a second sheet of the same name, not the first one again.
        XLSSheet second = twice.addSheet("S");
        QCOMPARE(twice.sheetCount(), 2);
        QCOMPARE(second.name(), std::string("S"));
        QVERIFY(twice.save() != 0);
    }

    void whatDoesNotFitIsReported()
    {
        const QString file = path("edge.xls");
        xlsFile::XLSFile book(utf8(file), 0);
        XLSSheet sheet = book.addSheet("S1");
        // Rows and columns count from 0, so this is the last cell of the 65536 by 256 grid that
        // the format allows.
        sheet.setLabel(65535, 255, "last");
        QCOMPARE(book.save(), 0);
        // Setting a label outside the grid does not fail at once; the fault is kept and comes out
        // in the result of save.
        sheet.setLabel(65536, 0, "below");
        sheet.setLabel(0, 256, "right");
        QVERIFY(book.save() != 0);
        for (const auto &outside : std::vector<std::function<void(XLSSheet &)>>{
                 [](XLSSheet &s) { s.merge(65535, 0, 65536, 0); },
                 [](XLSSheet &s) { s.setColumnWidth(256, 10); }}) {
            // Each call gets a new workbook, so that one failure cannot hide that the other went
            // unreported.
            xlsFile::XLSFile other(utf8(path("edge2.xls")), 0);
            XLSSheet s = other.addSheet("S1");
            outside(s);
            QVERIFY(other.save() != 0);
        }
        // The refused labels have neither disturbed the cells already there nor moved the last
        // row.
        QCOMPARE(QString::fromStdString(sheet.getLabel(65535, 255)), QString("last"));
        QCOMPARE(sheet.lastRow(), 65535);

        // A workbook that does not fit writes nothing: no cut file.
        xlsFile::XLSFile longText(utf8(path("long.xls")), 0);
        // A cell holds at most 32767 characters.
        longText.addSheet("S1").setLabel(0, 0, std::string(40000, 'x'));
        QVERIFY(longText.save() != 0);
        QVERIFY(!QFile::exists(path("long.xls")));
    }

    void colourAndRotationCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("colour");
        QTest::newRow("palette 8") << 8 << 1;
        QTest::newRow("palette 9") << 9 << 40;
        // Fill codes are the palette number times 128 plus 64: 9 gives 1216 and 65 gives 8384.
        // Colour 59 is the answer for codes that have no match.
        QTest::newRow("fill on 9") << 1216 << 40;
        QTest::newRow("further code of 9") << 3337 << 40;
        QTest::newRow("palette 40 has none") << 40 << 59;
        QTest::newRow("fill on 65") << 8384 << 59;
        QTest::newRow("palette 49") << 49 << 21;
        QTest::newRow("fill on 49") << 49 * 128 + 64 << 21;
        QTest::newRow("palette 63") << 63 << 8;
        QTest::newRow("further code of 63") << 7615 << 8;
        QTest::newRow("outside") << 0 << 59;
    }
    void colourAndRotationCodes()
    {
        QFETCH(int, code);
        QFETCH(int, colour);
        // Colour 59 is left out of the way back because it stands for many unmatched codes; each
        // other colour must survive the trip to a palette index and back.
        QCOMPARE(xlsFile::convertXlsColor(code), colour);
        if (colour != 59)
            QCOMPARE(xlsFile::convertXlsColor(xlsFile::colourIndex(colour)), colour);
        // BIFF stores clockwise angles as 90 plus the angle, so 180 is a quarter turn clockwise,
        // while 255 means stacked letters. An angle without a code of its own, such as 45, becomes
        // 0.
        QCOMPARE(xlsFile::convertXlsRotation(45), 0);
        QCOMPARE(xlsFile::convertXlsRotation(90), 2);
        QCOMPARE(xlsFile::convertXlsRotation(180), 3);
        QCOMPARE(xlsFile::convertXlsRotation(255), 1);
    }

    void formattingReadsBack()
    {
        const QString file = path("formatted.xls");
        writeFormatted(file);
        const QJsonObject sheet = TableFileDump::firstSheet(file);
        QCOMPARE(sheet.value("name").toString(), QString("Données"));
        // The cells are nested by row, then column, and each one is a pair of type and value.
        const QJsonArray cells = sheet.value("cells").toArray();
        QCOMPARE(cells.at(0).toArray().at(0).toArray().at(1).toString(), QString("Évaluation"));
        QCOMPARE(cells.at(0).toArray().at(1).toArray(), (QJsonArray{"number", 2.5}));
        // The dump gives first row, row after the last, first column, column after the last:
        // merge(1, 0, 2, 1) covers rows 1 to 2 and columns 0 to 1, hence 1, 3, 0, 2.
        QCOMPARE(sheet.value("merges").toArray(), (QJsonArray{QJsonArray{1, 3, 0, 2}}));
        // The width 10 set on column 3 is stored as 420.
        QCOMPARE(sheet.value("widths").toObject().value("3").toInt(), 420);

        const QJsonObject a1 = TableFileDump::format(sheet, 0, 0);
        // The fill was set with colour 21 and pattern code 6; colour 21 is palette entry 49, and
        // the pattern arrives as 18.
        QCOMPARE(a1.value("fillPattern").toInt(), 18);
        QCOMPARE(a1.value("fillColour").toInt(), 49);
        QCOMPARE(a1.value("fontName").toString(), QString("Courier New"));
        QCOMPARE(a1.value("weight").toInt(), 700);
        QVERIFY(a1.value("italic").toBool());
        QCOMPARE(a1.value("underline").toInt(), 2);
        // Font heights are stored in twentieths of a point: 14 points make 280.
        QCOMPARE(a1.value("fontHeight").toInt(), 280);
        QCOMPARE(a1.value("fontColour").toInt(), 53);
        QCOMPARE(a1.value("halign").toInt(), 3);
        QCOMPARE(a1.value("valign").toInt(), 1);
        const QJsonObject b1 = TableFileDump::format(sheet, 0, 1);
        QCOMPARE(b1.value("rotation").toInt(), 90);
        // The top border is the third entry, so only that one is set.
        QCOMPARE(b1.value("borders").toArray(), (QJsonArray{0, 0, 1, 0}));
        QCOMPARE(b1.value("borderColours").toArray().at(2).toInt(), 8);
        // No font was set on this cell, so it must show the default and nothing of its neighbour's
        // Courier New.
        QCOMPARE(b1.value("fontName").toString(), QString("Arial"));
        const QJsonObject a2 = TableFileDump::format(sheet, 1, 0);
        QCOMPARE(a2.value("borders").toArray(), (QJsonArray{2, 2, 2, 2}));
        QCOMPARE(a2.value("halign").toInt(), 0);
    }

    void copyModeKeepsContentsAndFormats()
    {
        const QString source = path("source.xls");
        const QString copy = path("copy.xls");
        writeFormatted(source);
        {
            // Mode 1 loads the file. The block ends the life of both books before the source is
            // opened again.
            xlsFile::XLSFile book(utf8(source), 1);
            QCOMPARE(book.sheetCount(), 1);
            XLSSheet sheet = book.getSheet(0);
            QCOMPARE(QString::fromStdString(sheet.getLabel(0, 0)), QString("Évaluation"));
            QCOMPARE(sheet.getCellType(0, 1), std::string("Double"));
            xlsFile::XLSFile target(utf8(copy), 1); // no such file yet: empty
            QCOMPARE(target.sheetCount(), 0);
        }
        {
            xlsFile::XLSFile book(utf8(source), 1);
            // With the file gone, save can work only from what the constructor has loaded, and the
            // checks below can only be reading the new file.
            QFile::remove(source);
            QCOMPARE(book.save(), 0); // written back under the same name
        }
        const QJsonObject sheet = TableFileDump::firstSheet(source);
        QCOMPARE(sheet.value("name").toString(), QString("Données"));
        QCOMPARE(sheet.value("cells").toArray().at(0).toArray().at(1).toArray(), (QJsonArray{"number", 2.5}));
        QCOMPARE(sheet.value("merges").toArray(), (QJsonArray{QJsonArray{1, 3, 0, 2}}));
        const QJsonObject a1 = TableFileDump::format(sheet, 0, 0);
        QCOMPARE(a1.value("fillColour").toInt(), 49);
        QCOMPARE(a1.value("fillPattern").toInt(), 18);
        QCOMPARE(a1.value("fontName").toString(), QString("Courier New"));
        QCOMPARE(a1.value("weight").toInt(), 700);
        QVERIFY(a1.value("italic").toBool());
        QCOMPARE(a1.value("fontHeight").toInt(), 280);
        QCOMPARE(a1.value("fontColour").toInt(), 53);
        QCOMPARE(a1.value("halign").toInt(), 3);
        QCOMPARE(a1.value("valign").toInt(), 1);
        const QJsonObject b1 = TableFileDump::format(sheet, 0, 1);
        QCOMPARE(b1.value("rotation").toInt(), 90);
        QCOMPARE(b1.value("borders").toArray(), (QJsonArray{0, 0, 1, 0}));
        // Copied borders come out thin and black, whatever their source.
        const QJsonObject a2 = TableFileDump::format(sheet, 1, 0);
        QCOMPARE(a2.value("borders").toArray(), (QJsonArray{1, 1, 1, 1}));
        QCOMPARE(a2.value("borderColours").toArray(), (QJsonArray{8, 8, 8, 8}));
    }

    void copyModeRefusesOtherFiles()
    {
        const QString text = path("not-a-workbook.xls");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
        // Closing flushes the bytes to disk before the workbook opens the same path.
        f.close();
        xlsFile::XLSFile book(utf8(text), 1);
        // The refusal raises no error: the book is simply empty, and saving it gives the result of
        // a workbook without sheets.
        QCOMPARE(book.sheetCount(), 0);
        QCOMPARE(book.save(), -100);
    }

    // Cell records that other writers use: RK and MULRK numbers, LABEL, MULBLANK.
    void readerDecodesOtherCellRecords()
    {
        QByteArray stream = bof(0x0005);
        // The sheet entry's data begins with the stream position of its sheet. Four bytes of
        // record header come first, so with a 20-byte start record the field lies at 24.
        const int offsetAt = stream.size() + 4;
        // The position is written as 0 for now. After the two option bytes come the name's length,
        // 4, and a flag byte 0 for one byte per character.
        stream += record(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray("\x04\x00", 2) + "Feui");
        stream += record(0x000A, {});
        const int sheetAt = stream.size();
        // The position is known only now: 20 bytes of start record, 16 of sheet entry and 4 of end
        // record put the sheet at 40. The replacement has the same length, so nothing shifts.
        stream.replace(offsetAt, 4, le32(quint32(sheetAt)));
        stream += bof(0x0010);
        // An RK number uses its two lowest bits as flags: bit 0 divides by 100, bit 1 marks an
        // integer. With both clear, the rest is the upper part of a double, here that of 1.5.
        stream += record(0x027E, le16(0) + le16(0) + le16(15) + le32(0x3FF80000));          // 1.5
        stream += record(0x027E, le16(0) + le16(1) + le16(15) + le32(quint32(-7 * 4) | 2)); // -7
        // One record fills columns 2 to 3 of row 1: 123 with both flags is an integer divided by
        // 100, giving 1.23; 12345 with flag 2 stays whole. The last column closes the record.
        stream += record(0x00BD, le16(1) + le16(2) + le16(15) + le32((123u << 2) | 3) + le16(15)
                                     + le32((12345u << 2) | 2) + le16(3));                // 1.23, 12345
        // Flag 1 after the length 2 means UTF-16: E9 00 is é and AC 20 is €.
        stream += record(0x0204, le16(2) + le16(0) + le16(15) + le16(2) + QByteArray("\x01\xe9\x00\xac\x20", 5));
        // Blank cells in columns 0 to 2 of row 3: three format indexes, then the last column.
        stream += record(0x00BE, le16(3) + le16(0) + le16(15) + le16(15) + le16(15) + le16(2));
        stream += record(0x000A, {});

        ZylBiffReader reader;
        QVERIFY(reader.readData(ZylCompoundFile::build("Workbook", stream)));
        QCOMPARE(reader.sheets().size(), 1);
        const ZylBiffReader::Sheet &sheet = reader.sheets().first();
        QCOMPARE(sheet.name, QString("Feui"));
        QCOMPARE(sheet.cell(0, 0)->number, 1.5);
        QCOMPARE(sheet.cell(0, 1)->number, -7.0);
        QCOMPARE(sheet.cell(1, 2)->number, 1.23);
        QCOMPARE(sheet.cell(1, 3)->number, 12345.0);
        // A cell remembers the id of the record it came from.
        QCOMPARE(sheet.cell(1, 3)->record, quint16(0x00BD));
        QCOMPARE(sheet.cell(2, 0)->text, QString("é€"));
        // A blank cell exists but has no text, and it still counts for the last row. The column
        // count of 4 comes from column 3 of row 1.
        QVERIFY(sheet.cell(3, 2) && !sheet.cell(3, 2)->hasText);
        QCOMPARE(sheet.lastRow, 3);
        QCOMPARE(sheet.columnCount, 4);
    }

    // A sheet whose offset lies past the stream, or before it once read as an
    // int, is read as a sheet without cells.
    void sheetOffsetsOutsideTheStream_data()
    {
        QTest::addColumn<quint32>("offset");
        QTest::newRow("-4 as an int") << quint32(0xFFFFFFFC);
        QTest::newRow("the lowest int") << quint32(0x80000000);
        // The length of the stream is not known here, so 0 stands for it and the test puts in the
        // real size.
        QTest::newRow("the stream's end") << quint32(0);
        // Positive as an int, but the record header after it runs past INT_MAX.
        QTest::newRow("the highest int but one") << quint32(0x7FFFFFFE);
    }
    void sheetOffsetsOutsideTheStream()
    {
        QFETCH(quint32, offset);
        QByteArray stream = bof(0x0005);
        const int offsetAt = stream.size() + 4;
        stream += record(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray("\x04\x00", 2) + "Feui");
        stream += record(0x000A, {});
        // A whole sheet in place, so that only the offset is wrong.
        stream += bof(0x0010) + record(0x027E, le16(0) + le16(0) + le16(15) + le32(0x3FF80000)) + record(0x000A, {});
        stream.replace(offsetAt, 4, le32(offset ? offset : quint32(stream.size())));

        ZylBiffReader reader;
        QVERIFY(reader.readData(ZylCompoundFile::build("Workbook", stream)));
        QCOMPARE(reader.sheets().size(), 1);
        // The sheet stays in the list, without cells and with -1 as its last row, and the file as
        // a whole still counts as readable.
        QVERIFY(reader.sheets().first().cells.isEmpty());
        QCOMPARE(reader.sheets().first().lastRow, -1);
    }

    // Damaged workbooks must neither crash the reader nor make it loop.
    void copyModeSurvivesDamagedFiles()
    {
        const QString source = path("intact.xls");
        writeFormatted(source);
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray intact = in.readAll();
        QList<QByteArray> damaged;
        // The second cut keeps the 512-byte header and only 88 bytes of the first sector.
        damaged << intact.left(intact.size() / 2) << intact.left(600);
        QByteArray scrambled = intact;
        // A fixed seed makes the damage the same on each run; the unsigned product simply wraps.
        quint32 seed = 7;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245 + 12345;
            // The bytes changed lie between 512 and 4607, so the header stays whole and the reader
            // gets as far as the contents. The intact file must be longer than that.
            scrambled[512 + int(seed % 4096)] = char(seed >> 16);
        }
        damaged << scrambled;
        // The place assumes that the FAT is sector 9 of this file, at byte 512 + 512 * 9 = 5120.
        // Its first four entries all become 0, so sector 0 names itself as its successor. If
        // writeFormatted grows, the FAT may move.
        QByteArray loop = intact;
        for (int s = 0; s < 4; ++s) // the FAT makes the stream's chain a circle
            loop.replace(512 + 512 * 9 + 4 * s, 4, QByteArray::fromHex("00000000"));
        damaged << loop;
        for (int i = 0; i < damaged.size(); ++i) {
            const QString file = path(QString("damaged-%1.xls").arg(i));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(damaged.at(i));
            out.close();
            xlsFile::XLSFile book(utf8(file), 1);
            // Either no sheet or the one sheet is accepted; the point is that the constructor
            // returns.
            QVERIFY(book.sheetCount() <= 1);
        }
    }

    // Long texts cross the record boundaries of the shared-string table in
    // every way: header at the edge, Latin-1 and UTF-16 runs split mid-text.
    void sharedStringsAcrossRecords()
    {
        const QString file = path("strings.xls");
        QStringList texts;
        // Lengths run from 2000 to 5000 in uneven steps, for example 2000 + 3988 % 3001 = 2987 for
        // i = 4, so the texts meet the record limit of 8224 bytes at changing places. From i = 1
        // on, every third text is wide.
        for (int i = 0; i < 40; ++i)
            texts << longText(2000 + 997 * i % 3001, i, i % 3 == 1);
        // The shortest cases follow the long ones: an empty text and a single character.
        texts << QString() << QStringLiteral("é");
        {
            xlsFile::XLSFile book(utf8(file), 0);
            XLSSheet sheet = book.addSheet("S1");
            for (int i = 0; i < texts.size(); ++i)
                sheet.setLabel(i, 0, utf8(texts.at(i)));
            QCOMPARE(book.save(), 0);
        }
        const QList<QStringList> read = TableFileDump::texts(TableFileDump::firstSheet(file));
        QCOMPARE(read.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(read.at(i).first(), texts.at(i));

        // The same file is read again with the project's own reader, so that writer and reader are
        // each checked apart.
        ZylBiffReader reader;
        QVERIFY(reader.read(file));
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(reader.sheets().first().cell(i, 0)->text, texts.at(i));
    }

    // Over 109 FAT sectors the compound file needs DIFAT sectors.
    void largeWorkbookBeyondHeaderFat()
    {
        // The row number in front makes each text different; equal ones would share one entry and
        // the file would stay small.
        const auto text = [](int r) { return QString::number(r) + longText(4000, r, false); };
        const QString file = path("large.xls");
        const int rows = 2200;
        {
            xlsFile::XLSFile book(utf8(file), 0);
            XLSSheet sheet = book.addSheet("S1");
            for (int r = 0; r < rows; ++r)
                sheet.setLabel(r, 0, utf8(text(r)));
            sheet.setNumber(rows, 1, 42);
            QCOMPARE(book.save(), 0);
        }
        // Makes sure that the case is reached: 109 FAT sectors of 128 entries cover 7143424 bytes,
        // and 2200 texts of over 4000 characters exceed that.
        QVERIFY(QFile(file).size() > 109 * 128 * 512);
        const QJsonObject sheet = TableFileDump::firstSheet(file);
        const QJsonArray cells = sheet.value("cells").toArray();
        QCOMPARE(cells.size(), rows + 1);
        QCOMPARE(cells.at(rows - 1).toArray().at(0).toArray().at(1).toString(), text(rows - 1));
        // The last row has only a number in column 1, so the dump must keep the empty place before
        // it.
        QCOMPARE(cells.at(rows).toArray().at(1).toArray(), (QJsonArray{"number", 42}));

        // Copy mode has to follow the same long sector chain to find the last text.
        xlsFile::XLSFile copy(utf8(file), 1);
        QCOMPARE(QString::fromStdString(copy.getSheet(0).getLabel(rows - 1, 0)), text(rows - 1));
    }
};

QTEST_GUILESS_MAIN(TestXlsWorkbook)
#include "tst_XLSFile.moc"

/*
 * Keeps a worksheet as rows of strings, saves it with libxlsxwriter and reads one back with libzip
 * and an XML stream reader. Rows and columns count from 1 at the interface and from 0 in storage.
 * Both writing by row and loading go through setCell(), which grows the rows and keeps the bounds
 * of the used range. Loading takes the first worksheet only and turns each cell into text, so
 * types and formulas are not kept.
 */
#include "ZylXlsxDocument.h"

#include "ZylReplacingFile.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

// The format's own limits: column XFD, row 1 048 576.
const int kMaxRow = 1048576;
const int kMaxColumn = 16384;
// The most cells a document read back may span: its rows are kept whole, so
// two references far apart would otherwise allocate everything between them.
const qint64 kMaxSpan = qint64(1) << 22;

// Reads a whole part of the archive. A missing, oversized or short part gives empty data, in which
// the callers' XML loops find nothing.
QByteArray zipEntry(zip_t *archive, const QString &name)
{
    zip_stat_t st;
    const QByteArray entry = name.toUtf8();
    // Parts beyond any sensible worksheet are refused rather than inflated.
    const zip_uint64_t maxSize = 256 * 1024 * 1024;
    // The size counts only when libzip marks it as filled in. The limit of 268435456 bytes also
    // keeps the cast to int below in range.
    if (zip_stat(archive, entry.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
        || st.size > maxSize)
        return {};
    zip_file_t *file = zip_fopen(archive, entry.constData(), 0);
    if (!file)
        return {};
    QByteArray data(static_cast<int>(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    return got == static_cast<zip_int64_t>(st.size) ? data : QByteArray();
}

// Text of an element and its children, skipping phonetic runs.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    // The reader stands on the element's start tag, which counts as the first level; the loop ends
    // at the matching end tag. Two runs "Lo" and "w" give "Low".
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh")) {
                // This also consumes the end tag, so the depth must not be raised for it.
                xml.skipCurrentElement();
                continue;
            }
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters()) {
            text += xml.text();
        }
    }
    return text;
}

QStringList sharedStrings(const QByteArray &data)
{
    // Cells refer to these strings by position, so each "si" adds one entry, even an empty one.
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings << elementText(xml);
    }
    return strings;
}

// The path inside the archive of the workbook's first worksheet.
QString firstSheetPath(zip_t *archive)
{
    QString relId;
    QXmlStreamReader book(zipEntry(archive, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd() && relId.isEmpty()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet")) {
            // The name is compared without its prefix: "r:id" matches, while "sheetId" does not.
            for (const QXmlStreamAttribute &a : book.attributes()) {
                if (a.name() == QLatin1String("id"))
                    relId = a.value().toString();
            }
        }
    }
    QXmlStreamReader rels(zipEntry(archive, QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        if (rels.readNext() == QXmlStreamReader::StartElement
            && rels.name() == QLatin1String("Relationship")
            && rels.attributes().value(QLatin1String("Id")) == relId) {
            const QString target = rels.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash counts from the archive's root, where entry names have
            // none; any other is relative to "xl/".
            return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QLatin1String("xl/") + target;
        }
    }
    // The usual place, when the relationship is not found.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "BC12" gives row 12, column 55; false for anything else, a cell past the
// format's limits included.
bool parseReference(const QStringRef &ref, int *row, int *column)
{
    int col = 0;
    int i = 0;
    // Letters are digits in base 26: B gives 2, then C gives 2 * 26 + 3 = 55. Stopping once past
    // the last column keeps a long run of letters from overflowing the int.
    for (; i < ref.size() && col <= kMaxColumn; ++i) {
        const ushort letter = ref.at(i).toUpper().unicode();
        if (letter < 'A' || letter > 'Z')
            break;
        col = col * 26 + (letter - 'A' + 1);
    }
    bool ok = false;
    // What follows the letters must be a number in full, so "A1B" fails. Row and column are
    // written only on success, and the caller's values survive a bad reference.
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || col < 1 || col > kMaxColumn || r < 1 || r > kMaxRow)
        return false;
    *row = r;
    *column = col;
    return true;
}

// The text of one <c> element, as its type asks.
QString cellValue(QXmlStreamReader &xml, const QString &type, const QStringList &strings)
{
    QString value;
    QString inlineText;
    // Remembered because a formula's stored result is returned as it stands, without the rounding
    // of plain numbers below.
    bool formula = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("c"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("v"))
            value = xml.readElementText();
        else if (xml.name() == QLatin1String("f"))
            formula = true, xml.skipCurrentElement();
        else if (xml.name() == QLatin1String("is"))
            inlineText = elementText(xml);
    }
    if (type == QLatin1String("s")) {
        // The value is a position in the shared strings; one outside the list gives an empty text.
        const int index = value.toInt();
        return index >= 0 && index < strings.size() ? strings.at(index) : QString();
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText;
    if (type == QLatin1String("str") || formula)
        return value;
    if (type == QLatin1String("b"))
        return value.isEmpty() ? QString() : value.toInt() ? QStringLiteral("True") : QStringLiteral("False");
    if (type == QLatin1String("e"))
        return QStringLiteral("Error");
    if (value.isEmpty())
        return QString();
    // Six significant digits hide binary noise: 0.30000000000000004 reads as "0.3".
    return QString::number(value.toDouble(), 'g', 6);
}

} // namespace

// The flag makes save() give row 1 the header format.
void ZylXlsxDocument::setHeaderRow(const QStringList &titles)
{
    m_header = true;
    writeRow(1, titles);
}

void ZylXlsxDocument::writeRow(int row, const QStringList &texts)
{
    // Cells beyond the new texts stay, so writing a shorter row over a longer one keeps the old
    // tail.
    for (int j = 0; j < texts.size(); ++j)
        setCell(row, j + 1, texts.at(j));
}

// Row and column must be at least 1, as they index the storage less one. Missing rows and cells
// before the target are filled with empty ones, so rows may differ in length.
void ZylXlsxDocument::setCell(int row, int column, const QString &text)
{
    if (m_rows.size() < row)
        m_rows.resize(row);
    QStringList &cells = m_rows[row - 1];
    while (cells.size() < column)
        cells << QString();
    cells[column - 1] = text;
    // The first cell sets all four bounds and later ones only widen them: cells at row 2, column 3
    // and row 5, column 1 give rows 2 to 5 and columns 1 to 3.
    if (isEmpty()) {
        m_firstRow = m_lastRow = row;
        m_firstColumn = m_lastColumn = column;
        return;
    }
    m_firstRow = qMin(m_firstRow, row);
    m_lastRow = qMax(m_lastRow, row);
    m_firstColumn = qMin(m_firstColumn, column);
    m_lastColumn = qMax(m_lastColumn, column);
}

QString ZylXlsxDocument::cellText(int row, int column) const
{
    // A position outside the stored cells reads as empty text instead of failing.
    if (row < 1 || row > m_rows.size() || column < 1)
        return QString();
    const QStringList &cells = m_rows.at(row - 1);
    return column <= cells.size() ? cells.at(column - 1) : QString();
}

bool ZylXlsxDocument::save(const QString &fileName) const
{
    // The library writes its file by name: under a temporary name, put in
    // place only once every cell is in and the file is closed.
    ZylReplacingFile file(fileName);
    if (file.temporaryName().isEmpty()) {
        qCWarning(lcExport) << "cannot write" << fileName << file.errorString();
        return false;
    }
    const QByteArray path = QFile::encodeName(file.temporaryName());
    lxw_workbook *book = workbook_new(path.constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *header = workbook_add_format(book);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(header, LXW_BORDER_MEDIUM);
    format_set_pattern(header, LXW_PATTERN_SOLID);
    format_set_bg_color(header, 0x468BB7);

    // A refused cell is noted and the loop goes on, because the workbook has to be closed in any
    // case: workbook_close() also frees it.
    bool cellsOk = true;
    for (int r = 0; r < m_rows.size(); ++r) {
        // A null format leaves the cell with the library's default look.
        lxw_format *format = (m_header && r == 0) ? header : nullptr;
        const QStringList &cells = m_rows.at(r);
        for (int c = 0; c < cells.size(); ++c) {
            // Every cell is written as a string, so a text such as "007" keeps its zeros.
            const QByteArray text = cells.at(c).toUtf8();
            if (worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       text.constData(), format) != LXW_NO_ERROR)
                cellsOk = false;
        }
    }
    const lxw_error closed = workbook_close(book);
    // commit() comes last and runs only after a clean close with every cell accepted; otherwise
    // the temporary file is removed when "file" goes out of scope.
    if (closed != LXW_NO_ERROR || !cellsOk || !file.commit()) {
        qCWarning(lcExport) << "workbook not written whole, the old file is kept:" << fileName
                            << (closed != LXW_NO_ERROR ? lxw_strerror(closed) : "") << file.errorString();
        return false;
    }
    return true;
}

ZylXlsxDocument ZylXlsxDocument::load(const QString &fileName)
{
    ZylXlsxDocument doc;
    int error = 0;
    const QByteArray path = QFile::encodeName(fileName);
    zip_t *archive = zip_open(path.constData(), ZIP_RDONLY, &error);
    // A file that can't be opened as an archive gives an empty document, with no other sign of the
    // failure.
    if (!archive)
        return doc;
    // Read ahead of the cells, which hold only positions in this list.
    const QStringList strings = sharedStrings(zipEntry(archive, QStringLiteral("xl/sharedStrings.xml")));
    QXmlStreamReader xml(zipEntry(archive, firstSheetPath(archive)));
    // The parts needed are already copied into memory, so the archive can be closed before
    // parsing.
    zip_close(archive);

    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("row")) {
            // A row past the limits stays one past them: its cells are left out.
            const int r = xml.attributes().value(QLatin1String("r")).toInt();
            // A row without a number follows the one before it: after row 4 comes row 5.
            row = qMin(r > 0 ? r : row + 1, kMaxRow + 1);
            column = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attrs = xml.attributes();
            // Without a usable reference the cell takes the place after the previous one: column 4
            // after column 3.
            int r = row;
            int c = column + 1;
            if (attrs.hasAttribute(QLatin1String("r")))
                parseReference(attrs.value(QLatin1String("r")), &r, &c);
            column = c;
            const QString type = attrs.value(QLatin1String("t")).toString();
            // Read even for a cell that is then left out, which moves the reader past its content.
            const QString text = cellValue(xml, type, strings);
            if (r < 1 || r > kMaxRow || c < 1 || c > kMaxColumn)
                continue;
            // The table is measured from the first cell to the farthest row and column: 1048576
            // rows by 4 columns is exactly the limit of 4194304 and passes, a fifth column does
            // not. The product is taken in 64 bits because the format's limits multiplied exceed
            // an int.
            if (qint64(qMax(doc.m_lastRow, r)) * qMax(doc.m_lastColumn, c) > kMaxSpan) {
                qCWarning(lcExport) << "worksheet spans more cells than a table holds, not read:" << fileName;
                return ZylXlsxDocument();
            }
            doc.setCell(r, c, text);
        }
    }
    // Malformed XML also ends the loop, and the cells read up to that point are kept.
    return doc;
}

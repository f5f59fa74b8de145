#ifndef ZYLPDFPRINTERFILE_H
#define ZYLPDFPRINTERFILE_H

#include <QString>

#include <memory>

class QPrinter;
class ZylReplacingFile;

// For a printer that writes a PDF file of the user's choice (an export, or
// "print to file"). Qt's PDF writer records no failed write, so on a nearly
// full disk a cut file would replace the old one: while this object lives,
// the printer writes beside the chosen file under a temporary name, and
// finish() puts the PDF in place once it is whole. The chosen name is given
// back to the printer at the end. A printer that writes no file (a real
// printer, the preview) is left as it is.
class ZylPdfPrinterFile
{
public:
    explicit ZylPdfPrinterFile(QPrinter *printer);
    ~ZylPdfPrinterFile();
    ZylPdfPrinterFile(const ZylPdfPrinterFile &) = delete;
    ZylPdfPrinterFile &operator=(const ZylPdfPrinterFile &) = delete;

    // The chosen file; empty when the printer writes none.
    QString target() const { return m_target; }
    // False when the printer writes a file but no temporary one could be
    // made beside it: nothing must be painted then.
    bool isReady() const;
    // painted: whether the painting ended well. False when a file was to be
    // written and is not in place whole; the old file is kept then.
    [[nodiscard]] bool finish(bool painted);

    // Whether a PDF ends with its trailer, and its cross-reference table
    // starts where the trailer says: a file cut anywhere fails one or the other.
    static bool isWhole(const QString &path);

private:
    QPrinter *m_printer;
    QString m_target;
    std::unique_ptr<ZylReplacingFile> m_file;
};

#endif

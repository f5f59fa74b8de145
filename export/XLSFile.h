#ifndef XLSFILE_H
#define XLSFILE_H

#include "XLSSheet.h"
#include "ZylBiffWorkbook.h"

#include <string>

namespace xlsFile {

// One legacy Excel workbook and its file name (UTF-8). Mode 0 starts an empty
// workbook; mode 1 copies the existing file into it (texts, numbers, fills,
// merges, fonts, alignment, borders, rotation). Nothing is written until save.
class XLSFile
{
public:
    XLSFile(const std::string &fileName, int mode);
    virtual ~XLSFile();

    // Throws Erreur when there is no sheet at that index.
    XLSSheet getSheet(int index);
    XLSSheet addSheet(std::string name);
    // 0 on success, -100 without any sheet, another value when the file cannot be
    // written or the workbook holds what the format cannot (over 65536 rows or
    // 256 columns, texts over 32767 characters); the file is then left as it was.
    int save();

    int sheetCount() const { return m_sheetCount; }

private:
    void copyFrom(const std::string &fileName);

    std::string m_fileName;
    ZylBiffWorkbook m_workbook;
    int m_mode;
    int m_sheetCount = 0;
};

// The palette index of a colour number, or -1 for a number without one.
int colourIndex(int colour);
// The colour number of a palette index or of a packed fill-colour word
// (pattern colour in bits 0-6, background in bits 7-13); 59 for none.
int convertXlsColor(int code);
// The orientation option of a BIFF rotation byte.
int convertXlsRotation(int rotation);

} // namespace xlsFile

#endif

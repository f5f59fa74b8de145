#ifndef ZYLBIFFREADER_H
#define ZYLBIFFREADER_H

#include <QMap>
#include <QString>
#include <QVector>

// Reads the BIFF8 workbooks that ZylBiffWorkbook writes: fonts, cell formats,
// sheets with their text, number and blank cells, and merged ranges. Other
// records are skipped; a file that is no BIFF8 compound file is unreadable.
class ZylBiffReader
{
public:
    struct Font
    {
        quint16 height = 200;
        quint16 flags = 0;
        quint16 colour = 0x7FFF;
        quint16 weight = 400;
        quint8 underline = 0;
        QString name;
    };

    struct Xf
    {
        quint16 font = 0;
        quint8 alignment = 0; // bits 0-2 horizontal, 4-6 vertical
        quint8 rotation = 0;
        quint16 lineStyle = 0; // left 0-3, right 4-7, top 8-11, bottom 12-15
        quint16 fill = 0;      // pattern colour 0-6, background 7-13
    };

    struct Cell
    {
        quint16 record = 0x0201; // the BIFF record that held it
        quint16 xf = 0;
        bool hasText = false;
        QString text;
        double number = 0;
        int rowSpan = 0;
        int columnSpan = 0;
    };

    struct Sheet
    {
        QString name;
        int lastRow = -1;   // highest row holding a cell
        int columnCount = 0; // highest column holding a cell, plus one
        QMap<quint32, Cell> cells; // row * 256 + column
        const Cell *cell(int row, int column) const;
    };

    bool read(const QString &fileName);
    bool readData(const QByteArray &file);

    const QVector<Font> &fonts() const { return m_fonts; }
    const QVector<Xf> &formats() const { return m_xfs; }
    const QVector<Sheet> &sheets() const { return m_sheets; }
    // The font of a BIFF font index (index 4 does not exist), or null.
    const Font *font(int index) const;

private:
    bool readGlobals(const QByteArray &stream, QVector<quint32> *offsets);
    void readSheet(const QByteArray &stream, quint32 offset, Sheet *sheet);

    QStringList m_strings;
    QVector<Font> m_fonts;
    QVector<Xf> m_xfs;
    QVector<Sheet> m_sheets;
};

#endif

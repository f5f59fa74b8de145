#ifndef ZYLBDDCARTOMANAGER_H
#define ZYLBDDCARTOMANAGER_H

#include "ZylCartoCell.h"
#include "ZylCartoHeaderSize.h"
#include "ZylCartoSpanRect.h"

#include <QObject>
#include <QVector>

#include <functional>

// Queries on the four map tables of an analysis: cells, merged blocks,
// column sizes and row sizes.
class ZylBddCartoManager : public QObject
{
    Q_OBJECT
public:
    using CartoGrid = QVector<QVector<ZylCartoCell>>;

    [[nodiscard]] static bool createDefaultCarto();

    // Each reader sets ok, when given, to whether every row was read: a read
    // that failed gives what came before the failure, maybe nothing.
    // Cells come row by row, each with its own row and column: a line holds
    // the stored cells of one row, in column order, with any hole left out.
    // lock: a clause put after the statement (a locking read).
    static CartoGrid getCartoCells(int idAnalyse, bool *ok = nullptr, const QString &lock = QString());
    // The rows and columns the cells reach (a cell's place, never its order, counts).
    static void extent(const CartoGrid &cells, int *rows, int *columns);
    // Sizes in line order (position, then id), each with its row's id.
    static QVector<ZylCartoHeaderSize> getCartoHheaders(int idAnalyse, bool *ok = nullptr);
    static QVector<ZylCartoHeaderSize> getCartoVheaders(int idAnalyse, bool *ok = nullptr);
    // A block with a corner beyond the largest map (ZylCartoExtent) is left out.
    static QVector<ZylCartoSpanRect> getCartoSpans(int idAnalyse, bool *ok = nullptr);
    static CartoGrid getCartoCells();
    static QVector<ZylCartoHeaderSize> getCartoHheaders();
    static QVector<ZylCartoHeaderSize> getCartoVheaders();
    static QVector<ZylCartoSpanRect> getCartoSpans();
    static int countCartoVheaders();

    // Each save makes the rows of the current analysis those given, writing
    // only the rows that differ from the stored ones (a read of the same
    // rows gives what was given), stamps the analysis when it wrote a row
    // (the rows written take the analysis's new revision), and returns
    // false, with the old rows kept, when any statement fails.
    [[nodiscard]] static bool saveCartoCells(const CartoGrid &cells);
    [[nodiscard]] static bool saveCartoHheaders(const QVector<ZylCartoHeaderSize> &sizes);
    [[nodiscard]] static bool saveCartoVheaders(const QVector<ZylCartoHeaderSize> &sizes);
    [[nodiscard]] static bool saveCartoSpans(const QVector<ZylCartoSpanRect> &spans);
    // The whole map in one transaction: cells, column sizes, row sizes, spans.
    [[nodiscard]] static bool saveCarto(const CartoGrid &cells, const QVector<ZylCartoHeaderSize> &hheaders,
                          const QVector<ZylCartoHeaderSize> &vheaders, const QVector<ZylCartoSpanRect> &spans);

    [[nodiscard]] static bool deleteCartoCells();
    [[nodiscard]] static bool deleteCartoHheaders();
    [[nodiscard]] static bool deleteCartoSpans();
    [[nodiscard]] static bool deleteCartoVheaders();

    // The columns of a cell row, analyse_id first, and a cell's values in their order.
    static const QStringList &cellColumns();
    static QVariantList cellValues(int idAnalyse, const ZylCartoCell &cell);
    // Whether a cell would store as the stored one does (its place and revision aside).
    static bool sameCell(const ZylCartoCell &stored, const ZylCartoCell &wanted);

    // Stored forms of the font (Arial, 9 points) and text colour of a new cell.
    static QString defaultFontText();
    static QString defaultTextColor();

private:
    ZylBddCartoManager() = delete;
    // Stamps the analysis once per save and gives its new revision, that of the rows written.
    using Stamp = std::function<bool(qint64 *revision)>;
    [[nodiscard]] static bool saveParts(const std::function<bool(int idAnalyse, const Stamp &stamp)> &write);
    [[nodiscard]] static bool writeCells(int idAnalyse, const CartoGrid &cells, const Stamp &stamp);
    [[nodiscard]] static bool writeSizes(int idAnalyse, const QString &table, const QVector<ZylCartoHeaderSize> &sizes,
                                         bool widths, const Stamp &stamp);
    [[nodiscard]] static bool writeSpans(int idAnalyse, const QVector<ZylCartoSpanRect> &spans, const Stamp &stamp);
    // Lines read in id order (sizes, spans): the first ones are updated in
    // place, the rest deleted or appended, so that the order holds.
    [[nodiscard]] static bool writeLines(int idAnalyse, const QString &table, const QStringList &columns,
                                         const QVector<QVector<qint64>> &wanted, const Stamp &stamp);
    [[nodiscard]] static bool deleteRows(int idAnalyse, const QString &table);
    static QVector<ZylCartoHeaderSize> readSizes(int idAnalyse, const QString &table, bool *ok);
};

#endif

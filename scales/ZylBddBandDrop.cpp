#include "ZylBddBandDrop.h"

#include "ZylBaseTableWidget.h"
#include "ZylCellPayloadReader.h"
#include "ZylExtendedItem.h"
#include "ZylXmlText.h"

#include <QStandardItem>

namespace {
constexpr int kLevels = 3;
}

QList<QStringList> ZylBddBandDrop::textRows(const QByteArray &payload)
{
    QList<QStringList> rows;
    ZylCellPayloadReader reader(payload);
    const int height = reader.height();
    const int width = reader.width();
    // Every record takes at least its four-byte length: sizes past that are
    // not a payload of ours. A block without columns has no cells to give,
    // however many rows it claims.
    if (height <= 0 || width <= 0 || payload.size() < 8
        || qint64(height) * width > qint64(payload.size() - 8) / 4)
        return rows;
    rows.reserve(height);
    for (int r = 0; r < height; ++r) {
        QStringList texts;
        texts.reserve(width);
        for (int c = 0; c < width && !reader.atEnd(); ++c) {
            QString text;
            if (reader.readNextText(text))
                texts.append(text);
        }
        rows.append(texts);
    }
    return rows;
}

ZylBddBandDrop::ZylBddBandDrop(Band band, const QByteArray &payload, const ZylBaseTableWidget *grid)
    : m_band(band)
    , m_rows(textRows(payload))
{
    if (!grid)
        return;
    const QList<QRect> blocks = band == DangerBand ? grid->spannedCellsInColumns(0, kLevels)
                                                   : grid->spannedCellsInColumns(0, grid->columnCount());
    m_spans = ZylSpanLookup(blocks, grid->rowCount(), grid->columnCount());
    const QPoint origin = grid->selectedOrigin();
    m_left = origin.x();
    m_top = origin.y();
}

// Level k (from 1) and offset d (from 0) name a text of the payload and a
// cell of the map: dangers read text k - 1 of row d, systems text d of row
// k - 1. False when the row holds no such text.
bool ZylBddBandDrop::textAt(int level, int offset, QString &text) const
{
    const int row = m_band == DangerBand ? offset : level - 1;
    const int position = m_band == DangerBand ? level - 1 : offset;
    if (row < 0 || row >= m_rows.size() || position < 0 || position >= m_rows.at(row).size())
        return false;
    text = m_rows.at(row).at(position);
    return true;
}

QRect ZylBddBandDrop::blockAt(int level, int offset) const
{
    if (m_band == DangerBand)
        return m_spans.blockAt(m_top + offset, m_left + level - 1);
    return m_spans.blockAt(m_top + level - 1, m_left + offset);
}

int ZylBddBandDrop::runExtent(const QRect &block) const
{
    return qMax(1, m_band == DangerBand ? block.height() : block.width());
}

int ZylBddBandDrop::levelExtent(const QRect &block) const
{
    return qMax(1, m_band == DangerBand ? block.width() : block.height());
}

// A missing label gives an empty item in the danger tree and none in the
// system tree, which also skips empty labels of its third level.
QStandardItem *ZylBddBandDrop::appendItem(QStandardItem *parent, int level, int offset) const
{
    if (!parent)
        return nullptr;
    QString text;
    const bool found = textAt(level, offset, text);
    text = ZylXmlText::cleaned(text); // the base file could not hold a map cell's control characters
    if (m_band == SystemeBand && (!found || (level == kLevels && text.isEmpty())))
        return nullptr;
    auto *item = new QStandardItem(text);
    parent->appendRow(item);
    return item;
}

void ZylBddBandDrop::appendTo(QStandardItem *target) const
{
    const int runLength = m_band == DangerBand ? m_rows.size() : (m_rows.isEmpty() ? 0 : m_rows.first().size());
    const int levels = m_band == DangerBand
                           ? qMin(kLevels - m_left, m_rows.isEmpty() ? 0 : m_rows.first().size())
                           : qMin(kLevels - m_top, m_rows.size());

    QList<SpanBlock> first;
    for (int d = 0; d < runLength;) {
        QStandardItem *item = appendItem(target, 1, d);
        const QRect block = blockAt(1, d);
        first.append({item, runExtent(block), levelExtent(block)});
        d += runExtent(block);
    }
    if (levels < 2)
        return;

    QList<SpanBlock> second;
    int d = 0;
    for (const SpanBlock &parent : qAsConst(first)) {
        // A first-level label merged across the second line takes the third
        // level directly.
        if (parent.levelExtent > 1) {
            second.append(parent);
            d += parent.runExtent;
            continue;
        }
        for (int k = 0; k < parent.runExtent;) {
            QStandardItem *item = appendItem(parent.item, 2, d);
            const QRect block = blockAt(2, d);
            second.append({item, runExtent(block), levelExtent(block)});
            k += runExtent(block);
            d += runExtent(block);
        }
    }
    if (levels < 3)
        return;

    d = 0;
    for (const SpanBlock &parent : qAsConst(second)) {
        for (int k = 0; k < parent.runExtent;) {
            appendItem(parent.item, 3, d);
            const int extent = runExtent(blockAt(3, d));
            k += extent;
            d += extent;
        }
    }
}

/*
 * Paints a cell in layers: selection tint, header background, text, then borders. Rows 0 and 1
 * count as headers, and the column count of the model alone tells the intermediate table from the
 * synthesis.
 */
#include "ZylStatsResultDelegate.h"

#include "ZylPaintCellBorders.h"

#include <QPainter>
#include <QTableWidget>

namespace {

// Has to equal the column count given to the histogram tables; otherwise their second row loses
// its class colours.
const int kIntermediateColumns = 14;

} // namespace

ZylStatsResultDelegate::ZylStatsResultDelegate(QTableWidget *table, QObject *parent)
    : ZylBaseDelegate(parent)
    , m_table(table)
{
}

void ZylStatsResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    painter->save();
    // The tint is painted before the opaque header fills, so a selection shows only in the data
    // rows.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(196, 212, 246, 100));
    const int row = index.row();
    if (row <= 1) {
        const bool intermediate = index.model()->columnCount() == kIntermediateColumns;
        if (row == 0 || !intermediate) {
            painter->fillRect(option.rect, QColor(QStringLiteral("#DCDCDC")));
        } else {
            static const char *const classColours[3] = {"#00FF00", "#FFFF00", "#FF0000"};
            // Columns 11 to 13 map to colours 0 to 2: column 12 takes index 1, yellow. The rest of
            // the row is light grey.
            const int column = index.column();
            painter->fillRect(option.rect, column >= 11 && column <= 13 ? QColor(classColours[column - 11])
                                                                         : QColor(QStringLiteral("#E6E6E6")));
        }
    }
    const QColor ink(QStringLiteral("#666"));
    painter->setBrush(ink);
    painter->setPen(ink);
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? qvariant_cast<QFont>(font) : QFont());
    const QRect textRect = option.rect.adjusted(3, 0, 0, -3);
    QTextOption textOption(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    textOption.setWrapMode(QTextOption::WordWrap);
    painter->drawText(textRect, index.data(Qt::DisplayRole).toString(), textOption);
    // Gives the borders a painter without the text's pen, brush and font.
    painter->restore();
    ZylPaintCellBorders(painter, option, index, m_table);
}

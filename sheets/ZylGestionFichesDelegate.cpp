/*
 * Edits and paints the cells of a management grid, with the layout telling which columns hold
 * names, dates and rate bands. createEditor chooses the editor, setEditorData fills it, and
 * setModelData compares its value with the model's. A difference is emitted as
 * cellDataChangedSignal and the model is not written here, so the receiver has to apply it. paint
 * works in layers: background, band or eye mark, text, then borders.
 */
#include "ZylGestionFichesDelegate.h"

#include "FrenchQLineEdit.h"
#include "ZylFicheItem.h"
#include "ZylGestionFichesLayout.h"
#include "ZylInterfaceLanguage.h"
#include "ZylPaintCellBorders.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

namespace {
// Used both to read and to write dates, so that 5 March 2024 goes out as 05/03/2024 and is
// recognised when the cell is edited again.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// The icons are drawn pictures: read them at the size of a grid mark.
QPixmap mark(const QString &path)
{
    QImageReader reader(path);
    reader.setScaledSize(QSize(16, 16));
    return QPixmap::fromImage(reader.read());
}

const QPixmap &checkMark()
{
    // Loaded at the first call and then kept, because paint runs for every visible cell. A QPixmap
    // also needs the application object, which a global built at startup would precede.
    static const QPixmap picture = mark(QStringLiteral(":/Components/images/qmlcomponents/images/icon-checked-white.png"));
    return picture;
}

const QPixmap &eyeMark()
{
    static const QPixmap picture = mark(QStringLiteral(":/Components/images/qmlcomponents/images/icon-eyes.png"));
    return picture;
}
} // namespace

// The text as wrapped in the area when it fits there, else one line ending in an ellipsis.
QString ZylGestionFichesDelegate::fitted(const QFontMetrics &metrics, const QRect &area, int flags,
                                         const QString &text)
{
    // A column narrower than the eye mark and its margins leaves no room for text.
    if (area.width() <= 0)
        return QString();
    // With word wrap in the flags, the text is laid out within the area's width, so a long name
    // usually fails on height.
    const QRect needed = metrics.boundingRect(area, flags, text);
    if (needed.width() <= area.width() && needed.height() <= area.height())
        return text;
    // elidedText works on a single line, hence line breaks become spaces first.
    return metrics.elidedText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight,
                              area.width());
}

// The layout is kept by reference and must outlive the delegate; the layouts returned by
// ZylGestionFichesLayout are function statics and do.
ZylGestionFichesDelegate::ZylGestionFichesDelegate(const ZylGestionFichesLayout &layout, QTableWidget *grid,
                                                   QObject *parent)
    : ZylBaseDelegate(parent)
    , m_layout(layout)
    , m_grid(grid)
{
}

QColor ZylGestionFichesDelegate::bandColour(int offset)
{
    static const char *const colours[] = {"#F18700", "#FBBA00", "#FFED00", "#CCCC00", "#009E32"};
    // Offsets outside 0 to 4 are clamped to the nearest end: -1 gives the first colour and 7 the
    // last.
    return QColor(QLatin1String(colours[qBound(0, offset, 4)]));
}

bool ZylGestionFichesDelegate::isDataRow(const QModelIndex &index) const
{
    return index.row() >= ZylGestionFichesLayout::HeaderRows;
}

bool ZylGestionFichesDelegate::isDate(const QModelIndex &index) const
{
    return m_layout.isDateColumn(index.column());
}

bool ZylGestionFichesDelegate::isBand(const QModelIndex &index) const
{
    return m_layout.bandStart(index.column()) >= 0;
}

QWidget *ZylGestionFichesDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &index) const
{
    // A null editor makes the view leave the cell alone, so bands and header rows cannot be typed
    // into.
    if (!isDataRow(index) || isBand(index))
        return nullptr;
    if (isDate(index)) {
        auto *calendar = new QCalendarWidget(parent);
        calendar->setWindowFlags(calendar->windowFlags() | Qt::WindowStaysOnTopHint);
        calendar->setMinimumSize(350, 200);
        calendar->setLocale(ZylInterfaceLanguage::locale()); // month and day names
        // Choosing a day closes the calendar; the view commits when it loses focus.
        connect(calendar, &QCalendarWidget::selectionChanged, calendar, &QWidget::close);
        return calendar;
    }
    return new FrenchQLineEdit(parent);
}

void ZylGestionFichesDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!isDataRow(index))
        return;
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *calendar = qobject_cast<QCalendarWidget *>(editor)) {
        const QDate date = QDate::fromString(text, kDateFormat);
        // Empty or unreadable text leaves the calendar on its default selection, today.
        if (date.isValid()) {
            const QSignalBlocker quiet(calendar); // selecting must not close it
            calendar->setSelectedDate(date);
        }
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
}

void ZylGestionFichesDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (!isDataRow(index))
        return;
    QString oldText = index.data(Qt::EditRole).toString();
    QString newText;
    if (auto *calendar = qobject_cast<QCalendarWidget *>(editor))
        newText = calendar->selectedDate().toString(kDateFormat);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        newText = line->text();
    else
        return;
    // Closing an editor without a change reports nothing, which keeps empty steps off the undo
    // stack.
    if (newText == oldText)
        return;
    // setModelData is const in Qt's interface, hence the cast to emit the signal on this object.
    emit const_cast<ZylGestionFichesDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText,
                                                                             newText);
}

void ZylGestionFichesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    painter->save();
    // A default brush paints nothing. Later assignments win, so a summary colour or header grey
    // replaces the selection tint.
    QBrush fill;
    if (option.state & QStyle::State_Selected)
        fill = QBrush(QColor(196, 212, 246, 100));
    bool onRed = false;
    for (const ZylGestionFichesLayout::Summary &summary : m_layout.summaries) {
        if (index.row() == summary.row && index.column() == summary.column) {
            fill = QBrush(QColor(QLatin1String(summary.colour)));
            onRed = fill.color() == QColor(Qt::red);
        }
    }
    if (index.row() == 2 || index.row() == 3)
        fill = QBrush(QColor(230, 230, 230));
    painter->fillRect(option.rect, fill);

    const QRect cell = option.rect;
    if (isDataRow(index)) {
        const int start = m_layout.bandStart(index.column());
        if (start >= 0 && index.data(ZylFicheItem::BandRole).toBool()) {
            // In the band starting at column 3, column 5 has offset 2 and gets #FFED00, under the
            // 50% label.
            painter->fillRect(cell, bandColour(index.column() - start));
            const QPixmap &mark = checkMark();
            // Centres the mark: in a cell 52 wide, a 16-pixel mark starts (52 - 16) / 2 = 18
            // pixels from the left.
            painter->drawPixmap(cell.left() + (cell.width() - mark.width()) / 2,
                                cell.top() + (cell.height() - mark.height()) / 2, mark);
        }
        if (index.column() == ZylGestionFichesLayout::NameColumn) {
            const QPixmap &eye = eyeMark();
            painter->drawPixmap(cell.right() - eye.width() - 2, cell.top() + (cell.height() - eye.height()) / 2, eye);
        }
    }

    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(QPen(foreground.isValid() ? qvariant_cast<QBrush>(foreground) : QBrush(Qt::black), 1));
    // Dark text does not read on the red counter: white there, as on class 3.
    if (onRed)
        painter->setPen(QPen(Qt::white, 1));
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        painter->setFont(qvariant_cast<QFont>(font));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    // Wrapping is added even to an alignment supplied by the cell, and fitted needs it to measure
    // names as they will be drawn.
    const int flags = (alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextWordWrap;
    QRect textArea(cell.x() + 3, cell.y(), cell.width() - 3, cell.height() - 3);
    QString text = index.data(Qt::DisplayRole).toString();
    if (isDataRow(index) && index.column() == ZylGestionFichesLayout::NameColumn) {
        // A long name stops before the eye mark rather than running under it.
        textArea.setRight(cell.right() - eyeMark().width() - 4);
        // With the cell's right edge at 160 and a 16-pixel mark, the eye starts at 142 and the
        // text stops at 140.
        text = fitted(painter->fontMetrics(), textArea, flags, text);
    }
    painter->drawText(textArea, flags, text);
    // Undoes the pen and font set above before the borders are drawn.
    painter->restore();
    ZylPaintCellBorders(painter, option, index, m_grid);
}

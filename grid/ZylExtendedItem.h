/*
 * Declares a table item whose extra attributes live in typed members and are reached from outside
 * by role number. Copies come from clone() or the copy constructor, and the stream operators carry
 * the item as a cell record.
 */
#ifndef ZYLEXTENDEDITEM_H
#define ZYLEXTENDEDITEM_H

#include <QColor>
#include <QTableWidgetItem>

class QDataStream;

// Cell item of every editable grid: standard item data plus borders, notes,
// a page-specific integer and a fill colour, reached through roles 1001-1014.
class ZylExtendedItem : public QTableWidgetItem
{
public:
    // isOwnRole() tests only the two ends and the notes are indexed by their distance from
    // Note1Role, so a new role must keep the range unbroken and the four notes together.
    enum Role {
        BorderWidthRole = 1001,
        BorderColorRole = 1002,
        BorderLeftRole = 1003,
        BorderRightRole = 1004,
        BorderTopRole = 1005,
        BorderBottomRole = 1006,
        BorderAllRole = 1007,
        BorderNoneRole = 1008,
        Note1Role = 1009,
        Note2Role = 1010,
        Note3Role = 1011,
        Note4Role = 1012,
        PageIntRole = 1013,
        FillColorRole = 1014
    };

    explicit ZylExtendedItem(const QString &text = QString(), int type = QTableWidgetItem::Type);
    ZylExtendedItem(const ZylExtendedItem &other);
    ~ZylExtendedItem() override;

    QTableWidgetItem *clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    static bool isOwnRole(int role) { return role >= BorderWidthRole && role <= FillColorRole; }

private:
    // Items are copied by construction only; assigning over an existing one does not compile.
    ZylExtendedItem &operator=(const ZylExtendedItem &) = delete;

    float m_borderWidth = 0.5f;
    bool m_borderLeft = false;
    bool m_borderRight = false;
    bool m_borderTop = false;
    bool m_borderBottom = false;
    bool m_borderAll = false;
    bool m_borderNone = false;
    QColor m_borderColor;
    QString m_notes[4];
    int m_pageInt = 0;
    // Invalid until set, unlike m_borderColor, which the constructor sets to grey.
    QColor m_fillColor;
};

// Cell record of an item (see ZylCellRecord).
QDataStream &operator<<(QDataStream &out, const ZylExtendedItem &item);
QDataStream &operator>>(QDataStream &in, ZylExtendedItem &item);

#endif // ZYLEXTENDEDITEM_H

#ifndef ZYLCARTOCELL_H
#define ZYLCARTOCELL_H

#include <QString>
#include <QVariant>

// One map cell as a value: the grid cell (value, row, column) with its format and notes.
// The font and the text colour are kept in their stored text forms (the font
// description of QFont::toString and the #RRGGBB colour name), so the store needs
// no GUI module; the map turns them into a QFont and a QBrush (ZylCartoCellFormat).
// An empty font text stands for the application's default font, an empty colour
// name for no brush. The fill colour is kept as a colour name too; empty for
// none, as in every map saved before fills were kept.
class ZylCartoCell
{
public:
    ZylCartoCell();

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }

    QString fontText() const { return m_fontText; }
    void setFontText(const QString &text) { m_fontText = text; }
    QString foregroundName() const { return m_foregroundName; }
    void setForegroundName(const QString &name) { m_foregroundName = name; }
    QString fillName() const { return m_fillName; }
    void setFillName(const QString &name) { m_fillName = name; }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

    bool borderLeft() const { return m_borderLeft; }
    void setBorderLeft(bool on) { m_borderLeft = on; }
    bool borderRight() const { return m_borderRight; }
    void setBorderRight(bool on) { m_borderRight = on; }
    bool borderTop() const { return m_borderTop; }
    void setBorderTop(bool on) { m_borderTop = on; }
    bool borderBottom() const { return m_borderBottom; }
    void setBorderBottom(bool on) { m_borderBottom = on; }
    bool borderAll() const { return m_borderAll; }
    void setBorderAll(bool on) { m_borderAll = on; }
    float borderWidth() const { return m_borderWidth; }
    void setBorderWidth(float width) { m_borderWidth = width; }

    QString sousSysteme() const { return m_sousSysteme; }
    void setSousSysteme(const QString &text) { m_sousSysteme = text; }
    QString itemRisque() const { return m_itemRisque; }
    void setItemRisque(const QString &text) { m_itemRisque = text; }
    QString situationRisque() const { return m_situationRisque; }
    void setSituationRisque(const QString &text) { m_situationRisque = text; }
    QString remarque() const { return m_remarque; }
    void setRemarque(const QString &text) { m_remarque = text; }
    // The revision of the stored row, as read or last written (0 for none).
    qint64 revision() const { return m_revision; }
    void setRevision(qint64 revision) { m_revision = revision; }
    // The id of the stored row, as read (0 for none): it stays with the cell
    // when a save moves its line.
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }

private:
    QVariant m_value;
    int m_row = 0;
    int m_column = 0;
    QString m_fontText;
    QString m_foregroundName;
    QString m_fillName;
    int m_alignment = 1;
    bool m_borderLeft = false;
    bool m_borderRight = false;
    bool m_borderTop = false;
    bool m_borderBottom = false;
    bool m_borderAll = false;
    float m_borderWidth = 0.5f;
    QString m_sousSysteme;
    QString m_itemRisque;
    QString m_situationRisque;
    QString m_remarque;
    qint64 m_revision = 0;
    qint64 m_id = 0;
};

#endif

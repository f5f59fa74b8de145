/*
 * Maps one grid cell of an analyse to a database row through QDjango, which takes the columns from
 * the Q_PROPERTY list and saves or loads them through the getters and setters. Place, text, look
 * and descriptive strings sit in private fields. The link to the analyse is a foreign key held by
 * the model base, so it has no field here.
 */
#ifndef ZYLBDDCARTOCELL_H
#define ZYLBDDCARTOCELL_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

// No property is marked as primary key, so QDjango adds its automatic id. Row and column carry no
// unique option, so these declarations do not stop two cells of one analyse from sharing a place.
class ZylBddCartoCell : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int column READ column WRITE setColumn)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString font READ font WRITE setFont)
    Q_PROPERTY(QString textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(int align READ align WRITE setAlign)
    Q_PROPERTY(bool borderLeft READ borderLeft WRITE setBorderLeft)
    Q_PROPERTY(bool borderRight READ borderRight WRITE setBorderRight)
    Q_PROPERTY(bool borderTop READ borderTop WRITE setBorderTop)
    Q_PROPERTY(bool borderBottom READ borderBottom WRITE setBorderBottom)
    Q_PROPERTY(bool borderAll READ borderAll WRITE setBorderAll)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString sousSysteme READ sousSysteme WRITE setSousSysteme)
    Q_PROPERTY(QString itemRisque READ itemRisque WRITE setItemRisque)
    Q_PROPERTY(QString situationRisque READ situationRisque WRITE setSituationRisque)
    Q_PROPERTY(QString remarque READ remarque WRITE setRemarque)
    Q_PROPERTY(QString fillColor READ fillColor WRITE setFillColor)
    Q_CLASSINFO("analyse", "on_delete=cascade")
    Q_CLASSINFO("text", "null=true")
    // Added after the first databases were made: their cells hold NULL, no fill.
    Q_CLASSINFO("fillColor", "null=true")

public:
    explicit ZylBddCartoCell(QObject *parent = nullptr);
    // QObject cannot be copied, so this constructor has to be written by hand. A field left out of
    // it starts from its in-class default, with no compile error.
    ZylBddCartoCell(const ZylBddCartoCell &other);

    ZylBddAnalyse *analyse() const;
    int row() const;
    int column() const;
    QString text() const;
    QString font() const;
    QString textColor() const;
    int align() const;
    bool borderLeft() const;
    bool borderRight() const;
    bool borderTop() const;
    bool borderBottom() const;
    bool borderAll() const;
    double borderWidth() const;
    QString sousSysteme() const;
    QString itemRisque() const;
    QString situationRisque() const;
    QString remarque() const;
    QString fillColor() const;

    // The link is not marked nullable, so a cell needs a saved analyse before it can be saved
    // itself.
    void setAnalyse(ZylBddAnalyse *analyse);
    void setRow(int row);
    void setColumn(int column);
    void setText(const QString &text);
    void setFont(const QString &font);
    void setTextColor(const QString &textColor);
    void setAlign(int align);
    void setBorderLeft(bool borderLeft);
    void setBorderRight(bool borderRight);
    void setBorderTop(bool borderTop);
    void setBorderBottom(bool borderBottom);
    void setBorderAll(bool borderAll);
    void setBorderWidth(double borderWidth);
    void setSousSysteme(const QString &sousSysteme);
    void setItemRisque(const QString &itemRisque);
    void setSituationRisque(const QString &situationRisque);
    void setRemarque(const QString &remarque);
    void setFillColor(const QString &fillColor);

private:
    ZylBddCartoCell &operator=(const ZylBddCartoCell &) = delete;
    int m_row = 0;
    int m_column = 0;
    QString m_text;
    QString m_font;
    QString m_textColor;
    // Starts at 1, unlike the other int fields, which start at 0.
    int m_align = 1;
    bool m_borderLeft = false;
    bool m_borderRight = false;
    bool m_borderTop = false;
    bool m_borderBottom = false;
    // Has its own column beside the four side flags, so four false sides do not imply that this is
    // false.
    bool m_borderAll = false;
    double m_borderWidth = 0.5;
    QString m_sousSysteme;
    QString m_itemRisque;
    QString m_situationRisque;
    QString m_remarque;
    QString m_fillColor;
};

#endif

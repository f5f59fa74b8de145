#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextEdit;
class ZylBaseTableWidget;

// Editor of the four notes of a hazardous-situation cell, opened beside the
// cell. Its writes go straight to the cell, outside the undo history.
class ZylCartoCommentsBottomRight : public QWidget
{
    Q_OBJECT
public:
    ZylCartoCommentsBottomRight(ZylBaseTableWidget *grid, QWidget *parent = nullptr);
    ~ZylCartoCommentsBottomRight() override;

    QSize sizeHint() const override { return QSize(250, 180); }

    // position: the cell's top-left corner in the grid's viewport; size: its merged block.
    void showForCell(QPoint position, QSize size);

    QLineEdit *sousSystemeEdit() const { return m_sousSysteme; }
    QLineEdit *itemRisqueEdit() const { return m_itemRisque; }
    QLineEdit *situationRisqueEdit() const { return m_situationRisque; }
    QTextEdit *remarqueEdit() const { return m_remarque; }
    QPushButton *validateButton() const { return m_validate; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // The notes of a cell were written (outside the undo history).
    void notesWritten();

public slots:
    void validateSlot();

private:
    void place(QPoint position, QSize size);

    ZylBaseTableWidget *m_grid;
    QLineEdit *m_sousSysteme;
    QLineEdit *m_itemRisque;
    QLineEdit *m_situationRisque;
    QTextEdit *m_remarque;
    QPushButton *m_validate;
    QPushButton *m_cancel;
};

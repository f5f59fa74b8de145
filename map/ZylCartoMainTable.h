#pragma once

#include "ZylBaseTableWidget.h"

#include <QVector>

class QMenu;
class ZylCartoBottomLeftTable;
class ZylCartoBottomRightDelegate;
class ZylCartoCommentsBottomRight;
class ZylCartoCommentsText;
class ZylCartoTopLeftDelegate;
class ZylCartoTopLeftTable;
class ZylCartoTopRightDelegate;
class ZylCartoTopRightTable;

// The grid of the hazardous-situation map. Three frozen panes lie over it so
// that the header bands (rows 0-2, columns 0-2) stay in view while the
// situations scroll; the corner cells of row 1 count the situations by type.
class ZylCartoMainTable : public ZylBaseTableWidget
{
    Q_OBJECT
public:
    explicit ZylCartoMainTable(QWidget *parent = nullptr);
    ~ZylCartoMainTable() override;

    void setSpan(int row, int column, int rowSpan, int columnSpan) override;
    void initFrozenTables() override;
    void updateFrozenTablesGeometry() override;
    void clearAllSpans() override;
    // Spans the grid and its panes without touching the cells (a load refills them).
    void spanWithoutCells(int row, int column, int rowSpan, int columnSpan) override;

    // Counting stops while a load refills the grid; a full count starts it again.
    void stopCounting();

    ZylCartoTopLeftTable *topLeftTable() const { return m_topLeft; }
    ZylCartoTopRightTable *topRightTable() const { return m_topRight; }
    ZylCartoBottomLeftTable *bottomLeftTable() const { return m_bottomLeft; }
    ZylCartoCommentsText *commentsText() const { return m_commentsText; }
    ZylCartoCommentsBottomRight *commentsBottomRight() const { return m_commentsBottomRight; }
    QMenu *contextMenu() const { return m_menu; }

    // Repaints the grid and its panes, after changes the items do not announce.
    void repaintAllViews();
    // The size of the merged block of a cell, in pixels.
    QSize blockPixelSize(int row, int column) const;

signals:
    void insertCommentaireSignal();
    void removeCommentaireSignal();
    void seeCommentaireSignal();
    void showScenarioChooserSignal();
    void scenarioSupressorSignal();
    void scenarioShowerSignal();
    void fusionSignal();
    void defusionSignal();
    void scenarioAddandAssoSignal();
    // A note editor wrote a cell's notes, which the model does not announce.
    void notesEdited();

public slots:
    void countCellTypes(int row, int column);
    void customMenuRequested(QPoint pos);
    void commentTextChanged(QString &text) override;
    void showComment();
    void hideComment();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private slots:
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void structureChanged();
    void rowsMoved(int first, int last, bool inserted);

private:
    void createMenu();
    void connectPanes();
    bool hasCounters() const;
    void recountAll();
    void recountCell(int row, int column);
    void writeCounters();
    int &typeSlot(int row, int column);

    ZylCartoBottomRightDelegate *m_delegate;
    ZylCartoBottomLeftTable *m_bottomLeft;
    ZylCartoTopRightTable *m_topRight;
    ZylCartoTopLeftTable *m_topLeft;
    ZylCartoTopLeftDelegate *m_bottomLeftDelegate;
    ZylCartoTopRightDelegate *m_topRightDelegate;
    ZylCartoTopLeftDelegate *m_topLeftDelegate;
    ZylCartoCommentsText *m_commentsText;
    ZylCartoCommentsBottomRight *m_commentsBottomRight;
    QMenu *m_menu = nullptr;

    // Type of every situation cell as last counted (0 none, 1, 2, 3 for "10"),
    // so that a change is counted in the time of the cells it touches.
    QVector<int> m_types;
    int m_typeColumns = 0;
    int m_counts[3] = {0, 0, 0};
    bool m_typesValid = false;
    bool m_counting = false;
};

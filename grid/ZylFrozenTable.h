#ifndef ZYLFROZENTABLE_H
#define ZYLFROZENTABLE_H

#include <QTableView>

// Base of the frozen header panes laid over the first rows or columns of a
// scrolling grid. A pane shares its table's model and follows its geometry
// through the hooks below, which the concrete panes implement.
class ZylFrozenTable : public QTableView
{
    Q_OBJECT
public:
    explicit ZylFrozenTable(QWidget *parent = nullptr);

    void setSourceView(QTableView *view);
    QTableView *sourceView() const { return m_sourceView; }

    int columnsWidth(int first, int last) const;
    int rowsHeight(int first, int last) const;

    virtual void updateFrozenTableGeometry();

signals:
    void copySignal();
    void pasteSignal();
    void copyForExcelSignal();
    void pasteForExcelSignal();
    void deleteRowSignal();
    void deleteColumnSignal();
    void insertRowSignal();
    void insertColumnSignal();
    void insertCommentaireSignal();
    void removeCommentaireSignal();
    void seeCommentaireSignal();

public slots:
    virtual void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    virtual void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    virtual void customMenuRequested(QPoint pos);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QTableView *m_sourceView = nullptr;
};

#endif // ZYLFROZENTABLE_H

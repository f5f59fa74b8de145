#pragma once

// A scenario diagram laid out in a scene of its own, and the figures its
// tests compare with.

#include "DiagramFixture.h"
#include "ZylCustomGraphicView.h"
#include "ZylScenarioDiagramLayout.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <memory>

namespace {

const double R = 259.8076211353316;
const double G = 5196.152422706632;
const double P = 2 * R + 50;

// A view over a scene of its own, and the layout built into it.
struct Diagram
{
    explicit Diagram(const ZylTextTable &table, bool indexed = true)
    {
        if (!indexed)
            scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        view.setScene(&scene);
        layout = std::make_unique<ZylScenarioDiagramLayout>(table, &view);
        layout->buildAll();
    }
    explicit Diagram(const std::vector<DiagramRow> &rows, bool indexed = true)
        : Diagram(diagramTable(rows), indexed)
    {
    }

    template<typename T>
    QList<T *> itemsOf() const
    {
        QList<T *> found;
        for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
            if (T *typed = qgraphicsitem_cast<T *>(item))
                found << typed;
        return found;
    }
    QGraphicsItem *node(int column, int index) const
    {
        int seen = 0;
        for (QGraphicsItem *item : layout->nodes())
            if (layout->columnOf(item) == column && seen++ == index)
                return item;
        return nullptr;
    }
    QStringList texts(const QList<QGraphicsItem *> &items) const
    {
        QStringList out;
        for (QGraphicsItem *item : items)
            out << static_cast<QGraphicsTextItem *>(item)->toPlainText();
        return out;
    }
    // The opacities of the nodes of one column, top to bottom.
    QList<qreal> opacities(int column) const
    {
        QList<qreal> out;
        for (QGraphicsItem *item : layout->nodes())
            if (layout->columnOf(item) == column)
                out << item->opacity();
        return out;
    }

    QGraphicsScene scene;
    ZylCustomGraphicView view;
    std::unique_ptr<ZylScenarioDiagramLayout> layout;
};

inline QStringList strings(const std::vector<std::string> &texts)
{
    QStringList out;
    for (const std::string &text : texts)
        out << QString::fromStdString(text);
    return out;
}

inline QList<qreal> opacity(std::initializer_list<qreal> values)
{
    return QList<qreal>(values);
}

} // namespace

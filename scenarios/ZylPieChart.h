#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class ZylPieChartRenderer;

// A feared event or consequence of the scenario diagrams: a pie of the
// criticity classes, with a boxed label around it for each slice. Labels
// other than "C1" and "C2" are painted as "C3".
class ZylPieChart : public QGraphicsItem
{
public:
    enum { Type = UserType + 61 };

    ZylPieChart(int radius, QList<QPair<QString, float>> entries, QMap<QString, QColor> colours,
                QGraphicsItem *parent = nullptr);
    ~ZylPieChart() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    int radius() const { return m_radius; }
    const QList<QPair<QString, float>> &entries() const { return m_entries; }

private:
    int m_radius;
    QList<QPair<QString, float>> m_entries;
    QMap<QString, QColor> m_colours;
    std::unique_ptr<ZylPieChartRenderer> m_renderer;
};

#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class ZylAllocationSpreadSheet;

// The allocation page's model: the five values that the safety-allocation
// sheet holds for one system (gravity class 5 first, class 1 last), as texts
// and as a bar chart. It keeps nothing: every call reads the sheet's last
// computation.
class ZylAnalyseAllocation : public QObject
{
    Q_OBJECT

public:
    explicit ZylAnalyseAllocation(QObject *parent = nullptr);

    // The values as shown in the table: 'e' notation with two decimals (2.27e-02).
    static QVariantList texts(const QList<float> &values);
    // The allocation bar chart of values given as texts.
    static QVariantMap barChart(const QVariantList &texts);

signals:
    void allocationRecomputeSignal();

public slots:
    QVariantList getAllocationPijPrime(QString index);
    QVariantList getCurrentSystemes();
    QVariantMap getBarChart(QString index);

private:
    static ZylAllocationSpreadSheet *sheet();
};

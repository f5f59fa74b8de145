#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// How all the scenarios of the analysis spread over the loss levels and the
// effort levels 0 to 3, as pies and legends. The scenarios are read once,
// when the page makes the model.
class ZylAnalyseFinancement3Model : public QObject
{
    Q_OBJECT

public:
    explicit ZylAnalyseFinancement3Model(QObject *parent = nullptr);

    Q_INVOKABLE QVariantMap vPertesGlobales() const;
    Q_INVOKABLE QVariantMap vEffortsGlobales() const;
    Q_INVOKABLE QVariantList vPertesGlobalesLegend() const;
    Q_INVOKABLE QVariantList vEffortsGlobalesLegend() const;

private:
    QVector<int> m_efforts;
    QVector<int> m_pertes;
};

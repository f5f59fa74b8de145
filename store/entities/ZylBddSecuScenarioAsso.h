/*
 * Declares the join row between ZylBddScenario and ZylBddGestionFicheParamSecu, which disappears
 * when either end is deleted.
 */
#ifndef ZYLBDDSECUSCENARIOASSO_H
#define ZYLBDDSECUSCENARIOASSO_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddGestionFicheParamSecu.h"
#include "ZylBddScenario.h"

class ZylBddSecuScenarioAsso : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddScenario *scenario READ scenario WRITE setScenario)
    Q_PROPERTY(ZylBddGestionFicheParamSecu *fiche READ fiche WRITE setFiche)
    Q_CLASSINFO("scenario", "on_delete=cascade")
    Q_CLASSINFO("fiche", "on_delete=cascade")

public:
    /* Both ends begin as empty placeholders, so set scenario and fiche before saving. */
    explicit ZylBddSecuScenarioAsso(QObject *parent = nullptr);

    ZylBddScenario *scenario() const;
    ZylBddGestionFicheParamSecu *fiche() const;

    void setScenario(ZylBddScenario *scenario);
    void setFiche(ZylBddGestionFicheParamSecu *fiche);

private:
};

#endif

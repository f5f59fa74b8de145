/*
 * Declares the join row between ZylBddScenario and ZylBddGestionFicheReducRisque; deleting either
 * end removes the link but leaves the other end in place.
 */
#ifndef ZYLBDDRISQUESCENARIOASSO_H
#define ZYLBDDRISQUESCENARIOASSO_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddGestionFicheReducRisque.h"
#include "ZylBddScenario.h"

class ZylBddRisqueScenarioAsso : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddScenario *scenario READ scenario WRITE setScenario)
    Q_PROPERTY(ZylBddGestionFicheReducRisque *fiche READ fiche WRITE setFiche)
    Q_CLASSINFO("scenario", "on_delete=cascade")
    Q_CLASSINFO("fiche", "on_delete=cascade")

public:
    /* The base class cannot be copied and no copy constructor is written here, so pass links by
       pointer or reference. */
    explicit ZylBddRisqueScenarioAsso(QObject *parent = nullptr);

    ZylBddScenario *scenario() const;
    ZylBddGestionFicheReducRisque *fiche() const;

    void setScenario(ZylBddScenario *scenario);
    void setFiche(ZylBddGestionFicheReducRisque *fiche);

private:
};

#endif

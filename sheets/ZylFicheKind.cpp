/*
 * Describes each kind of sheet as one constant table, so that code such as ZylFicheRecord handles
 * both without branching. The values are given by position and must follow the order of the
 * struct's members; two swapped string lists would still compile. A field feeding a rate must also
 * stand in the detail fields, since a save looks for changed rates among those only.
 */
#include "ZylFicheKind.h"

const ZylFicheKind &ZylFicheKind::reducRisque()
{
    // Built at the first call and kept until the program ends, so the references that records hold
    // to it stay valid. Entry cells count from 1 in the order of the entry fields: name is cell 1,
    // cover 2, master 5, real 8 and remarques 11.
    static const ZylFicheKind kind{
        QStringLiteral("zylbddgestionfichereducrisque"),
        QStringLiteral("zylbddfichereducrisques"),
        QStringLiteral("zylbddrisquescenarioasso"),
        {QStringLiteral("programme"), QStringLiteral("sousSysteme"), QStringLiteral("element"), QStringLiteral("date"),
         QStringLiteral("numFiche"), QStringLiteral("refEtude"), QStringLiteral("responsable"),
         QStringLiteral("authorite"), QStringLiteral("descriptionReducRisques"), QStringLiteral("actionCheck"),
         QStringLiteral("tauxCov"), QStringLiteral("effetSecondaire"), QStringLiteral("actionMaitrise"),
         QStringLiteral("tauxMaitrise"), QStringLiteral("dispositions"), QStringLiteral("tauxActionsRealised"),
         QStringLiteral("causeNonAppli"), QStringLiteral("decisions")},
        {QStringLiteral("numFiche"), QStringLiteral("actionCheck"), QStringLiteral("tauxCov"),
         QStringLiteral("tauxMaitrise"), QStringLiteral("tauxActionsRealised")},
        {{QStringLiteral("cover"), QStringLiteral("tauxCov")},
         {QStringLiteral("master"), QStringLiteral("tauxMaitrise")},
         {QStringLiteral("real"), QStringLiteral("tauxActionsRealised")}},
        {QStringLiteral("name"), QStringLiteral("cover"), QStringLiteral("coverProg"), QStringLiteral("coverReal"),
         QStringLiteral("master"), QStringLiteral("masterProg"), QStringLiteral("masterReal"), QStringLiteral("real"),
         QStringLiteral("realProg"), QStringLiteral("realReal"), QStringLiteral("remarques")},
        {QStringLiteral("cover"), QStringLiteral("master"), QStringLiteral("real")},
        16};
    return kind;
}

const ZylFicheKind &ZylFicheKind::paramSecu()
{
    // Only two rates here, and they cross the field order: cover comes from
    // tauxAvancementRealisation, the later field, and master from tauxAvancementReducRisques.
    // Without the three real columns, remarques is cell 8 instead of 11, so a cell number found
    // for one kind does not hold for the other.
    static const ZylFicheKind kind{
        QStringLiteral("zylbddgestionficheparamsecu"),
        QStringLiteral("zylbddficheparamsecu"),
        QStringLiteral("zylbddsecuscenarioasso"),
        {QStringLiteral("programme"), QStringLiteral("sousSysteme"), QStringLiteral("element"), QStringLiteral("date"),
         QStringLiteral("numFiche"), QStringLiteral("refEtude"), QStringLiteral("responsable"),
         QStringLiteral("authorite"), QStringLiteral("effetSecondaire"), QStringLiteral("actionMaitrise"),
         QStringLiteral("tauxAvancementReducRisques"), QStringLiteral("descriptionsActions"),
         QStringLiteral("actionCheck"), QStringLiteral("dispositionRealisation"),
         QStringLiteral("tauxAvancementRealisation"), QStringLiteral("observations")},
        {QStringLiteral("numFiche"), QStringLiteral("actionCheck"), QStringLiteral("tauxAvancementReducRisques"),
         QStringLiteral("tauxAvancementRealisation")},
        {{QStringLiteral("cover"), QStringLiteral("tauxAvancementRealisation")},
         {QStringLiteral("master"), QStringLiteral("tauxAvancementReducRisques")}},
        {QStringLiteral("name"), QStringLiteral("cover"), QStringLiteral("coverProg"), QStringLiteral("coverReal"),
         QStringLiteral("master"), QStringLiteral("masterProg"), QStringLiteral("masterReal"),
         QStringLiteral("remarques")},
        {QStringLiteral("cover"), QStringLiteral("master")},
        17};
    return kind;
}

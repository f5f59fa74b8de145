import QtQuick 2.4
import com.zyl.analyseCibleImpactModel 1.0

// Decision diagram per impact target: Gi x Vi summed per initial criticity
// class. The cumulated radar computes a model that has no figures yet, so
// the bars and the table read after it show the same figures.
ZylAnalyseDanger_2 {
    title: qsTr("Risques globaux par Cibles d'Impact et par classes de Criticité Initiale")
    titreTableau: qsTr("Cibles d'impact")

    function readChart1() { return ZylAnalyseCibleImpactModel.formattedResultsDiagDecisionInitChart }
    function readChart2() { readChart1(); return ZylAnalyseCibleImpactModel.formattedResultsDiagDecisionInitBarChart }
    function readLegend() { readChart1(); return ZylAnalyseCibleImpactModel.formattedResultsDiagDecisionInitLegend }
}

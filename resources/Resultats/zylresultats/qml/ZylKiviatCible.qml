import QtQuick 2.4
import com.zyl.analyseCibleImpactModel 1.0

// Kiviat diagrams of the initial and residual risks per impact target.
ZylKiviatDanger {
    title1: qsTr("Cartographie des Risques Initiaux par Cibles d'Impact")
    title2: qsTr("Cartographie des Risques Résiduels par Cibles d'Impact")

    function readChart1() { return ZylAnalyseCibleImpactModel.formattedResultsKiviatInitChart }
    function readChart2() { return ZylAnalyseCibleImpactModel.formattedResultsKiviatResChart }
}

import QtQuick 2.4
import com.zyl.analyseFonctionModel 1.0

// Kiviat diagrams of the initial and residual risks per function, phase and sub-system.
ZylKiviatDanger {
    title1: qsTr("Cartographie des Risques Initiaux Système")
    title2: qsTr("Cartographie des Risques Résiduels Système")

    function readChart1() { return ZylAnalyseFonctionsModel.formattedResultsKiviatInitChart }
    function readChart2() { return ZylAnalyseFonctionsModel.formattedResultsKiviatResChart }
}

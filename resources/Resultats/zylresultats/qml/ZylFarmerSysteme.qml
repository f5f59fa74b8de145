import QtQuick 2.4
import com.zyl.analyseFonctionModel 1.0

// Farmer diagrams per function, phase and sub-system.
ZylFarmerDanger {
    title1: qsTr("Cartographie des Risques Initiaux Système")
    title2: qsTr("Cartographie des Risques Résiduels Système")

    function readChart1() { return ZylAnalyseFonctionsModel.formattedResultsInitFarmer }
    function readChart2() { return ZylAnalyseFonctionsModel.formattedResultsResFarmer }
}

import QtQuick 2.4
import com.zyl.analyseFonctionModel 1.0

// Decision diagram per function, phase and sub-system.
ZylAnalyseDanger_2 {
    title: qsTr("Risques globaux par système et par classes de Criticité Initiale")
    titreTableau: qsTr("Système")

    function readChart1() { return ZylAnalyseFonctionsModel.formattedResultsDiagDecisionInitChart }
    function readChart2() { return ZylAnalyseFonctionsModel.formattedResultsDiagDecisionInitBarChart }
    function readLegend() { return ZylAnalyseFonctionsModel.formattedResultsDiagDecisionInitLegend }
}

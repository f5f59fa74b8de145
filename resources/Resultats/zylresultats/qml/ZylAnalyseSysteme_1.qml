import QtQuick 2.4
import com.zyl.analyseFonctionModel 1.0

// Hazardous situations and scenarios per function, phase and sub-system.
ZylAnalyseDanger_1 {
    title: qsTr("Nombre de Situations Dangereuses identifiées et de Scénarios analysés par Système")
    titreTableau: qsTr("Système")

    function readChart() { return ZylAnalyseFonctionsModel.formattedResultsNbSystemeScenariosChart }
    function readBar() { return ZylAnalyseFonctionsModel.formattedResultsNbSystemeScenariosBar }
    function readLegend() { return ZylAnalyseFonctionsModel.formattedResultsNbSystemeScenariosLegend }
}

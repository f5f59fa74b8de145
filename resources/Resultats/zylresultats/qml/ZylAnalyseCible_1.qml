import QtQuick 2.4
import com.zyl.analyseCibleImpactModel 1.0

// Scenarios and the sum of their impact levels per impact target: the
// radar, the table and the bars of the synthesis page. The radar is read
// first: it computes a model that has no figures yet (an export renders the
// page with a model of its own), so the table and the bars show the same.
ZylAnalyseDanger_1 {
    title: qsTr("Nombre de scénarios par Cibles d'Impact")
    titreTableau: qsTr("Cibles d'impact")
    legendeColumn3: "N"
    legendeColumn4: qsTr("Poids")

    function readChart() { return ZylAnalyseCibleImpactModel.formattedResultsNbScenariosCiblesChart }
    function readBar() { readChart(); return ZylAnalyseCibleImpactModel.formattedResultsNbScenariosCiblesBar }
    function readLegend() { readChart(); return ZylAnalyseCibleImpactModel.formattedResultsNbScenariosCiblesLegend }
}

import QtQuick 2.4
import com.zyl.analyseCibleImpactModel 1.0

// Farmer diagrams per impact target. The initial map computes a model that
// has no figures yet, so the residual one read after it shows the same.
ZylFarmerDanger {
    title1: qsTr("Cartographie des Risques Initiaux par Cibles d'Impact")
    title2: qsTr("Cartographie des Risques Résiduels par Cibles d'Impact")

    function readChart1() { return ZylAnalyseCibleImpactModel.formattedResultsInitFarmer }
    function readChart2() { readChart1(); return ZylAnalyseCibleImpactModel.formattedResultsResFarmer }
}

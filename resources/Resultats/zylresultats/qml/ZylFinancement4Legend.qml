import QtQuick 2.4
import com.zyl.analysefinancement4model 1.0
import "ZylResultsPages.js" as Pages

// The legend of one pie of the danger and system page: the scenarios of one
// danger or system per loss or effort level, with their total.
ZylFinancementLevelTable {
    id: root
    objectName: "financement4Legend"
    property bool isDanger: true
    property bool isPerte: true
    property string name: ""

    model: ListModel { id: rows }

    ZylAnalyseFinancement4Model { id: levelsModel }

    Component.onCompleted: Pages.fillLevelLegend(rows, levelsModel.vPertesEffortsLegend(name, isDanger, isPerte),
                                                 isPerte ? "p" : "e", qsTr("Total"))
}

import QtQuick 2.4
import com.zyl.analyseGlobaleModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Echelles/zylechelles/qml"
import "ZylResultsPages.js" as Pages

// How the scenarios moved from their initial to their residual gravity and
// likelihood: one count table each, rows initial, columns residual.
Rectangle {
    id: root
    objectName: "syntheseActions"
    property alias gravityModel: gravityModel
    property alias likelihoodModel: likelihoodModel

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    ListModel { id: gravityModel }
    ListModel { id: likelihoodModel }

    Text {
        x: leftArea.x + root.dp(30)
        y: root.dp(10)
        text: qsTr("Synthèse des Actions de Protection")
        color: "black"
        font.pixelSize: root.dp(18)
    }
    Text {
        x: rightArea.x + root.dp(30)
        y: root.dp(10)
        text: qsTr("Synthèse des Actions de Prévention")
        color: "black"
        font.pixelSize: root.dp(18)
    }

    Item {
        id: leftArea
        x: root.dp(10)
        y: root.dp(60)
        width: root.width / 2 - root.dp(10)
        height: root.height - y - root.dp(10)
        clip: true
        ZylAcceptabiliteTable {
            id: gravityTable
            objectName: "gravityTable"
            anchors.fill: parent
            nameAxeY: qsTr("Gravité initiale")
            nameAxeX: qsTr("Gravité résiduelle")
            nameRow0: qsTr("G1")
            nameRow1: qsTr("G2")
            nameRow2: qsTr("G3")
            nameRow3: qsTr("G4")
            nameRow4: qsTr("G5")
        }
    }
    Item {
        id: rightArea
        x: leftArea.x + leftArea.width + root.dp(10)
        y: leftArea.y
        width: root.width - x - root.dp(20)
        height: leftArea.height
        clip: true
        ZylAcceptabiliteTable {
            id: likelihoodTable
            objectName: "likelihoodTable"
            anchors.fill: parent
            nameAxeY: qsTr("Vraisemblance initiale")
            nameAxeX: qsTr("Vraisemblance résiduelle")
            nameRow0: qsTr("V1")
            nameRow1: qsTr("V2")
            nameRow2: qsTr("V3")
            nameRow3: qsTr("V4")
            nameRow4: qsTr("V5")
            nameCol0: qsTr("V1")
            nameCol1: qsTr("V2")
            nameCol2: qsTr("V3")
            nameCol3: qsTr("V4")
            nameCol4: qsTr("V5")
        }
    }

    Component {
        id: gravityCell
        ZylTransitionCell { separatorWidth: 1 }
    }
    Component {
        id: likelihoodCell
        ZylTransitionCell { separatorWidth: 0.5; rightSeparator: true }
    }

    Component.onCompleted: {
        Pages.fillMatrix(gravityModel, ZylAnalyseGlobaleModel.formattedResultGiGrTable);
        Pages.fillMatrix(likelihoodModel, ZylAnalyseGlobaleModel.formattedResultViVrTable);
        gravityTable.tableView.alternatingRowColors = false; // its filler rows would count below zero
        likelihoodTable.tableView.alternatingRowColors = false;
        gravityTable.tableView.itemDelegate = gravityCell;
        gravityTable.tableView.model = gravityModel;
        likelihoodTable.tableView.itemDelegate = likelihoodCell;
        likelihoodTable.tableView.model = likelihoodModel;
    }
}

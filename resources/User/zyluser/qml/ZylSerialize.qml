import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.analyseRightsModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The export page: the analyses the user may export; a double click asks
// for the password and the file.
Rectangle {
    id: root
    objectName: "serializePage"
    color: "#141414"
    property alias table: table
    property var dialogue: null

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function openRow(row) {
        if (row < 0)
            return;
        var component = Qt.createComponent("qrc:/User/zyluser/qml/ZylSerializerDialogue.qml");
        dialogue = component.createObject(root, { "idRow": analyses.getCellText(0, row) });
    }

    ZylanalyseRightsModel { id: analyses }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Choisir une analyse à exporter")
        modelButton: [{ "idButtonDelegate": "acceuil",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setDashboardItem("acceuil")

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylTableUserAnalyses {
            id: table
            objectName: "analysesTable"
            anchors.fill: parent
            heightTableCell: 30
            model: analyses
            onClicked: table.currentRow = row
            onDoubleClicked: root.openRow(row)
        }
    }
}

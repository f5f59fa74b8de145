import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.modifyIntituleAnalyseModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Titles are written to the database when the page is left.
Rectangle {
    id: root
    objectName: "modifyAnalysePage"
    color: "#141414"
    property alias table: table
    property alias analyses: analyses

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylModifyIntituleAnalyseModel { id: analyses }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Modifier une analyse")
        modelButton: [{ "idButtonDelegate": "delete_analyse_retour",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setProjectItem(button)

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylTableModifyAnalyse {
            id: table
            objectName: "analysesTable"
            anchors.fill: parent
            model: analyses
            onTitleRefused: Modal.show(root, qsTr("Attention"),
                                       qsTr("Le titre d'une analyse ne peut pas être vide : l'ancien titre est conservé."))
        }
    }
}

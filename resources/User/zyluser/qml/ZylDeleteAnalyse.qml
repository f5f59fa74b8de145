import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import com.zyl.deleteAnalyseModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

Rectangle {
    id: root
    objectName: "deleteAnalysePage"
    color: "#141414"
    property alias table: table

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function deleteCurrent() {
        var row = table.currentRow;
        if (row < 0)
            return;
        // The controller reports a refused or failed deletion itself.
        if (!ZylProjectController.deleteProject(analyses.getCellText(0, row)))
            return;
        analyses.removeRow(row);
        table.currentRow = -1;
    }
    // The title as the question quotes it: whole unless it would crowd the message.
    function quotedTitle(row) {
        var title = String(analyses.getCellText(3, row));
        if (title.trim() === "")
            return qsTr("(sans titre)");
        return title.length > 80 ? title.substring(0, 79) + "\u2026" : title;
    }
    function askDelete(row) {
        table.currentRow = row;
        var modal = Modal.show(root, qsTr("Supprimer l'analyse ?"),
                               qsTr("L'analyse « %1 » et toutes ses versions vont être supprimées définitivement. Voulez-vous continuer ?")
                                   .arg(quotedTitle(row)));
        modal.okButtonText = qsTr("Supprimer");
        modal.okClicked.connect(root.deleteCurrent);
    }

    ZylDeleteAnalyseModel { id: analyses }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Supprimer une analyse")
        modelButton: [{ "idButtonDelegate": "delete_analyse_retour",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setProjectItem(button)

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylTableDeleteAnalyse {
            id: table
            objectName: "analysesTable"
            anchors.fill: parent
            model: analyses
            onDoubleClicked: root.askDelete(row)
        }
    }
}

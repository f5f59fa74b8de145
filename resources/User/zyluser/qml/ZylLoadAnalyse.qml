import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import com.zyl.loadAnalyseModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Echelles/zylechelles/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

Rectangle {
    id: root
    objectName: "loadAnalysePage"
    color: "#141414"
    property alias table: table
    property alias exporter: exporter

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function openRow(row) {
        if (row >= 0)
            ZylProjectController.setProject(analyses.getCellText(0, row));
    }
    function openExport() {
        exporter.open(analyses);
    }

    ZylLoadAnalyseModel { id: analyses }
    ZylScaleExport { id: exporter; page: root }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Charger une analyse")
        modelButton: [{ "idButtonDelegate": "export",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png",
                        "tooltipDelegate": qsTr("Exporter") },
                      { "idButtonDelegate": "choice_analyse",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: {
            if (button === "export")
                root.openExport();
            else
                ZylNavController.setProjectItem(button);
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylTableUserAnalyses {
            id: table
            objectName: "analysesTable"
            anchors.fill: parent
            model: analyses
            onDoubleClicked: root.openRow(row)
        }
    }
}

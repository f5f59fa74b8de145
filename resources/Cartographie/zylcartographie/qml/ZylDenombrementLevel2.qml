import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.denombrementController 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Echelles/zylechelles/qml"

// Counts of the map's hazardous situations by type, read from the live map.
Rectangle {
    id: root
    objectName: "denombrementLevel2Page"
    color: "#141414"
    // The window or loader that shows the page sizes it.
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    property alias upperModel: upperModel
    property alias lowerModel: lowerModel
    property alias controller: controller
    property alias exporter: exporter

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function exportButton(id) {
        return [{ "idButtonDelegate": id, "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png", "tooltipDelegate": qsTr("Exporter") }];
    }
    // The export methods answer whether the export started; the message
    // follows the controller's exportFinished.
    function clicked(button) {
        if (button === "export_denombrement_danger2")
            exporter.open({ "exportTo": function(url) { return controller.exportDanger2To(url); },
                            "exportFinished": controller.exportFinished });
        else if (button === "export_denombrement_systeme2")
            exporter.open({ "exportTo": function(url) { return controller.exportSysteme2To(url); },
                            "exportFinished": controller.exportFinished });
        else
            ZylNavController.setDashboardItem(button);
    }
    function fill(model, entries) {
        model.clear();
        for (var i = 0; i < entries.length; ++i) {
            var row = {};
            for (var j = 0; j < 5; ++j)
                row["col_" + (j + 1)] = j < entries[i].length ? entries[i][j] : "";
            model.append(row);
        }
    }

    ZylDenombrementController { id: controller }
    ZylScaleExport { id: exporter; page: root }
    ListModel { id: upperModel }
    ListModel { id: lowerModel }

    Text {
        id: title
        x: root.dp(25)
        y: root.dp(15)
        text: qsTr("Dénombrement par Dangers Spécifiques et par Sous-systèmes")
        textFormat: Text.PlainText
        font.pixelSize: root.dp(ZYLSETTINGS.constants.titleFontSize)
        color: "#E6E6E6"
    }
    ZylInternalWindow {
        id: upper
        objectName: "denombrementUpperWindow"
        anchors.top: title.bottom
        anchors.topMargin: root.dp(15)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        height: root.height / 2 - title.height - 20
        titleInternalWindow: qsTr("Dangers spécifiques")
        modelButton: root.exportButton("export_denombrement_danger2")
        onClickedOnDelegate: root.clicked(button)
        ZylDenombrementLevel2Table {
            objectName: "denombrementUpperTable"
            anchors.fill: parent
            model: upperModel
            secondTitle: qsTr("Danger Spécifique")
        }
    }
    ZylInternalWindow {
        objectName: "denombrementLowerWindow"
        anchors.top: upper.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Sous-systèmes")
        modelButton: root.exportButton("export_denombrement_systeme2")
        onClickedOnDelegate: root.clicked(button)
        ZylDenombrementLevel2Table {
            objectName: "denombrementLowerTable"
            anchors.fill: parent
            model: lowerModel
            secondTitle: qsTr("Sous-système")
        }
    }

    Component.onCompleted: {
        fill(upperModel, controller.dangersSpecifiques());
        fill(lowerModel, controller.fctNiv2());
    }
}

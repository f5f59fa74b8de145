import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import com.zyl.versionningModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Tables/zyltables/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Versions of the open analysis: save the working copy as a numbered
// version, delete a version, open one.
Rectangle {
    id: root
    objectName: "versioningPage"
    color: "#141414"
    property alias table: versionTable
    property alias versions: versions

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function saveVersion() {
        var version = parseInt(versionField.text, 10);
        // Version 0 is the working copy itself: a saved version needs a number from 1.
        if (isNaN(version) || version < 1) {
            Modal.show(root, qsTr("Information"), qsTr("Veuillez saisir un numéro de version supérieur ou égal à 1."));
            return;
        }
        for (var row = 0; row < versions.rowCount(); ++row) {
            if (parseInt(versions.getCellText(1, row), 10) === version) {
                Modal.show(root, qsTr("Information"), qsTr("La version %1 existe déjà.").arg(version));
                return;
            }
        }
        // The controller reports a failed save itself.
        if (!ZylProjectController.saveVersionAnalyse(version, detailsField.text))
            return;
        versionField.text = "";
        detailsField.text = "";
        versions.updateModel();
        Modal.show(root, qsTr("Information"), qsTr("La version %1 a été enregistrée.").arg(version));
    }
    function deleteVersion() {
        if (versionTable.currentRow < 0)
            return;
        if (!ZylProjectController.deleteVersion(versions.getCellText(0, versionTable.currentRow)))
            return;
        versions.updateModel();
        versionTable.currentRow = -1;
        versionTable.selection.clear();
    }

    ZylVersionningModel { id: versions }

    ZylInternalWindow {
        objectName: "versionsWindow"
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Gestion des versions")
        modelButton: [{ "idButtonDelegate": "gestionProjet",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setSideMenuItem(button)

        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240

            Flow {
                id: topBoxes
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: root.dp(10)
                spacing: root.dp(10)

                ZylRectColorBox {
                    width: root.dp(630)
                    height: root.dp(90)
                    colorBar: "#43B51F"
                    Text {
                        x: root.dp(15)
                        y: root.dp(10)
                        text: qsTr("Sauvegarder la version courante")
                        font.pixelSize: root.dp(18)
                        color: "#666"
                    }
                    Row {
                        x: root.dp(15)
                        y: root.dp(45)
                        spacing: root.dp(10)
                        Text { text: qsTr("Version"); anchors.verticalCenter: parent.verticalCenter; color: "#666"; font.pixelSize: root.dp(13) }
                        ZylTextField {
                            id: versionField
                            objectName: "versionField"
                            width: root.dp(30)
                            height: root.dp(25)
                            validator: IntValidator { bottom: 1; top: Math.round(root.dp(100)) }
                            onTextChanged: if (text === "0") text = ""
                        }
                        Text { text: qsTr("Détails"); anchors.verticalCenter: parent.verticalCenter; color: "#666"; font.pixelSize: root.dp(13) }
                        ZylTextField {
                            id: detailsField
                            objectName: "versionDetailsField"
                            width: root.dp(380)
                            height: root.dp(25)
                        }
                        ZylButton {
                            objectName: "saveVersionButton"
                            width: root.dp(25)
                            height: root.dp(25)
                            imageSource: "qrc:/Components/images/qmlcomponents/images/icon-add-project.png"
                            tooltipText: qsTr("Sauvegarder")
                            onClicked: root.saveVersion()
                        }
                    }
                }
                ZylRectColorBox {
                    id: deleteBox
                    objectName: "deleteVersionBox"
                    width: root.dp(250)
                    height: root.dp(90)
                    colorBar: "#43B51F"
                    enabled: versionTable.currentRow >= 0
                    opacity: enabled ? 1 : 0.2
                    Text {
                        x: root.dp(15)
                        y: root.dp(10)
                        text: qsTr("Supprimer cette version")
                        font.pixelSize: root.dp(18)
                        color: "#666"
                    }
                    ZylButton {
                        objectName: "deleteVersionButton"
                        x: root.dp(15)
                        y: root.dp(45)
                        width: root.dp(25)
                        height: root.dp(25)
                        imageSource: "qrc:/Components/images/qmlcomponents/images/close_icon.png"
                        tooltipText: qsTr("Supprimer")
                        onClicked: root.deleteVersion()
                    }
                }
            }
            ZylRectColorBox {
                anchors.top: topBoxes.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: root.dp(10)
                colorBar: "red"
                Text {
                    id: loadTitle
                    x: root.dp(15)
                    y: root.dp(10)
                    text: qsTr("Charger une version")
                    font.pixelSize: root.dp(18)
                    color: "#666"
                }
                ZylBaseTable {
                    id: versionTable
                    objectName: "versionsTable"
                    anchors.fill: parent
                    anchors.topMargin: root.dp(45)
                    anchors.leftMargin: root.dp(10)
                    anchors.rightMargin: root.dp(10)
                    anchors.bottomMargin: root.dp(10)
                    model: versions
                    itemDelegate: ZylTableAnalyseReadOnlyDelegate { table: versionTable }
                    onDoubleClicked: if (row >= 0) ZylProjectController.setProject(versions.getCellText(0, row))

                    TableViewColumn { role: "col_1"; title: qsTr("ID"); width: 0; visible: false; resizable: false; movable: false }
                    TableViewColumn { role: "col_2"; title: qsTr("Version"); width: root.dp(85); movable: false }
                    TableViewColumn { role: "col_3"; title: qsTr("Date de création"); width: root.dp(190); movable: false }
                    TableViewColumn { role: "col_4"; title: qsTr("Dernière modification"); width: root.dp(190); movable: false }
                    TableViewColumn { role: "col_5"; title: qsTr("Détails version"); width: Math.max(root.dp(100), versionTable.viewport.width - root.dp(465) - 1); movable: false }
                }
            }
        }
    }
}

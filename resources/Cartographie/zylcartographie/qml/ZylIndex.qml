import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.indexDangerModel 1.0
import com.zyl.indexSystemeModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Echelles/zylechelles/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// The short codes of the dangers and systems of the map, which the scenarios use.
Rectangle {
    id: root
    objectName: "indexPage"
    color: "#141414"
    property alias dangers: dangers
    property alias systemes: systemes
    property alias exporter: exporter
    property bool dangerCanUndo: false
    property bool dangerCanRedo: false
    property bool systemeCanUndo: false
    property bool systemeCanRedo: false
    // Shown in a window of its own (from the map), the back button closes
    // that window instead of moving the main window's dashboard.
    property bool ownWindow: false
    signal closeRequested()

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function warnDuplicate() {
        Modal.show(root, qsTr("Attention"), qsTr("Les index doivent être uniques!"));
    }
    function buttons(exportId, canUndo, canRedo, back) {
        var list = [{ "idButtonDelegate": exportId, "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png", "tooltipDelegate": qsTr("Exporter") },
                    { "idButtonDelegate": "undo", "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-undo.png", "tooltipDelegate": qsTr("Annuler l'action"), "enabledDelegate": canUndo },
                    { "idButtonDelegate": "redo", "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-redo.png", "tooltipDelegate": qsTr("Rétablir l'action"), "enabledDelegate": canRedo }];
        if (back)
            list.push({ "idButtonDelegate": "cartographie", "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png", "tooltipDelegate": qsTr("Retour") });
        return list.reverse();
    }
    function clicked(model, button) {
        if (button === "undo")
            model.undo();
        else if (button === "redo")
            model.redo();
        else if (button.indexOf("export_") === 0)
            exporter.open(model);
        else if (root.ownWindow)
            root.closeRequested();
        else
            ZylNavController.setDashboardItem(button);
    }

    ZylIndexDangerModel {
        id: dangers
        onCanUndoChangedSignal: root.dangerCanUndo = isUndoable
        onCanRedoChangedSignal: root.dangerCanRedo = isRedoable
    }
    ZylIndexSystemeModel {
        id: systemes
        onCanUndoChangedSignal: root.systemeCanUndo = isUndoable
        onCanRedoChangedSignal: root.systemeCanRedo = isRedoable
    }
    ZylScaleExport { id: exporter; page: root }

    Column {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        spacing: root.dp(20)
        ZylInternalWindow {
            objectName: "indexDangerWindow"
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            titleInternalWindow: qsTr("Index des Dangers")
            modelButton: root.buttons("export_index_danger", root.dangerCanUndo, root.dangerCanRedo, true)
            onClickedOnDelegate: root.clicked(dangers, button)
            Rectangle {
                anchors.fill: parent
                color: ZYLSETTINGS.constants.colors.white240
                ZylIndexDangerTable {
                    anchors.fill: parent
                    codes: dangers
                    onDuplicateTyped: root.warnDuplicate()
                }
            }
        }
        ZylInternalWindow {
            objectName: "indexSystemeWindow"
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            titleInternalWindow: qsTr("Index Système")
            modelButton: root.buttons("export_index_systeme", root.systemeCanUndo, root.systemeCanRedo, false)
            onClickedOnDelegate: root.clicked(systemes, button)
            Rectangle {
                anchors.fill: parent
                color: ZYLSETTINGS.constants.colors.white240
                ZylIndexSystemeTable {
                    anchors.fill: parent
                    codes: systemes
                    onDuplicateTyped: root.warnDuplicate()
                }
            }
        }
    }
}

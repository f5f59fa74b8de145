import QtQuick 2.4
import com.zyl.ciblesImpactModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The impact targets of the analysis over its importance scale.
ZylScalePage {
    id: root
    objectName: "ciblesImpactPage"
    property alias cibles: cibles
    property alias importance: importanceTable.importance
    property bool canUndo: false
    property bool canRedo: false

    ZylCiblesImpactModel {
        id: cibles
        onCanUndoChangedSignal: root.canUndo = isUndoable
        onCanRedoChangedSignal: root.canRedo = isRedoable
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        spacing: root.dp(20)
        ZylInternalWindow {
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            titleInternalWindow: qsTr("Cibles d'Impact")
            modelButton: root.buttons([root.exportButton("export_target_impact"), root.undoButton(root.canUndo),
                                       root.redoButton(root.canRedo), root.backButton()])
            onClickedOnDelegate: root.clicked(cibles, button)
            Rectangle {
                anchors.fill: parent
                color: ZYLSETTINGS.constants.colors.white240
                ZylCiblesImpactTable { anchors.fill: parent; scale: cibles }
            }
        }
        ZylInternalWindow {
            width: parent.width
            height: (parent.height - parent.spacing) / 2
            titleInternalWindow: qsTr("Echelle d'Importance")
            modelButton: root.buttons([root.exportButton("export_importance_impact")])
            onClickedOnDelegate: root.clicked(importanceTable.importance, button)
            Rectangle {
                anchors.fill: parent
                color: ZYLSETTINGS.constants.colors.white240
                ZylImportanceTable { id: importanceTable; anchors.fill: parent }
            }
        }
    }
}

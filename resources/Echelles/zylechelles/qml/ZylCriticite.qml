import QtQuick 2.4
import com.zyl.criticiteModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The criticity classes; only their titles are stored.
ZylScalePage {
    id: root
    objectName: "criticitePage"
    property alias criticite: criticite
    property bool canUndo: false
    property bool canRedo: false

    ZylCriticiteModel {
        id: criticite
        onCanUndoChangedSignal: root.canUndo = isUndoable
        onCanRedoChangedSignal: root.canRedo = isRedoable
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Echelle de Criticité")
        modelButton: root.buttons([root.exportButton("export_echelle_criticite"), root.undoButton(root.canUndo),
                                   root.redoButton(root.canRedo), root.backButton()])
        onClickedOnDelegate: root.clicked(criticite, button)
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            ZylCriticiteTable {
                anchors.fill: parent
                anchors.margins: root.dp(10)
                scale: criticite
            }
        }
    }
}

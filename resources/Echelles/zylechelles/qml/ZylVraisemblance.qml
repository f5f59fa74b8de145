import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.vraisemblanceModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The likelihood scale: frequencies of the levels and return periods.
ZylScalePage {
    id: root
    objectName: "vraisemblancePage"
    property alias vraisemblance: vraisemblance
    property bool canUndo: false
    property bool canRedo: false

    ZylVraisemblanceModel {
        id: vraisemblance
        onCanUndoChangedSignal: root.canUndo = isUndoable
        onCanRedoChangedSignal: root.canRedo = isRedoable
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Echelle de Vraisemblance")
        modelButton: root.buttons([root.exportButton("export_echelle_vraisemblance"), root.undoButton(root.canUndo),
                                   root.redoButton(root.canRedo), root.backButton()])
        onClickedOnDelegate: root.clicked(vraisemblance, button)
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            ScrollView {
                id: scroll
                anchors.fill: parent
                anchors.margins: root.dp(10)
                Column {
                    width: scroll.viewport.width
                    ZylVraisemblanceDropDown {
                        objectName: "vraisemblanceGroup"
                        model: vraisemblance
                    }
                }
            }
        }
    }
}

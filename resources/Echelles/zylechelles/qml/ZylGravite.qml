import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.graviteModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The gravity scale: five levels of six consequence lines and the summary.
ZylScalePage {
    id: root
    objectName: "gravitePage"
    property alias gravite: gravite
    property bool canUndo: false
    property bool canRedo: false

    ZylGraviteModel {
        id: gravite
        onCanUndoChangedSignal: root.canUndo = isUndoable
        onCanRedoChangedSignal: root.canRedo = isRedoable
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Echelle de Gravité")
        modelButton: root.buttons([root.exportButton("export_gravite"), root.undoButton(root.canUndo),
                                   root.redoButton(root.canRedo), root.backButton()])
        onClickedOnDelegate: root.clicked(gravite, button)
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            ScrollView {
                id: scroll
                anchors.fill: parent
                anchors.margins: root.dp(10)
                Column {
                    width: scroll.viewport.width
                    spacing: root.dp(8)
                    Repeater {
                        model: 5
                        ZylGraviteDropDown {
                            objectName: "graviteGroup_" + index
                            model: gravite
                            firstRow: index * 6
                        }
                    }
                    ZylGraviteSyntheseDropDown {
                        objectName: "graviteSynthese"
                        model: gravite
                    }
                }
            }
        }
    }
}

import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.perteEffortModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The loss and effort values per danger, system or gravity class, and the
// kind of values the cost computation uses.
ZylScalePage {
    id: root
    objectName: "perteEffortPage"
    property alias values: values
    property alias table: valuesTable
    property bool canUndo: false
    property bool canRedo: false
    readonly property bool canEdit: typeof editable !== "undefined" && editable === true

    ZylPerteEffortModel {
        id: values
        onCanUndoChangedSignal: root.canUndo = isUndoable
        onCanRedoChangedSignal: root.canRedo = isRedoable
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Echelles de Perte et d'Effort")
        modelButton: root.buttons([root.exportButton("export_echelle_perteEffort"), root.undoButton(root.canUndo),
                                   root.redoButton(root.canRedo), root.backButton()])
        onClickedOnDelegate: root.clicked(values, button)
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            ZylRectColorBox {
                id: basisBox
                objectName: "costBasisBox"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: root.dp(10)
                height: root.dp(50)
                colorBar: "#FFC808"
                ExclusiveGroup { id: basis }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.dp(15)
                    spacing: root.dp(30)
                    Repeater {
                        model: [qsTr("Systèmes"), qsTr("Dangers"), qsTr("Conséquences")]
                        CheckBox {
                            objectName: "costBasis_" + index
                            text: modelData
                            exclusiveGroup: basis
                            enabled: root.canEdit
                            checked: values.perteEffortCheckbox === index
                            onClicked: if (checked) values.setPerteEffortCheckbox(index, true)
                        }
                    }
                }
            }
            ZylPerteEffortTable {
                id: valuesTable
                anchors.top: basisBox.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: root.dp(10)
                values: values
            }
        }
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The acceptability matrix of the analysis.
ZylScalePage {
    id: root
    objectName: "acceptabilitePage"
    property alias matrix: matrixTable.matrix
    property bool canUndo: false
    property bool canRedo: false

    Connections {
        target: matrixTable.matrix
        function onCanUndoChangedSignal(isUndoable) { root.canUndo = isUndoable }
        function onCanRedoChangedSignal(isRedoable) { root.canRedo = isRedoable }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Référentiel d'Acceptabilité")
        modelButton: root.buttons([root.exportButton("export_referentiel_acceptabilite"), root.undoButton(root.canUndo),
                                   root.redoButton(root.canRedo), root.backButton()])
        onClickedOnDelegate: root.clicked(matrixTable.matrix, button)
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Item {
                anchors.fill: parent
                anchors.margins: root.dp(20)
                ZylAcceptabiliteTable { id: matrixTable }
            }
        }
    }
}

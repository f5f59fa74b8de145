import QtQuick 2.4
import com.zyl.echellePerteModel 1.0
import com.zyl.echelleEffortModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The loss scale and the effort scale side by side; their titles are stored.
ZylScalePage {
    id: root
    objectName: "financementPage"
    property alias perte: perte
    property alias effort: effort
    property bool canUndoPerte: false
    property bool canRedoPerte: false
    property bool canUndoEffort: false
    property bool canRedoEffort: false

    ZylEchellePerteModel {
        id: perte
        onCanUndoChangedSignal: root.canUndoPerte = isUndoable
        onCanRedoChangedSignal: root.canRedoPerte = isRedoable
    }
    ZylEchelleEffortModel {
        id: effort
        onCanUndoChangedSignal: root.canUndoEffort = isUndoable
        onCanRedoChangedSignal: root.canRedoEffort = isRedoable
    }

    Row {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        spacing: root.dp(20)
        ZylInternalWindow {
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            titleInternalWindow: qsTr("Echelle de Perte")
            modelButton: root.buttons([root.exportButton("export_perte"), root.undoButton(root.canUndoPerte),
                                       root.redoButton(root.canRedoPerte),
                                       root.button("perte_effort", "icon-financement.png", qsTr("Données financières des efforts et des pertes")),
                                       root.backButton()])
            onClickedOnDelegate: root.clicked(perte, button)
            ZylFinancementScale { anchors.fill: parent; model: perte; prefix: "perte" }
        }
        ZylInternalWindow {
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            titleInternalWindow: qsTr("Echelle d'Effort")
            modelButton: root.buttons([root.exportButton("export_effort"), root.undoButton(root.canUndoEffort),
                                       root.redoButton(root.canRedoEffort)])
            onClickedOnDelegate: root.clicked(effort, button)
            ZylFinancementScale { anchors.fill: parent; model: effort; prefix: "effort" }
        }
    }
}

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
    // Whether the cost computation reads the values shown.
    readonly property bool shownIsUsed: values.costBasisKind >= 0 && values.costBasisKind === values.typeIndex

    // Which values the cost computation reads, said in plain words.
    function basisText() {
        var used = values.costBasisKind;
        if (used < 0)
            return qsTr("Aucune base de coût n'est choisie : le financement n'utilise aucune de ces valeurs.");
        var which = used === 0 ? qsTr("Le financement utilise les valeurs par danger.")
                  : used === 1 ? qsTr("Le financement utilise les valeurs par système.")
                  : qsTr("Le financement utilise les valeurs par niveau de gravité.");
        return shownIsUsed ? which : which + " " + qsTr("Le tableau affiché n'est pas utilisé.");
    }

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
                    id: basisChoice
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.dp(15)
                    spacing: root.dp(30)
                    Repeater {
                        id: basisBoxes
                        model: [qsTr("Systèmes"), qsTr("Dangers"), qsTr("Conséquences")]
                        CheckBox {
                            objectName: "costBasis_" + index
                            text: modelData
                            exclusiveGroup: basis
                            enabled: root.canEdit
                            checked: values.perteEffortCheckbox === index
                            // A click breaks the binding: the boxes show the model's basis again.
                            function followBasis() {
                                checked = Qt.binding(function() { return values.perteEffortCheckbox === index; });
                            }
                            // The table follows: the page edits the values the basis uses.
                            onClicked: {
                                if (!checked)
                                    return;
                                // Not written: the model holds the stored basis (or, its
                                // analysis deleted, the one chosen, said unsaved).
                                if (!values.setPerteEffortCheckbox(index, true)) {
                                    for (var i = 0; i < basisBoxes.count; ++i)
                                        basisBoxes.itemAt(i).followBasis();
                                }
                                if (values.costBasisKind >= 0)
                                    valuesTable.showKind(values.costBasisKind);
                            }
                        }
                    }
                }
                Text {
                    objectName: "costBasisNote"
                    anchors.left: basisChoice.right
                    anchors.leftMargin: root.dp(30)
                    anchors.right: parent.right
                    anchors.rightMargin: root.dp(10)
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    verticalAlignment: Text.AlignVCenter
                    text: root.basisText()
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.bold: !root.shownIsUsed
                    color: root.shownIsUsed ? ZYLSETTINGS.constants.colors.grey50 : ZYLSETTINGS.constants.colors.darkRed
                    font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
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

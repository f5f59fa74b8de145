import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Tables/zyltables/qml"
import "qrc:/Tables/View/zyltables/qml"

// The loss and effort values of one kind: a kind chooser, three header bands
// with the global uncertainty sliders, and the table of values.
Item {
    id: root
    property var values: null
    readonly property real labelWidth: dp(100)
    readonly property real band: (width - labelWidth) / 8
    readonly property bool canEdit: typeof editable !== "undefined" && editable === true
    property alias kindChooser: kind
    property alias sliderCell: sliderCell
    property bool kindReady: false

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function editUncertainty(cellItem, row, column, value) {
        var p = cellItem.mapToItem(root, 0, cellItem.height);
        sliderCell.cellRow = row;
        sliderCell.cellCol = column;
        sliderCell.sliderValue = Math.min(100, value);
        sliderCell.x = Math.max(0, Math.min(root.width - sliderCell.width, p.x));
        sliderCell.y = Math.max(0, Math.min(root.height - sliderCell.height, p.y));
        sliderCell.opacity = 1;
        sliderCell.enabled = true;
        sliderCell.forceActiveFocus();
    }
    // Shows the values of kind k. The model keeps the table shown when its
    // values could not be written and the user stays on them.
    function showKind(k) {
        if (!root.values)
            return;
        root.values.typeIndex = k;
        kind.currentIndex = root.values.typeIndex;
    }
    // The busy sign at the right end of the cell just written.
    function showSaved(cellItem) {
        var p = cellItem.mapToItem(root, cellItem.width - saved.width, (cellItem.height - saved.height) / 2);
        saved.x = p.x;
        saved.y = p.y;
        saved.start();
    }

    ZylCombobox {
        id: kind
        objectName: "kindChooser"
        x: 0
        y: 0
        width: root.labelWidth - root.dp(4)
        height: root.dp(28)
        model: [qsTr("Danger"), qsTr("Système"), qsTr("Niveau de Gravité")]
        onCurrentIndexChanged: {
            if (root.kindReady && currentIndex !== root.values.typeIndex)
                root.showKind(currentIndex);
        }
        // First the values the cost computation reads for the chosen basis.
        Component.onCompleted: {
            if (!root.values)
                return;
            var used = root.values.costBasisKind;
            currentIndex = used >= 0 ? used : 0;
            root.values.typeIndex = currentIndex;
            root.kindReady = true;
        }
    }

    Column {
        id: bands
        x: root.labelWidth
        width: root.width - root.labelWidth
        Row {
            Repeater {
                model: [qsTr("Perte"), qsTr("Effort")]
                Rectangle {
                    width: bands.width / 2
                    height: root.dp(30)
                    color: index === 0 ? ZYLSETTINGS.constants.colors.darkBlue : ZYLSETTINGS.constants.colors.clearBlue
                    border.color: "white"
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        elide: Text.ElideRight
                        color: "white"
                        font.bold: true
                        font.pixelSize: root.dp(ZYLSETTINGS.constants.headerFontSize)
                    }
                }
            }
        }
        Row {
            Repeater {
                model: [[qsTr("Incertitude"), 1], [qsTr("Index de Perte"), 3], [qsTr("Incertitude"), 1], [qsTr("Index d'Effort"), 3]]
                Rectangle {
                    width: root.band * modelData[1]
                    height: root.dp(30)
                    color: ZYLSETTINGS.constants.colors.white200
                    border.color: "white"
                    Text {
                        anchors.fill: parent
                        anchors.margins: root.dp(2)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData[0]
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        color: ZYLSETTINGS.constants.colors.grey50
                        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                    }
                }
            }
        }
        Row {
            height: root.dp(34)
            Repeater {
                model: 2
                Row {
                    Rectangle {
                        width: root.band
                        height: root.dp(34)
                        color: ZYLSETTINGS.constants.colors.white230
                        ZylSlider {
                            id: slider
                            objectName: index === 0 ? "perteSlider" : "effortSlider"
                            // What the current kind stores (the first row's), at most 100.
                            function stored() {
                                return root.values ? Math.min(100, index === 0 ? root.values.perteGlobale : root.values.effortGlobale) : 0;
                            }
                            anchors.fill: parent
                            anchors.margins: root.dp(6)
                            enabled: root.canEdit
                            Component.onCompleted: value = stored()
                            // Only a move by the user writes every row of the kind.
                            onValueChanged: {
                                if (!root.values || Math.round(value) === stored())
                                    return;
                                if (index === 0)
                                    root.values.perteGlobale = Math.round(value);
                                else
                                    root.values.effortGlobale = Math.round(value);
                            }
                            Connections {
                                target: root.values
                                function onGlobalesChanged() { slider.value = slider.stored() }
                            }
                        }
                    }
                    Repeater {
                        model: ["1", "2", "3"]
                        Rectangle {
                            width: root.band
                            height: root.dp(34)
                            color: ZYLSETTINGS.constants.colors.white230
                            border.color: "white"
                            Text {
                                anchors.centerIn: parent
                                text: modelData
                                color: ZYLSETTINGS.constants.colors.grey50
                                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                            }
                        }
                    }
                }
            }
        }
    }

    ZylTableView {
        id: table
        objectName: "perteEffortTable"
        anchors.top: bands.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: root.values
        headerVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        onUndoSignal: root.values.undo()
        onRedoSignal: root.values.redo()
        rowDelegate: Rectangle {
            height: table.dp(30)
            color: styleData.alternate ? ZYLSETTINGS.constants.colors.alternateRowColor1 : ZYLSETTINGS.constants.colors.alternateRowColor0
        }
        itemDelegate: ZylPerteEffortDelegate { model: root.values; table: root }
        TableViewColumn { role: "col_1"; title: "ID"; width: 0; visible: false; resizable: false; movable: false }
        TableViewColumn { role: "col_2"; width: root.labelWidth; movable: false; resizable: false }
        TableViewColumn { role: "col_3"; title: qsTr("Globale"); width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_4"; title: "1"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_5"; title: "2"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_6"; title: "3"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_7"; title: "Globale"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_8"; title: "1"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_9"; title: "2"; width: root.band; movable: false; resizable: false }
        TableViewColumn { role: "col_10"; title: "3"; width: root.band - 1; movable: false; resizable: false }
    }

    ZylSaveWaiting {
        id: saved
        z: 1
    }

    ZylSliderCell {
        id: sliderCell
        objectName: "uncertaintyEditor"
        onValidated: root.values.setCellText(cellCol, cellRow, Math.round(sliderValue))
    }
}

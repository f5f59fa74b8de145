import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// One line of the likelihood group: a level (class, name, frequency) or the
// period between two levels (T, return period). Only the field of the line's
// kind is enabled.
Rectangle {
    id: root
    property var model: null
    property int row: 0
    property bool period: false
    property string classe: ""
    property string intitule: ""
    property string value: ""
    property var widths: []
    readonly property bool canEdit: typeof editable !== "undefined" && editable === true
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: (period ? "periodLine_" : "levelLine_") + row
    readonly property int column: period ? 6 : 3
    // Undo and redo change the model under the line: it shows the model's value.
    Connections {
        target: root.model
        function onDataChanged(topLeft, bottomRight) {
            if (topLeft.row <= root.row && root.row <= bottomRight.row)
                root.value = String(root.model.getCellText(root.column, root.row));
        }
    }
    height: dp(38)
    color: period ? ZYLSETTINGS.constants.colors.white230 : "white"
    Row {
        anchors.fill: parent
        Text {
            width: root.widths[0]
            height: root.height
            leftPadding: root.dp(10)
            verticalAlignment: Text.AlignVCenter
            text: root.classe
            font.bold: true
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
        Text {
            width: root.widths[1]
            height: root.height
            leftPadding: root.dp(root.period ? 30 : 10)
            verticalAlignment: Text.AlignVCenter
            text: root.intitule
            elide: Text.ElideRight
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
        Repeater {
            model: 2
            Item {
                width: root.widths[2 + index]
                height: root.height
                ZylTextField {
                    id: field
                    objectName: index === 0 ? "frequenceField" : "periodField"
                    readonly property bool mine: (index === 1) === root.period
                    anchors.fill: parent
                    anchors.margins: root.dp(5)
                    anchors.rightMargin: root.dp(22)
                    visible: mine
                    enabled: mine && root.canEdit
                    text: mine ? root.value : ""
                    Keys.onPressed: if (mine) ScaleKeys.undoRedo(event, field, root.value, root.model)
                    Connections {
                        target: root
                        function onValueChanged() { if (field.mine) field.text = root.value }
                    }
                    onEditingFinished: {
                        if (!enabled || !root.model || text === root.value)
                            return;
                        waiting.start();
                        root.model.setCellText(root.column, root.row, text);
                        root.value = text;
                    }
                }
            }
        }
    }
    ZylSaveWaiting {
        id: waiting
        anchors.right: parent.right
        anchors.rightMargin: root.dp(3)
        anchors.verticalCenter: parent.verticalCenter
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// A table cell edited in place: the cell's text, written to the model as one
// undoable edit when editing ends, only on the page's editable columns.
Rectangle {
    id: root
    property var model: null
    property var editableColumns: []
    property color textColor: ZYLSETTINGS.constants.colors.grey50
    property real fontSize: ZYLSETTINGS.constants.normalFontSize
    property int alignment: Text.AlignLeft
    property var validator: null
    property bool wrap: false
    readonly property bool canEdit: (typeof editable !== "undefined" && editable === true)
                                    && editableColumns.indexOf(styleData.column) >= 0
    readonly property string shown: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
    signal written(int column, int row, string text)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    color: "transparent"
    clip: true
    // Undo and redo change the model under a typed text: show the model's.
    onShownChanged: input.text = shown
    objectName: "cell_" + styleData.row + "_" + styleData.column

    TextInput {
        id: input
        objectName: "cellInput"
        anchors.fill: parent
        anchors.leftMargin: root.dp(8)
        anchors.rightMargin: root.dp(20)
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: root.alignment
        text: root.shown
        color: root.textColor
        font.pixelSize: root.dp(root.fontSize)
        readOnly: !root.canEdit
        selectByMouse: true
        clip: true
        // Unfocused, a long text shows its beginning.
        autoScroll: activeFocus
        wrapMode: root.wrap ? TextInput.Wrap : TextInput.NoWrap
        validator: root.validator
        Keys.onPressed: ScaleKeys.undoRedo(event, input, root.shown, root.model)
        onEditingFinished: {
            if (readOnly || !root.model || text === root.shown)
                return;
            waiting.start();
            root.written(styleData.column, styleData.row, text);
            root.model.setCellText(styleData.column, styleData.row, text);
        }
    }
    ZylSaveWaiting {
        id: waiting
        anchors.right: parent.right
        anchors.rightMargin: root.dp(3)
        anchors.verticalCenter: parent.verticalCenter
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// A cell of the acceptability matrix: a class 1 to 3, coloured green, yellow or red.
Rectangle {
    id: root
    property var model: null
    readonly property string shown: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: "matrixCell_" + styleData.row + "_" + styleData.column
    color: shown === "1" ? "#00FF00" : shown === "2" ? "#FFFF00" : shown === "3" ? "#FF0000" : "white"
    border.width: 1
    border.color: ZYLSETTINGS.constants.colors.white200
    onShownChanged: input.text = shown

    TextInput {
        id: input
        objectName: "cellInput"
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        text: root.shown
        font.pixelSize: root.dp(20)
        font.bold: true
        color: ZYLSETTINGS.constants.colors.grey50
        readOnly: !(typeof editable !== "undefined" && editable === true)
        // Only the classes 1 to 3 can be typed: any other key is refused as it
        // is typed, never shown and then dropped.
        validator: RegExpValidator { regExp: /[1-3]/ }
        selectByMouse: true
        Keys.onPressed: ScaleKeys.undoRedo(event, input, root.shown, root.model)
        // An emptied field holds no class: it shows the stored one again.
        onActiveFocusChanged: if (!activeFocus && !acceptableInput) text = root.shown
        onEditingFinished: {
            if (readOnly || !root.model || text === root.shown)
                return;
            waiting.start();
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

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// A cell of the values page: the label and the two uncertainties are shown
// (an uncertainty opens the slider editor when pressed), the values are
// whole numbers typed in place. The busy sign after an edit belongs to the
// table: a page shows hundreds of cells, and each one costs when the page goes.
Rectangle {
    id: root
    property var model: null
    property var table: null
    readonly property bool canEdit: typeof editable !== "undefined" && editable === true
    readonly property bool isUncertainty: styleData.column === 2 || styleData.column === 6
    readonly property bool isValue: styleData.column > 1 && !isUncertainty
    readonly property string shown: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: "cell_" + styleData.row + "_" + styleData.column
    color: isUncertainty ? ZYLSETTINGS.constants.colors.white230 : "transparent"
    border.width: isValue ? 0 : 0
    onShownChanged: input.text = shown

    Text {
        anchors.fill: parent
        visible: !root.isValue
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.shown + (root.isUncertainty ? " %" : "")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: styleData.column === 1
        color: ZYLSETTINGS.constants.colors.grey50
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.isUncertainty && root.canEdit
        onPressed: if (root.table) root.table.editUncertainty(root, styleData.row, styleData.column, Number(root.shown))
    }
    TextInput {
        id: input
        objectName: "cellInput"
        anchors.fill: parent
        anchors.rightMargin: root.dp(16)
        visible: root.isValue
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        text: root.shown
        readOnly: !root.canEdit
        selectByMouse: true
        validator: IntValidator { bottom: 0 }
        Keys.onPressed: ScaleKeys.undoRedo(event, input, root.shown, root.model)
        color: ZYLSETTINGS.constants.colors.grey50
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        onEditingFinished: {
            if (readOnly || !root.model || text === root.shown)
                return;
            if (root.table)
                root.table.showSaved(root);
            root.model.setCellText(styleData.column, styleData.row, text);
        }
    }
}

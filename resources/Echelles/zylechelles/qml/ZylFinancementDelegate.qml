import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// One line of a loss or effort class: sub-index and its title.
Rectangle {
    id: root
    property var model: null
    property int row: 0
    property string subIndex: ""
    property string title: ""
    property var widths: []
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: "financementLine_" + row
    // Undo and redo change the model under the line: it shows the model's text.
    onTitleChanged: titleInput.text = title
    Connections {
        target: root.model
        function onDataChanged(topLeft, bottomRight) {
            if (topLeft.row <= root.row && root.row <= bottomRight.row)
                root.title = String(root.model.getCellText(4, root.row));
        }
    }
    height: Math.max(dp(35), titleInput.contentHeight + dp(12))
    color: row % 2 ? ZYLSETTINGS.constants.colors.alternateRowColor1 : ZYLSETTINGS.constants.colors.alternateRowColor0
    Row {
        anchors.fill: parent
        Text {
            width: root.widths[0]
            height: root.height
            leftPadding: root.dp(10)
            verticalAlignment: Text.AlignVCenter
            text: root.subIndex
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
        Item {
            width: root.widths[1]
            height: root.height
            TextEdit {
                id: titleInput
                objectName: "titleInput"
                anchors.fill: parent
                anchors.margins: root.dp(6)
                anchors.rightMargin: root.dp(22)
                text: root.title
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: !(typeof editable !== "undefined" && editable === true)
                selectByMouse: true
                color: ZYLSETTINGS.constants.colors.grey50
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                Keys.onPressed: ScaleKeys.undoRedo(event, titleInput, root.title, root.model)
                onEditingFinished: {
                    if (readOnly || !root.model || text === root.title)
                        return;
                    waiting.start();
                    root.model.setCellText(4, root.row, text);
                    root.title = text;
                }
            }
            ZylSaveWaiting {
                id: waiting
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}

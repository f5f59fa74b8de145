import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylScaleKeys.js" as ScaleKeys

// One consequence line of a gravity group: sub-index, description (edited), NSI.
Rectangle {
    id: root
    property var model: null
    property int row: 0
    property string subIndex: ""
    property string description: ""
    property string nsi: ""
    property var widths: []
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: "graviteLine_" + row
    // Undo and redo change the model under the line: it shows the model's text.
    onDescriptionChanged: descriptionInput.text = description
    Connections {
        target: root.model
        function onDataChanged(topLeft, bottomRight) {
            if (topLeft.row <= root.row && root.row <= bottomRight.row)
                root.description = String(root.model.getCellText(4, root.row));
        }
    }
    height: Math.max(dp(35), descriptionInput.contentHeight + dp(12))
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
                id: descriptionInput
                objectName: "descriptionInput"
                anchors.fill: parent
                anchors.margins: root.dp(6)
                anchors.rightMargin: root.dp(22)
                text: root.description
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: !(typeof editable !== "undefined" && editable === true)
                selectByMouse: true
                color: ZYLSETTINGS.constants.colors.grey50
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                Keys.onPressed: ScaleKeys.undoRedo(event, descriptionInput, root.description, root.model)
                onEditingFinished: {
                    if (readOnly || !root.model || text === root.description)
                        return;
                    waiting.start();
                    root.model.setCellText(4, root.row, text);
                    root.description = text;
                }
            }
            ZylSaveWaiting {
                id: waiting
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            objectName: "nsiText"
            width: root.widths[2]
            height: root.height
            leftPadding: root.dp(10)
            verticalAlignment: Text.AlignVCenter
            text: root.nsi
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
    }
}

import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS

// The three exclusive kinds of action of a sheet; each change goes to
// `checkChanged(index, checked)`, unchecking included.
Row {
    id: root
    property var labels: ["", "", ""]
    signal checkChanged(int index, bool checked)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    // Checks the box of a kind, or none for any other value.
    function select(kind) {
        for (var i = 0; i < boxes.count; ++i)
            boxes.itemAt(i).box.checked = (i === kind);
    }
    function box(index) {
        return boxes.itemAt(index).box;
    }

    spacing: dp(30)
    ExclusiveGroup { id: group }
    Repeater {
        id: boxes
        model: 3
        Row {
            property alias box: check
            spacing: root.dp(10)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.labels[index]
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                color: ZYLSETTINGS.constants.colors.grey80
            }
            CheckBox {
                id: check
                objectName: "actionCheck" + index
                anchors.verticalCenter: parent.verticalCenter
                exclusiveGroup: group
                onCheckedChanged: root.checkChanged(index, checked)
            }
        }
    }
}

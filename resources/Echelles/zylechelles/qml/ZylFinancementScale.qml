import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS

// A loss or effort scale in its four class groups.
Rectangle {
    id: root
    property var model: null
    property string prefix: ""
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    color: ZYLSETTINGS.constants.colors.white240
    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.margins: root.dp(10)
        Column {
            width: scroll.viewport.width
            spacing: root.dp(8)
            Repeater {
                model: [[0, 1, 40], [1, 5, 150], [6, 5, 150], [11, 5, 150]]
                ZylFinancementDropDown {
                    objectName: root.prefix + "Group_" + index
                    model: root.model
                    firstRow: modelData[0]
                    rows: modelData[1]
                    listHeight: modelData[2]
                }
            }
        }
    }
}

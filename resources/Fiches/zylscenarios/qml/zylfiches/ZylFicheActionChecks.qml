import QtQuick 2.5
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

    // The room the row may take: the gaps narrow, then the labels get
    // smaller, so the three kinds stay inside it.
    property real availableWidth: parent ? parent.width - x - dp(10) : 0
    readonly property real normalPixelSize: dp(ZYLSETTINGS.constants.normalFontSize)
    readonly property real boxesWidth: 3 * (dp(16) + dp(10))
    readonly property real labelPixelSize: {
        var room = availableWidth - boxesWidth - 2 * dp(8);
        if (metrics.width <= 0 || room >= metrics.width)
            return normalPixelSize;
        return Math.max(dp(8), Math.floor(normalPixelSize * room / metrics.width));
    }
    spacing: {
        var used = 0;
        for (var i = 0; i < boxes.count; ++i)
            used += boxes.itemAt(i) ? boxes.itemAt(i).width : 0;
        return Math.max(dp(8), Math.min(dp(30), (availableWidth - used) / 2));
    }
    TextMetrics {
        id: metrics
        font.pixelSize: root.normalPixelSize
        text: root.labels.join("")
    }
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
                font.pixelSize: root.labelPixelSize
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

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A legend: one coloured mark and its text per element of the model.
Item {
    id: root
    property var model: null

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    width: dp(100)
    height: ((model ? model.count : 0) + 1) * dp(20)

    ListView {
        anchors.fill: parent
        interactive: false
        spacing: root.dp(5)
        model: root.model
        delegate: ZylLegendeDelegate {}
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The button strip over a result page, laid out from right to left.
Rectangle {
    id: root
    property alias modelButton: buttons.model
    signal clickedOnDelegate(string button)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    objectName: "resultsHeader"
    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    height: dp(35)
    border.color: "#666"

    Row {
        anchors.right: parent.right
        anchors.rightMargin: root.dp(20)
        anchors.verticalCenter: parent.verticalCenter
        layoutDirection: Qt.RightToLeft
        spacing: root.dp(10)
        Repeater {
            id: buttons
            delegate: ZylListButtonDelegate { window: root }
        }
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// Stands for a page whose subsystem is not built yet.
Rectangle {
    id: root
    property string pageTitle: ""
    color: "#141414"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: root.pageTitle
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Text {
                objectName: "notAvailableText"
                anchors.centerIn: parent
                width: parent.width - root.dp(40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Cette page n'est pas encore disponible.")
                color: ZYLSETTINGS.constants.colors.grey50
                font.pixelSize: root.dp(ZYLSETTINGS.constants.subTitleFontSize)
            }
        }
    }
}

import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

TextField {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    font.pixelSize: dp(ZYLSETTINGS.constants.normalFontSize)
    style: TextFieldStyle {
        textColor: ZYLSETTINGS.constants.colors.grey50
        placeholderTextColor: ZYLSETTINGS.constants.colors.white180
        background: Rectangle {
            implicitWidth: root.dp(100)
            implicitHeight: root.dp(25)
            color: "white"
            border.width: 1
            border.color: root.activeFocus ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.white200
        }
    }
}

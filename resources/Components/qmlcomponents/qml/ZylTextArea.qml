import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

TextArea {
    id: root
    frameVisible: true
    style: TextAreaStyle {
        textColor: "black"
        selectionColor: "steelblue"
        selectedTextColor: "#eee"
        backgroundColor: "#eee"
        frame: Rectangle {
            color: "transparent"
            border.width: 1
            border.color: root.activeFocus ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.white200
        }
    }
}

import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

Calendar {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    selectedDate: new Date()
    // Month and day names in the interface's language, whatever the
    // desktop's (which a window that does not give it keeps).
    locale: Qt.uiLanguage ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    style: CalendarStyle {
        dayDelegate: Rectangle {
            color: styleData.selected ? ZYLSETTINGS.constants.colors.brightBlue : "white"
            Text {
                anchors.centerIn: parent
                text: styleData.date.getDate()
                font.pixelSize: root.dp(14)
                color: styleData.selected ? "white"
                       : !styleData.valid ? "#dddddd"
                       : styleData.visibleMonth ? "#444" : "#bbb"
            }
        }
    }
}

import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// The light text box of the scenario diagram: plain text, wrapped, scrolled
// when longer than the box. Built on Qt Quick alone, so that the editors
// open quickly.
FocusScope {
    id: area
    property alias text: edit.text
    property alias textFormat: edit.textFormat

    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        color: "#eee"
        border.width: 1
        border.color: area.activeFocus ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.white200
    }
    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 5
        clip: true
        contentWidth: width
        contentHeight: edit.height
        boundsBehavior: Flickable.StopAtBounds
        function follow(r) {
            if (contentY >= r.y)
                contentY = r.y;
            else if (contentY + height <= r.y + r.height)
                contentY = r.y + r.height - height;
        }
        TextEdit {
            id: edit
            width: flick.width
            // The whole box takes the click, not only the written lines.
            height: Math.max(flick.height, implicitHeight)
            focus: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            selectionColor: "steelblue"
            selectedTextColor: "#eee"
            onCursorRectangleChanged: flick.follow(cursorRectangle)
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }
}

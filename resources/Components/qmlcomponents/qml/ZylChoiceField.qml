import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS

// A text field that offers earlier values in a list under it. A value of the
// list comes in only when it is picked: what is typed stays as typed, never
// completed with the first value that begins with it (an editable combo box
// turns "risques" into "risques2.db" as one types).
FocusScope {
    id: root
    // The values offered.
    property var model: []
    // The text of the field, typed or picked.
    property alias editText: field.text
    readonly property bool listShown: list.visible

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function showList(shown) {
        if (shown)
            field.forceActiveFocus();
        list.visible = shown && choices.count > 0;
    }

    implicitWidth: dp(150)
    implicitHeight: dp(25)
    // The list is drawn over the fields below.
    z: list.visible ? 10 : 0

    ZylTextField {
        id: field
        objectName: "choiceText"
        anchors.fill: parent
        anchors.rightMargin: choices.count > 0 ? 29 : 0
        focus: true
        Keys.onDownPressed: root.showList(true)
        Keys.onEscapePressed: root.showList(false)
        onActiveFocusChanged: {
            if (!activeFocus)
                root.showList(false);
        }
    }
    Rectangle {
        objectName: "choiceButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 30
        visible: choices.count > 0
        color: ZYLSETTINGS.constants.colors.white230
        border.width: 1
        border.color: ZYLSETTINGS.constants.colors.grey120
        Image {
            anchors.centerIn: parent
            width: 10
            height: 10
            sourceSize.width: 10
            sourceSize.height: 10
            source: "qrc:/Tables/images/zyltables/images/triangle.png"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.showList(!list.visible)
        }
    }
    Rectangle {
        id: list
        objectName: "choiceList"
        visible: false
        y: root.height
        width: root.width
        height: Math.min(choices.contentHeight, root.dp(150)) + 2
        color: "white"
        border.width: 1
        border.color: ZYLSETTINGS.constants.colors.grey120
        ListView {
            id: choices
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.model
            delegate: Rectangle {
                objectName: "choice_" + index
                width: choices.width
                height: root.dp(22)
                color: pointer.containsMouse ? ZYLSETTINGS.constants.colors.brightBlue : "white"
                // Earlier values are user text: shown as typed, never as markup.
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: root.dp(6)
                    anchors.rightMargin: root.dp(6)
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                    color: pointer.containsMouse ? "white" : ZYLSETTINGS.constants.colors.grey50
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        field.text = modelData;
                        root.showList(false);
                    }
                }
            }
        }
    }
}

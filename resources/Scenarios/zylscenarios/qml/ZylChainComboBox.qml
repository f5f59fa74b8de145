import QtQuick 2.5
import QtQuick.Window 2.2
import "qrc:/settings.js" as ZYLSETTINGS

// The light drop-down of the scenario diagram: a list of texts, the current
// one shown. Built on Qt Quick alone, so that the editors open quickly.
// The box keeps the diagram's size: the current text wraps on the lines it
// holds and, cut short, reads whole in a tooltip; the list opens as wide as
// its longest entry, inside the window.
FocusScope {
    id: combo
    property var model: []
    property int currentIndex: -1
    readonly property int count: model ? model.length : 0
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? String(model[currentIndex]) : ""
    property bool popupVisible: false
    readonly property int entryHeight: 30
    readonly property int shownEntries: Math.min(count, 8)
    signal activated(int index)

    function find(text) {
        for (var i = 0; i < count; ++i)
            if (String(model[i]) === text)
                return i;
        return -1;
    }
    function choose(index) {
        currentIndex = index;
        popupVisible = false;
        activated(index);
    }
    function widestEntry() {
        var widest = 0;
        for (var i = 0; i < count; ++i) {
            metrics.text = String(model[i]);
            widest = Math.max(widest, metrics.advanceWidth);
        }
        return Math.ceil(widest);
    }
    // The x, in the combo box, that keeps an item of this width inside the window.
    function insideWindow(itemWidth) {
        var left = combo.mapToItem(null, 0, 0).x;
        var room = combo.Window.width > 0 ? combo.Window.width : left + itemWidth;
        return Math.max(-left, Math.min(0, room - left - itemWidth));
    }
    function openPopup() {
        var below = combo.Window.height - combo.mapToItem(null, 0, combo.height).y;
        var wanted = Math.max(combo.width, widestEntry() + 2 * entryMargin + 2);
        popup.width = combo.Window.width > 0 ? Math.min(wanted, combo.Window.width) : wanted;
        popup.x = insideWindow(popup.width);
        popup.y = below >= popup.height || below >= combo.mapToItem(null, 0, 0).y ? combo.height : -popup.height;
        popupVisible = true;
    }
    readonly property int entryMargin: 6
    // Whether the box shows its current text cut short.
    readonly property bool currentTextCut: shown.truncated

    TextMetrics {
        id: metrics
        font.pixelSize: ZYLSETTINGS.constants.normalFontSize
    }

    z: popupVisible ? 100 : 0
    activeFocusOnTab: true
    Keys.onUpPressed: if (currentIndex > 0) choose(currentIndex - 1)
    Keys.onDownPressed: if (currentIndex < count - 1) choose(currentIndex + 1)
    Keys.onEscapePressed: popupVisible = false
    onActiveFocusChanged: if (!activeFocus) popupVisible = false

    Rectangle {
        anchors.fill: parent
        color: ZYLSETTINGS.constants.colors.white230
        border.width: 1
        border.color: combo.activeFocus ? ZYLSETTINGS.constants.colors.brightBlue : ZYLSETTINGS.constants.colors.grey120
        Text {
            id: shown
            objectName: "shownText"
            anchors.left: parent.left
            anchors.leftMargin: combo.entryMargin
            anchors.right: separator.left
            anchors.rightMargin: 4
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            verticalAlignment: Text.AlignVCenter
            text: combo.currentText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            color: "black"
        }
        Rectangle {
            id: separator
            x: parent.width - 30
            width: 1
            height: parent.height
            color: ZYLSETTINGS.constants.colors.greyblack
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            sourceSize.width: 10
            sourceSize.height: 10
            source: "qrc:/Components/images/qmlcomponents/images/triangle.png"
        }
        MouseArea {
            id: boxMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                combo.forceActiveFocus();
                if (combo.popupVisible)
                    combo.popupVisible = false;
                else
                    combo.openPopup();
            }
        }
    }

    Rectangle {
        id: tooltip
        objectName: "tooltip"
        visible: boxMouse.containsMouse && combo.currentTextCut && !combo.popupVisible
        z: 200
        width: Math.min(tooltipText.implicitWidth, 400) + 2 * combo.entryMargin
        height: tooltipText.height + 8
        radius: 4
        color: ZYLSETTINGS.constants.colors.brightBlue
        // Above the box, or below it when the window ends above.
        onVisibleChanged: {
            if (!visible)
                return;
            x = combo.insideWindow(width);
            y = combo.mapToItem(null, 0, 0).y >= height + 4 ? -height - 4 : combo.height + 4;
        }
        Text {
            id: tooltipText
            objectName: "tooltipText"
            x: combo.entryMargin
            y: 4
            width: Math.min(implicitWidth, 400)
            text: combo.currentText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: ZYLSETTINGS.constants.normalFontSize
            color: "white"
        }
    }

    Rectangle {
        id: popup
        objectName: "popup"
        visible: combo.popupVisible
        width: combo.width
        height: combo.shownEntries * combo.entryHeight + 2
        color: "white"
        border.width: 1
        border.color: ZYLSETTINGS.constants.colors.grey120
        ListView {
            objectName: "entries"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: combo.popupVisible ? combo.model : []
            currentIndex: combo.currentIndex
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: ListView.view.width
                height: combo.entryHeight
                color: index === combo.currentIndex ? "#C4D4F6" : (entryMouse.containsMouse ? "#E6E6E6" : "white")
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: combo.entryMargin
                    anchors.rightMargin: combo.entryMargin
                    verticalAlignment: Text.AlignVCenter
                    text: String(modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ZYLSETTINGS.constants.normalFontSize
                }
                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: combo.choose(index)
                }
            }
        }
    }
}

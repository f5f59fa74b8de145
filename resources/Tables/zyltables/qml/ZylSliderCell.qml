import QtQuick 2.4
import QtQml 2.12
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// Pop-up slider that edits one cell; the page writes the value on validated().
Item {
    id: root
    property int cellRow: -1
    property int cellCol: -1
    property alias sliderValue: slider.value
    property alias cellPointer: pointer
    property alias editorWidget: frame
    signal validated()
    signal canceled()

    // Its traces stay off until the category is enabled.
    LoggingCategory { id: traces; name: "quorvane.tables"; defaultLogLevel: LoggingCategory.Info }

    width: 200
    height: 100
    z: 100
    opacity: 0
    enabled: false
    focus: enabled
    Behavior on opacity { NumberAnimation { duration: 150 } }

    function hide() {
        opacity = 0;
        enabled = false;
    }
    function validate() { hide(); validated(); }
    function cancel() { hide(); canceled(); }

    Keys.onReturnPressed: { event.accepted = true; validate(); }
    Keys.onEnterPressed: { event.accepted = true; validate(); }
    Keys.onEscapePressed: { event.accepted = true; cancel(); }

    // Places the editor beside the cell at (x, y) of the table and turns its
    // pointer towards the cell; returns the editor's new position.
    function arrowPositionner(x, y, xmax, ymax, cellWidth, cellHeight, widget, table) {
        var W = root.width, H = root.height, p = pointer.width;
        var sV = table.lastScrollV, sH = table.lastScrollH;
        if (y + H > ymax && xmax > x + W && y - H / 2 > sV && x - W / 2 > sH) {
            placePointer(W / 2 - p / 2, H - p / 2);
            return { "x": x - (W / 2 - cellWidth / 2), "y": y - H };
        }
        if (y + H < ymax && xmax < x + W && y - H / 2 > sV && x - W / 2 > sH) {
            placePointer(W - p / 2, H / 2 - p / 2);
            return { "x": x - W, "y": y - H / 2 + cellHeight / 2 };
        }
        if (y + H > ymax && xmax < x + W && y - H / 2 > sV && x - W / 2 > sH) {
            placePointer(W - p / 2, H - p);
            return { "x": x - W, "y": y - H + p / 2 + cellHeight / 2 };
        }
        if (y - H / 2 < 0 && xmax < x + W && x - W / 2 > sH && y + H < sV) {
            placePointer(W - p / 2, 1.5 * p);
            return { "x": x - W, "y": y - p / 2 + cellHeight / 2 };
        }
        if (y + H < ymax && xmax > x + W && x - W / 2 < sH && y - H / 2 > sV) {
            placePointer(-p / 2, H / 2 - p / 2);
            return { "x": x + cellWidth, "y": y - H / 2 + cellHeight / 2 };
        }
        if (y + H < ymax && xmax > x + W && x - W / 2 < sH && y - H / 2 < sV) {
            placePointer(-p / 2, p);
            return { "x": x + cellWidth, "y": y - (cellHeight / 2 - p / 2) };
        }
        if (y + H > ymax && xmax > x + W && x - W / 2 < sH && y - H / 2 > sV) {
            placePointer(-p / 2, H - p);
            console.log(traces, "widget.cellPointer en bas a gauche");
            return { "x": x + cellWidth, "y": y - H + p + cellHeight / 2 };
        }
        placePointer(W / 2 - p / 2, -p / 2);
        console.log(traces, "widget.cellPointer en haut milieu");
        return { "x": x - W / 2 + cellWidth / 2, "y": y + cellHeight };
    }
    function placePointer(px, py) {
        pointer.x = px;
        pointer.y = py;
    }

    Rectangle {
        id: pointer
        objectName: "cellPointer"
        width: 10
        height: 10
        rotation: 45
        color: ZYLSETTINGS.constants.colors.white245
        border.color: ZYLSETTINGS.constants.colors.white200
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        color: ZYLSETTINGS.constants.colors.white245
        border.color: ZYLSETTINGS.constants.colors.white200

        Text {
            x: 10
            y: 10
            text: qsTr("Choisir l'incertitude (%)")
            color: ZYLSETTINGS.constants.colors.white180
            font.pixelSize: 12
        }
        Rectangle {
            y: 35
            width: parent.width
            height: 1
            color: ZYLSETTINGS.constants.colors.white220
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 36
            anchors.margins: 1
            radius: 8
            color: "white"

            ZylSlider {
                id: slider
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.bottom: parent.bottom
                anchors.margins: 10
                value: 20
            }
            Column {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                spacing: 10
                Rectangle {
                    objectName: "okButton"
                    width: 20
                    height: 20
                    radius: 4
                    color: okMouse.containsMouse ? Qt.darker(ZYLSETTINGS.constants.colors.brightBlue, 1.1) : ZYLSETTINGS.constants.colors.brightBlue
                    border.color: "#357EBD"
                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/Tables/images/zyltables/images/button-ok-10-px.png"
                        sourceSize.width: 10
                        sourceSize.height: 10
                    }
                    MouseArea {
                        id: okMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.validate()
                    }
                }
                Rectangle {
                    objectName: "cancelButton"
                    width: 20
                    height: 20
                    radius: 4
                    color: cancelMouse.containsMouse ? Qt.darker("#EBEBEB", 1.1) : "#EBEBEB"
                    border.color: "#ADADAD"
                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/Tables/images/zyltables/images/button-cancel.png"
                        sourceSize.width: 10
                        sourceSize.height: 10
                    }
                    MouseArea {
                        id: cancelMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.cancel()
                        onEntered: tip.visible = true
                        onExited: tip.visible = false
                    }
                    ZylTooltip {
                        id: tip
                        visible: false
                        anchors.bottom: parent.top
                        anchors.bottomMargin: 5
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 20
                        style: "down"
                        multiLinesMode: false
                        text: qsTr("Début")
                    }
                }
            }
        }
    }
}

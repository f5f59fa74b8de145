import QtQuick 2.4

// The 12-pixel grey title 20 pixels above a widget of the scenario diagram.
Text {
    property Item target
    x: target ? target.x : 0
    y: target ? target.y - 20 : 0
    width: target ? target.width : 0
    font.pixelSize: 12
    color: "#666"
    textFormat: Text.PlainText
    elide: Text.ElideRight
}

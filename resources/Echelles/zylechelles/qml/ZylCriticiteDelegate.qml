import QtQuick 2.4

// A criticity cell, coloured by its row: green, yellow, red with white text.
ZylScaleCellDelegate {
    editableColumns: [1, 2, 3]
    fontSize: 15
    wrap: true
    color: styleData.row === 0 ? "#00FF00" : styleData.row === 1 ? "#FFFF00" : "#FF0000"
    textColor: styleData.row === 2 ? "white" : "#323232"
}

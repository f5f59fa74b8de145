import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// The date of a sheet: a button that opens the page's calendar under itself
// and shows the chosen day as "dd/MM/yyyy".
ZylButton {
    id: root
    property var calendar: null
    property Item page: null
    signal dateChanged(date date)
    signal dateTextChanged(string text)

    text: qsTr("Date")
    onClicked: {
        calendar.width = width;
        calendar.height = dp(300);
        var below = root.mapToItem(page, 0, height);
        calendar.x = below.x;
        calendar.y = below.y;
        calendar.clicked.disconnect(root.dateChanged);
        calendar.clicked.connect(root.dateChanged);
        calendar.visible = !calendar.visible;
    }
    onDateChanged: {
        text = Qt.formatDate(date, "dd/MM/yyyy");
        calendar.visible = false;
        dateTextChanged(text);
    }
}

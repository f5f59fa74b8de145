import QtQuick 2.4
import com.zyl.test 1.0

Rectangle {
    width: 800
    height: 600
    property bool editableSeen: editable
    property int languageSeen: current_language
    property real scaleSeen: contentScaleFactor
    property string versionSeen: applicationVersion

    Item {
        SavingProbe { objectName: "probe" }
    }
}

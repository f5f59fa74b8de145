import QtQuick 2.4
import com.zyl.test 1.0

// A scale page as the map opens it in a window of its own.
Rectangle {
    objectName: "scaleWindowPage"
    width: 400
    height: 300
    property string titleInternalWindow: "Echelle de Gravité"

    PageProbe { objectName: "pageProbe" }
}

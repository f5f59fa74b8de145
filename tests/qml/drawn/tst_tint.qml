import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml"

// Needs a real scene graph: the tint is a shader effect.
Rectangle {
    id: scene
    width: 200
    height: 100
    color: "#D32C2C"

    ZylTintedImage {
        id: tinted
        width: 48
        height: 48
        source: "qrc:/Components/images/qmlcomponents/images/close_icon.png"
        color: "white"
    }

    TestCase {
        name: "Tint"
        when: windowShown

        function test_darkIconIsDrawnInTheTint() {
            verify(tinted.tintable);
            tryCompare(tinted, "status", Image.Ready);
            waitForRendering(tinted);
            var image = grabImage(tinted);
            var centre = image.pixel(24, 24);
            verify(centre.r > 0.8 && centre.g > 0.8 && centre.b > 0.8, "centre " + centre);
            var corner = image.pixel(1, 1);
            verify(corner.g < 0.4, "corner " + corner); // the red background shows through
        }
    }
}

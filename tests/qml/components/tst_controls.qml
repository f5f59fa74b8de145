import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml"

Item {
    id: scene
    width: 800
    height: 600

    ZylButton {
        id: plainButton
        x: 50; y: 100; width: 100; height: 30
        text: "Sans bulle"
    }
    ZylButton {
        id: tipButton
        x: 300; y: 100; width: 100; height: 30
        text: "Avec bulle"
        tooltipText: "Aide"
    }
    ZylInternalWindow {
        id: window
        x: 0; y: 200; width: 600; height: 200
        titleInternalWindow: "Fenêtre"
        modelButton: [{ "idButtonDelegate": "off", "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png", "enabledDelegate": false },
                      { "idButtonDelegate": "on", "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png", "tooltipDelegate": "Retour" }]
    }
    SignalSpy { id: headerSpy; target: window; signalName: "clickedOnDelegate" }

    TestCase {
        name: "Controls"
        when: windowShown

        function findChild(item, name) {
            if (item.objectName === name)
                return item;
            for (var i = 0; i < item.children.length; ++i) {
                var found = findChild(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }
        function tooltipOf(item) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].pointerSize !== undefined && item.children[i].style !== undefined)
                    return item.children[i];
            }
            return null;
        }

        function test_buttonTooltipOnlyWhenItHasOne() {
            mouseMove(plainButton, 10, 10);
            compare(tooltipOf(plainButton), null);
            mouseMove(tipButton, 10, 10);
            var tip = tooltipOf(tipButton);
            verify(tip !== null);
            compare(tip.text, "Aide");
            compare(tip.style, "down");
            verify(tip.mapToItem(scene, 0, tip.height).y <= tipButton.y);
            mouseMove(scene, 700, 550);
            tryCompare(tipButton.children, "length", 4);
        }

        function test_disabledHeaderButtonIgnoresClicks() {
            var off = findChild(window, "headerButton_off");
            var on = findChild(window, "headerButton_on");
            compare(off.enabled, false);
            compare(off.opacity, 0.2);
            mouseClick(off);
            compare(headerSpy.count, 0);
            mouseClick(on);
            compare(headerSpy.count, 1);
            compare(headerSpy.signalArguments[0][0], "on");
            verify(on.x < off.x); // laid out from right to left
        }
    }
}

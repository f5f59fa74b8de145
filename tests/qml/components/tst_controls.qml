import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylTooltipInstanciator.js" as Tooltip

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
    Rectangle {
        id: anchorItem
        x: 400; y: 450; width: 80; height: 30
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

        function test_tooltipSides_data() {
            return [
                { tag: "up", position: "up", style: "down" },
                { tag: "top", position: "top", style: "down" },
                { tag: "down", position: "down", style: "up" },
                { tag: "left", position: "left", style: "right" },
                { tag: "right", position: "right", style: "left" }
            ];
        }
        function test_tooltipSides(data) {
            var tip = Tooltip.show(anchorItem, "Aide", data.position);
            compare(tip.style, data.style);
            compare(tip.height, 20);
            compare(tip.multiLinesMode, false);
            waitForRendering(tip);
            var box = tip.mapToItem(anchorItem, 0, 0);
            if (data.style === "down")
                compare(box.y + tip.height, -5);
            else if (data.style === "up")
                compare(box.y, anchorItem.height);
            else if (data.style === "right")
                compare(box.x + tip.width, 0);
            else
                compare(box.x, anchorItem.width);
            Tooltip.close();
            Tooltip.close(); // closing twice is harmless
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

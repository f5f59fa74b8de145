import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

Item {
    id: scene
    width: 800
    height: 600

    Rectangle {
        id: page
        x: 100
        width: 600
        height: 500
        property int clicks: 0
        MouseArea { anchors.fill: parent; onClicked: page.clicks++ }
    }

    SignalSpy { id: okSpy; signalName: "okClicked" }
    SignalSpy { id: closedSpy; signalName: "closed" }

    TestCase {
        name: "Modal"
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
        function cleanup() {
            Modal.close();
            wait(0);
            page.clicks = 0;
            okSpy.clear();
            closedSpy.clear();
        }

        function test_coversOnlyItsParentAndTakesTheClicks() {
            var modal = Modal.show(page, "Information", "Texte");
            compare(modal.parent, page);
            compare(modal.width, page.width);
            compare(modal.height, page.height);
            mouseClick(page, 20, 20);
            compare(page.clicks, 0);
            verify(findChild(modal, "modalOkButton").activeFocus);
        }

        function test_closeReachesTheLastMessageOnly() {
            Modal.show(page, "Un", "1");
            Modal.show(page, "Deux", "2");
            compare(page.children.length, 3);
            Modal.close();
            tryCompare(page.children, "length", 2);
            compare(page.children[1].title, "Un");
            page.children[1].destroy();
        }

        function test_okRunsTheHandlerOnceThenCloses() {
            var runs = 0;
            var modal = Modal.show(page, "Information", "Texte");
            okSpy.target = modal;
            closedSpy.target = modal;
            modal.okClicked.connect(function() { runs++; });
            mouseClick(findChild(modal, "modalOkButton"));
            compare(runs, 1);
            compare(okSpy.count, 1);
            compare(closedSpy.count, 1);
            tryCompare(page.children, "length", 1);
        }

        function test_cancelAndCloseIconNeverRunTheHandler_data() {
            return [{ tag: "cancel", button: "modalCancelButton" }, { tag: "close icon", button: "closeIcon" },
                    { tag: "escape", key: Qt.Key_Escape }];
        }
        function test_cancelAndCloseIconNeverRunTheHandler(data) {
            var runs = 0;
            var modal = Modal.show(page, "Information", "Texte");
            closedSpy.target = modal;
            modal.okClicked.connect(function() { runs++; });
            if (data.key !== undefined)
                keyClick(data.key);
            else
                mouseClick(findChild(modal, data.button));
            compare(closedSpy.count, 1);
            tryCompare(page.children, "length", 1);
            compare(runs, 0);
        }
    }
}

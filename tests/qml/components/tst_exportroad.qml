import QtQuick 2.4
import QtTest 1.1
import "qrc:/Echelles/zylechelles/qml"

// The export road of the table pages: the message follows the backing
// object's end of export, which may come after exportTo has returned.
Item {
    id: scene
    width: 800
    height: 600

    // A backing object that writes later, as a page rendering does.
    QtObject {
        id: later
        signal exportFinished(bool written, string path)
        property bool accepts: true
        property bool writes: true
        function exportTo(url) {
            if (accepts)
                timer.start();
            return accepts;
        }
    }
    Timer {
        id: timer
        interval: 50
        onTriggered: later.exportFinished(later.writes, "/tmp/table.pdf")
    }
    ZylScaleExport { id: road; page: scene }

    TestCase {
        name: "ExportRoad"
        when: windowShown

        function modals() {
            var found = [];
            for (var i = 0; i < scene.children.length; ++i)
                if (scene.children[i].content !== undefined && scene.children[i].title !== undefined)
                    found.push(scene.children[i]);
            return found;
        }
        function cleanup() {
            var shown = modals();
            for (var i = 0; i < shown.length; ++i)
                shown[i].destroy();
            wait(0);
            later.accepts = true;
            later.writes = true;
        }

        function test_messageFollowsTheEnd_data() {
            return [
                { tag: "written", accepts: true, writes: true, message: "Le tableau a été exporté avec succès" },
                { tag: "not written", accepts: true, writes: false, message: "Le tableau n'a pas pu être exporté." },
                { tag: "refused", accepts: false, writes: false, message: "Le tableau n'a pas pu être exporté." }
            ];
        }
        function test_messageFollowsTheEnd(data) {
            later.accepts = data.accepts;
            later.writes = data.writes;
            compare(road.exportTo(later, "file:///tmp/table.pdf"), data.accepts);
            if (data.accepts)
                compare(modals().length, 0); // nothing is said before the file is done
            tryVerify(function() { return modals().length === 1; });
            compare(modals()[0].content, data.message);
            wait(100);
            compare(modals().length, 1); // said once
        }

        // The counting pages hand a plain object with their controller's signal.
        function test_plainObjectWithASignal() {
            var backing = { "exportTo": function(url) { return later.exportTo(url); },
                            "exportFinished": later.exportFinished };
            verify(road.exportTo(backing, "file:///tmp/count.png"));
            tryVerify(function() { return modals().length === 1; });
            compare(modals()[0].content, "Le tableau a été exporté avec succès");
        }
    }
}

import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml"

Item {
    id: scene
    width: 640
    height: 330

    ListModel {
        id: tiles
        ListElement { idNav: "wide"; colorDelegate: "#F58D00"; columnsDelegate: 2; rowsDelegate: 1; imageDelegate: "icon-user.png"; delegateEnabled: true }
        ListElement { idNav: "tall"; colorDelegate: "#91009B"; columnsDelegate: 1; rowsDelegate: 2; imageDelegate: "icon-user.png"; delegateEnabled: true }
        ListElement { idNav: "off"; colorDelegate: "#008641"; columnsDelegate: 1; rowsDelegate: 1; imageDelegate: "icon-user.png"; delegateEnabled: false }
    }
    Item {
        width: 640
        height: 330
        ZylFlowListView {
            id: view
            model: tiles
            sizeRowColumn: { "columns": 3, "rows": 3 }
            names: ["Large", "Haute", "Eteinte"]
            delegate: ZylFlowListDelegate { flv: view }
        }
    }

    TestCase {
        name: "Tiles"
        when: windowShown

        function tile(index) { return view.itemAt(index); }

        function test_tilesSpanGridCells() {
            var gap = view.spacing;
            var unitW = Math.round(view.width / 3 - gap);
            var unitH = Math.round(view.height / 3 - gap);
            compare(tile(0).width, 2 * unitW + gap);
            compare(tile(0).height, unitH);
            compare(tile(1).width, unitW);
            compare(tile(1).height, 2 * unitH + gap);
            verify(tile(0).width + tile(1).width + gap <= view.width);
        }

        function test_disabledTileIsDimmedAndIgnoresClicks() {
            compare(tile(2).enabled, false);
            compare(tile(2).opacity, 0.3);
            wait(1600); // tiles fly in first
            mouseClick(tile(2));
            compare(view.currentIndex, -1);
            mouseClick(tile(1));
            compare(view.currentIndex, 1);
            compare(view.currentItem, tile(1));
        }
    }
}

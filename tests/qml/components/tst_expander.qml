import QtQuick 2.4
import QtTest 1.1
import "qrc:/Components/qmlcomponents/qml"

Item {
    id: scene
    width: 600
    height: 500

    ListModel {
        id: results
        ListElement { colorDelegate: "#00ABA9"; imageDelegate: "icon-analyse-globale.png"; loaderSourceDelegate: "qrc:/Resultats/zylresultats/qml/ZylAnalyseGlobale.qml" }
        ListElement { colorDelegate: "#FA6800"; imageDelegate: "icon-analyse_danger.png"; loaderSourceDelegate: "qrc:/Resultats/zylresultats/qml/ZylAnalyseFct.qml" }
    }
    Item {
        width: 600
        height: 500
        ZylFlowListViewExpander {
            id: view
            model: results
            names: ["Globale", "Dangers"]
            delegate: ZylFlowListExpanderDelegate { flv: view }
        }
    }

    TestCase {
        name: "Expander"
        when: windowShown

        function test_clickedTileOpensInPlaceAndStaysOpen() {
            wait(600); // tiles fly in first
            var first = view.itemAt(0);
            var second = view.itemAt(1);
            compare(view.heightsListe.length, 2);
            compare(first.height, view.dp(200));
            compare(first.loaderExpander.source.toString(), "");

            mouseClick(second);
            compare(view.currentIndex, 1);
            tryCompare(second, "expanded", true);
            compare(second.height, view.height - view.dp(5));
            compare(second.loaderExpander.source.toString(), "qrc:/Resultats/zylresultats/qml/ZylAnalyseFct.qml");
            compare(first.expanded, false);

            view.currentIndex = 0;
            compare(first.expanded, true);
            compare(second.expanded, true); // an opened tile stays open
        }
    }
}

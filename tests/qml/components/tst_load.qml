import QtQuick 2.4
import QtTest 1.1

// Every shared component and table component loads and can be made.
Item {
    id: scene
    width: 800
    height: 600

    TestCase {
        name: "Load"
        when: windowShown

        function test_component_data() {
            var components = "qrc:/Components/qmlcomponents/qml/";
            var names = ["ZylModal", "ZylPopupFixedWindow", "ZylInternalWindow", "ZylButton", "ZylTextField",
                         "ZylTextArea", "ZylCombobox", "ZylCalendar", "ZylSlider", "ZylTooltip", "ZylRectColorBox",
                         "ZylSaveWaiting", "ZylFileTypeChooser", "ZylFlowListView", "ZylFlowListViewExpander",
                         "ZylSideBarScrollView", "ZylSidebarSubmenu", "ZylSideItem", "ZylSectionTitle",
                         "ZylTintedImage", "ZylNotAvailable"];
            var rows = [];
            for (var i = 0; i < names.length; ++i)
                rows.push({ tag: names[i], url: components + names[i] + ".qml" });
            rows.push({ tag: "ZylTableView", url: "qrc:/Tables/View/zyltables/qml/ZylTableView.qml" });
            rows.push({ tag: "ZylBaseTable", url: "qrc:/Tables/zyltables/qml/ZylBaseTable.qml" });
            rows.push({ tag: "ZylSliderCell", url: "qrc:/Tables/zyltables/qml/ZylSliderCell.qml" });
            // Pages of later subsystems that no tile reaches yet.
            var pages = ["qrc:/Resultats/zylresultats/qml/ZylAnalyseCible.qml"];
            for (var p = 0; p < pages.length; ++p)
                rows.push({ tag: pages[p].substring(pages[p].lastIndexOf("/") + 1), url: pages[p] });
            return rows;
        }
        function test_component(data) {
            var component = Qt.createComponent(data.url);
            compare(component.status, Component.Ready, component.errorString());
            var object = createTemporaryObject(component, scene);
            verify(object !== null);
        }

        function test_scripts() {
            var component = Qt.createQmlObject('import QtQuick 2.4; import "qrc:/Tables/zyltables/qml/ZylTableController.js" as C; import "qrc:/settings.js" as S; QtObject { property real unit: S.dp(10); property real clamped: C.clamp(5, 0, 3) }', scene);
            compare(component.unit, 10.5); // outside the main window the factor is 1
            compare(component.clamped, 3);
            component.destroy();
        }
    }
}

import QtQuick 2.4
import QtTest 1.1

Item {
    id: scene
    width: 1280
    height: 800

    TestCase {
        name: "SheetForms"
        when: windowShown

        property var form: null

        function findChild(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            var children = item.children !== undefined ? item.children : [];
            for (var i = 0; i < children.length; ++i) {
                var found = findChild(children[i], name);
                if (found)
                    return found;
            }
            // Scroll views hold their content in their flickable.
            if (item.flickableItem !== undefined && item.flickableItem)
                return findChild(item.flickableItem.contentItem, name);
            return null;
        }
        function field(name) {
            var found = findChild(form, name);
            verify(found !== null, "no field " + name);
            return found;
        }
        function open(file, id) {
            var component = Qt.createComponent("qrc:/Fiches/zylscenarios/qml/zylfiches/" + file);
            compare(component.status, Component.Ready, component.errorString());
            form = component.createObject(scene, { "idFiche": id });
            verify(form !== null);
            waitForRendering(form);
            return form;
        }
        function back(id) {
            var button = findChild(form, "headerButton_" + id);
            verify(button !== null);
            mouseClick(button);
        }
        function cleanup() {
            if (form)
                form.destroy();
            form = null;
            wait(0);
        }

        function test_loadingFillsTheFields() {
            var id = fixture.addEntry(true, "A remplir");
            fixture.setSheet(true, id, "programme", "Programme A");
            fixture.setSheet(true, id, "date", "05/03/2016");
            fixture.setSheet(true, id, "numFiche", 3);
            fixture.setSheet(true, id, "actionCheck", 1);
            fixture.setSheet(true, id, "tauxCov", 50);
            fixture.setSheet(true, id, "decisions", "Décision");
            open("ZylFicheReducRisque.qml", id);
            compare(field("programme").text, "Programme A");
            compare(field("dateButton").text, "05/03/2016");
            compare(field("numFiche").text, "3");
            verify(field("actionCheck1").checked);
            verify(!field("actionCheck0").checked);
            compare(field("tauxCov").value, 50);
            compare(field("decisions").text, "Décision");
        }

        function test_keyWithoutSheetKeepsThePlaceholders() {
            open("ZylFicheReducRisque.qml", 987654);
            compare(field("dateButton").text, "Date");
            compare(field("programme").text, "");
        }

        function test_datePickerWritesTheDayAsText() {
            var id = fixture.addEntry(true, "A remplir");
            open("ZylFicheReducRisque.qml", id);
            var button = field("dateButton");
            mouseClick(button);
            verify(field("calendar").visible);
            button.dateChanged(new Date(2016, 2, 5));
            compare(button.text, "05/03/2016");
            verify(!field("calendar").visible);
            back("tab_scenario");
            compare(fixture.sheetValue(true, id, "date"), "05/03/2016");
        }

        function test_slidersStopOnQuarters() {
            var id = fixture.addEntry(true, "A remplir");
            open("ZylFicheReducRisque.qml", id);
            var rate = field("tauxMaitrise");
            rate.slider.value = 40;
            compare(rate.value % 25, 0);
            rate.slider.value = 75;
            back("tab_scenario");
            compare(fixture.entryValue(true, id, "master"), 75);
        }

        function test_emptiedNumberSavesZero() {
            var id = fixture.addEntry(true, "A remplir");
            open("ZylFicheReducRisque.qml", id);
            field("numFiche").text = "";
            back("tab_scenario");
            compare(fixture.sheetValue(true, id, "numFiche"), 0);
            compare(fixture.entryValue(true, id, "name"), "Action 0");
        }

        function test_backSavesThenShowsTheManagementPage() {
            var id = fixture.addEntry(true, "A remplir");
            open("ZylFicheReducRisque.qml", id);
            field("programme").text = "Nouveau";
            field("tauxCov").slider.value = 100;
            mouseClick(field("actionCheck2"));
            back("tab_scenario");
            compare(nav.lastItem, "plan_actions");
            compare(fixture.sheetValue(true, id, "programme"), "Nouveau");
            compare(fixture.sheetValue(true, id, "actionCheck"), 2);
            compare(fixture.entryValue(true, id, "cover"), 100);
            compare(fixture.entryValue(true, id, "name").indexOf("Action "), 0);
        }

        function test_safetyFormListsItsAssociatedSheets() {
            var secu = fixture.addEntry(false, "A remplir");
            var shared = fixture.addEntry(true, "Action 9");
            var s1 = fixture.scenario(10);
            var s2 = fixture.scenario(11);
            fixture.link(true, s1, shared);
            fixture.link(true, s2, shared);
            fixture.link(false, s1, secu);
            fixture.link(false, s2, secu);
            fixture.setSheet(false, secu, "tauxAvancementRealisation", 25);
            open("ZylFicheParamSecu.qml", secu);
            var list = findChild(form, "associatedList");
            compare(list.count, 1);
            verify(list.height > 0);
            verify(!list.visible);
            mouseClick(field("associatedButton"));
            verify(list.visible);
            compare(field("tauxAvancementRealisation").value, 25);
            field("observations").text = "Observé";
            back("catalogue_para_secu");
            compare(nav.lastItem, "catalogue_para_secu");
            compare(fixture.sheetValue(false, secu, "observations"), "Observé");
            compare(fixture.entryValue(false, secu, "name").indexOf("Paramètre "), 0);
        }

        function test_safetyFormWithoutLinksHasAnEmptyList() {
            var secu = fixture.addEntry(false, "A remplir");
            open("ZylFicheParamSecu.qml", secu);
            var list = findChild(form, "associatedList");
            compare(list.count, 0);
            compare(list.height, 0);
        }

        // A sheet is a page: its chooser offers pictures and PDF only, and
        // a spreadsheet name typed anyway is refused with a message.
        function test_exportOffersPagesOnlyAndReportsARefusal() {
            var id = fixture.addEntry(true, "A remplir");
            open("ZylFicheReducRisque.qml", id);
            back("export_scenarios");
            verify(form.chooser !== null);
            compare(form.chooser.hasCsvExcel, false);
            var window = null;
            for (var i = 0; i < form.children.length; ++i)
                if (form.children[i].export_scenarios_changed !== undefined)
                    window = form.children[i];
            verify(window !== null);
            window.export_scenarios_changed("file:///tmp/fiche.xlsx");
            compare(form.chooser, null);
            var modal = findChild(form, "modal");
            verify(modal !== null);
            modal.answerOk();
        }
    }
}

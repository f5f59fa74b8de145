import QtQuick 2.4
import QtQuick.Controls 1.4
import QtTest 1.1
import "qrc:/Tables/zyltables/qml"
import "qrc:/Tables/View/zyltables/qml"
import "qrc:/Components/qmlcomponents/qml"

Item {
    id: scene
    width: 800
    height: 600

    ListModel {
        id: rows
        ListElement { col_1: 1; col_2: "Première" }
        ListElement { col_1: 2; col_2: "Deuxième" }
        ListElement { col_1: 3; col_2: "Troisième" }
    }
    ZylBaseTable {
        id: table
        width: 400
        height: 300
        model: rows
        TableViewColumn { role: "col_2"; title: "Titre"; width: 380 }
    }
    // User text with markup and far too long for its cell.
    readonly property string markup: "<b>x</b> " + new Array(40).join("une description bien trop longue ")
    ListModel { id: userRows }
    ZylBaseTable {
        id: userTable
        y: 320
        width: 400
        height: 200
        model: userRows
        TableViewColumn { role: "col_2"; title: "<i>Titre</i>"; width: 380 }
    }
    ZylCombobox {
        id: userBox
        y: 540
        width: 150
        model: [scene.markup]
    }
    SignalSpy { id: undoSpy; target: table; signalName: "undoSignal" }
    SignalSpy { id: redoSpy; target: table; signalName: "redoSignal" }

    Item {
        id: host
        x: 420
        width: 380
        height: 600
        property int lastScrollV: 0
        property int lastScrollH: 0
        ZylSliderCell { id: editor }
    }
    SignalSpy { id: validatedSpy; target: editor; signalName: "validated" }
    SignalSpy { id: canceledSpy; target: editor; signalName: "canceled" }

    TestCase {
        name: "Tables"
        when: windowShown

        function findAll(item, name, found) {
            if (item.objectName === name)
                found.push(item);
            for (var i = 0; i < item.children.length; ++i)
                findAll(item.children[i], name, found);
            return found;
        }

        function test_userTextIsPlainElidedAndInsideItsCell() {
            userRows.append({ col_1: 1, col_2: scene.markup });
            var cell = null;
            tryVerify(function() {
                var texts = findAll(userTable, "cellText", []);
                for (var i = 0; i < texts.length; ++i) {
                    if (texts[i].text === scene.markup)
                        cell = texts[i];
                }
                return cell !== null;
            });
            compare(cell.textFormat, Text.PlainText);
            compare(cell.elide, Text.ElideRight);
            tryCompare(cell, "truncated", true);
            verify(cell.width <= 380);
            verify(cell.parent.clip);
            var label = findAll(userBox, "comboText", [])[0];
            compare(label.text, scene.markup);
            compare(label.textFormat, Text.PlainText);
            tryCompare(label, "truncated", true);
        }

        function test_rowClickMakesItCurrent() {
            compare(table.currentRow, -1);
            mouseClick(table, 100, table.dp(40) + table.dp(35) * 1.5);
            compare(table.currentRow, 1);
        }

        function test_onlyControlZUndoes() {
            table.forceActiveFocus();
            keyClick(Qt.Key_Z, Qt.ShiftModifier);
            compare(undoSpy.count, 0);
            keyClick(Qt.Key_Z, Qt.ControlModifier);
            compare(undoSpy.count, 1);
            keyClick(Qt.Key_Y, Qt.ControlModifier);
            compare(redoSpy.count, 1);
        }

        function show() {
            editor.opacity = 1;
            editor.enabled = true;
            editor.forceActiveFocus();
        }
        function test_escapeCancelsEnterValidates() {
            show();
            keyClick(Qt.Key_Escape);
            compare(canceledSpy.count, 1);
            compare(editor.enabled, false);
            show();
            keyClick(Qt.Key_Return);
            compare(validatedSpy.count, 1);
            compare(editor.enabled, false);
            tryCompare(editor, "opacity", 0);
        }

        // Cell at (x, y), table of 380 x 600, cells of 50 x 20, editor of 200 x 100.
        function test_placement_data() {
            return [
                { tag: "bottom fits sideways", x: 150, y: 550, pos: { x: 75, y: 450 }, pointer: { x: 95, y: 95 } },
                { tag: "near the top", x: 150, y: 10, pos: { x: 75, y: 30 }, pointer: { x: 95, y: -5 } },
                { tag: "top left corner", x: 0, y: 10, pos: { x: 50, y: 5 }, pointer: { x: -5, y: 10 } }
            ];
        }
        function test_placement(data) {
            var pos = editor.arrowPositionner(data.x, data.y, host.width, host.height, 50, 20, editor, host);
            compare(pos.x, data.pos.x);
            compare(pos.y, data.pos.y);
            compare(editor.cellPointer.x, data.pointer.x);
            compare(editor.cellPointer.y, data.pointer.y);
        }
    }
}

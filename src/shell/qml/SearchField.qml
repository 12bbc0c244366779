pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavora.Shell

// The search field at the top of a list: what the merchant types narrows the list at once, and
// the clear button brings the whole list back at the place it was scrolled to before the search.
Item {
    id: box

    required property ListSearch search
    // The list the search narrows, whose place is kept while a search shows.
    required property Flickable list
    // What a screen reader hears the field as: what it searches.
    property string name: "ابحث"
    // The sizes of the screen's kit metrics, as the field inside reads them.
    readonly property int fontSize: field.fontSize
    readonly property real textMargin: field.textMargin
    property alias radius: field.radius

    implicitHeight: Math.round(box.fontSize * 2.8)

    // Where the whole list was scrolled when a search narrowed it: a list view's top row and how
    // far into it (its rows' places are estimates until they are made), or a flickable's offset.
    property int keptRow: -1
    property real keptOffset: 0

    function keepPlace() {
        const view = box.list as ListView
        box.keptRow = -1
        if (view) {
            for (let y = view.contentY; box.keptRow < 0 && y < view.contentY + view.height; y += 4)
                box.keptRow = view.indexAt(view.width / 2, y)
        }
        const row = view && box.keptRow >= 0 ? view.itemAtIndex(box.keptRow) : null
        box.keptOffset = row ? box.list.contentY - row.y : box.list.contentY - box.list.originY
    }

    function restorePlace() {
        const view = box.list as ListView
        if (view && box.keptRow >= 0 && box.keptRow < view.count) {
            view.positionViewAtIndex(box.keptRow, ListView.Beginning)
            const row = view.itemAtIndex(box.keptRow)
            if (row)
                view.contentY = row.y + box.keptOffset
            return
        }
        // The rows shown before are shown again, so the place is there once the content is laid
        // out, which may be after this frame.
        box.list.contentY = box.list.originY + Math.max(0, box.keptOffset)
    }

    Connections {
        target: box.search
        function onAboutToFilter() {
            box.keepPlace()
        }
        function onRowsFiltered() {
            if (box.search.filtering)
                box.list.contentY = box.list.originY
        }
        function onUnfiltered() {
            box.restorePlace()
        }
    }

    FormField {
        id: field
        objectName: "searchInput"

        anchors.fill: parent
        placeholderText: "ابحث…"
        Accessible.name: box.name
        // Room at the end of the text for the clear button.
        leftPadding: field.mirroredText ? clear.width + field.textMargin : field.textMargin
        rightPadding: field.mirroredText ? field.textMargin : clear.width + field.textMargin
        horizontalAlignment: TextInput.AlignLeft
        // The text starts on the right in the app's right-to-left layout.
        readonly property bool mirroredText: field.effectiveHorizontalAlignment === TextInput.AlignRight
        maximumLength: 100
        // Each keystroke reaches the list, not each word a predictive keyboard commits.
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextChanged: box.search.text = field.text
        onActiveFocusChanged: if (field.activeFocus) box.search.prepare()
    }

    Button {
        id: clear
        objectName: "searchClear"

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: box.textMargin / 2
        width: box.height - box.textMargin / 2
        height: width
        visible: field.length > 0
        Accessible.name: "امسح البحث"
        Accessible.onPressAction: clear.clicked()
        onClicked: field.clear()

        contentItem: AppText {
            Accessible.ignored: true
            text: "✕"
            color: Theme.mutedText
            font.pixelSize: box.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: width / 2
            color: clear.down ? Theme.surfacePressed : "transparent"
        }
    }
}

import QtQuick
import Kavora.Shell

// What a list shows in place of its rows when a search or a filter leaves none.
AppText {
    id: note

    required property ListSearch search

    objectName: "noResults"
    visible: note.search.noResults
    text: note.search.noResultsText
    color: Theme.mutedText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}

pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell

// Says, on every screen that shows saved data, that the backend could not be reached, and offers to try
// again. It shows while the backend is out of reach and goes as soon as a request gets through; the retry
// sends the screen's own request, once at a time.
Rectangle {
    id: banner

    required property DataRefresh refresh
    property int fontSize: 14
    property int padding: 10

    objectName: "offlineBanner"
    visible: banner.refresh.offline
    implicitHeight: visible ? column.implicitHeight + 2 * banner.padding : 0
    radius: banner.padding
    color: Theme.tintedCard
    border.color: Theme.warning
    border.width: 1

    Column {
        id: column

        x: banner.padding
        y: banner.padding
        width: banner.width - 2 * banner.padding
        spacing: banner.padding / 2

        AppText {
            objectName: "offlineBannerText"
            width: parent.width
            text: "📡 تعذّر الوصول إلى خادم Kavora-AI، وما تراه هنا آخر ما حُفظ على جهازك."
            font.pixelSize: banner.fontSize
            wrapMode: Text.WordWrap
        }

        PrimaryButton {
            objectName: "offlineRetryButton"
            text: banner.refresh.refreshing ? "⏳ جاري المحاولة..." : "🔄 أعد المحاولة"
            enabled: !banner.refresh.refreshing
            fontSize: banner.fontSize
            radius: banner.padding
            height: banner.fontSize * 2.6
            onClicked: banner.refresh.refresh()
        }
    }
}

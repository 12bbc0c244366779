pragma ComponentBehavior: Bound
import QtQuick
import Kavora.Shell
import Kavora.Screens.Login

// The usage and privacy policy, inset 6% of the width on each side and 10% of the height above
// and below. It closes only through its agree button, which also ticks the terms box of the
// registration form; the title and the button stay put while the clauses scroll.
ModalDialog {
    id: popup

    required property LoginController controller
    readonly property LoginMetrics m: popup.controller.metrics

    objectName: "termsDialog"
    shown: popup.controller.terms.termsShown
    panelWidth: popup.width * 0.88
    panelHeight: popup.height * 0.8
    padding: popup.m.px(18)
    spacing: popup.m.px(18)
    radius: popup.m.CORNER_RADIUS_LG
    dimOpacity: 0.75
    // The policy appears and goes at once.
    popFromScale: 1
    fadeOutScale: 1
    popInMs: 0
    fadeInMs: 0
    fadeOutMs: 0

    DialogTitle {
        id: title

        objectName: "termsTitle"
        text: "📋 شروط وسياسة استخدام Kavora-AI"
        color: Theme.primary
        font.pixelSize: popup.m.FONT_TITLE
        font.family: Theme.bodyFont
    }

    Flickable {
        id: body

        objectName: "termsBody"
        width: parent.width
        // What the panel leaves between the title and the agree button.
        height: popup.panelHeight - 2 * popup.padding - title.height - agreeButton.height - 2 * popup.spacing
        contentWidth: width
        contentHeight: clauses.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: clauses

            width: body.width
            spacing: popup.m.px(14)

            AppText {
                width: parent.width
                text: "📜 سياسة الاستخدام والخصوصية\nباستخدامك لنظام Kavora-AI وتفعيل موظفك الذكي فإنك توافق على البنود التالية:"
                color: Theme.text
                font.family: Theme.bodyFont
                font.bold: true
                font.pixelSize: popup.m.FONT_BODY
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                lineHeight: 1.2
            }

            Repeater {
                model: ListModel {
                    ListElement {
                        emoji: "🤖"
                        title: "1. طبيعة ردود الذكاء الاصطناعي"
                        body: "يعتمد موظفك الذكي على تقنيات الذكاء الاصطناعي، وردوده تقريبية وقد لا تكون دقيقة في كل الأحوال. ننصحك بمراجعة بيانات منتجاتك وأسعارك باستمرار، ولا يتحمل النظام مسؤولية قرار يُبنى على رد آلي دون تحقق."
                    }
                    ListElement {
                        emoji: "🔒"
                        title: "2. سرية محادثاتك وأسرار تجارتك"
                        body: "نلتزم بحفظ سرية محادثاتك مع عملائك وأسرارك التجارية من أسعار وموردين وخطط عمل، فلا نطلع عليها لغير تشغيل الخدمة ولا نشاركها مع أي طرف آخر."
                    }
                    ListElement {
                        emoji: "🗑️"
                        title: "3. معالجة المحادثات دون الاحتفاظ بها"
                        body: "تُعالج المحادثات لحظياً لتوليد الردود فقط ولا نحتفظ بها لأي غرض آخر، وتُحذف سجلاتها من خوادمنا تلقائياً بشكل دوري."
                    }
                    ListElement {
                        emoji: "👥"
                        title: "4. بيانات عملائك ملك لك وحدك"
                        body: "أسماء عملائك وأرقامهم وطلباتهم ملك لك وحدك، لا نبيعها ولا نستخدمها في التسويق ولا نشاركها مع أي جهة."
                    }
                    ListElement {
                        emoji: "🔑"
                        title: "5. كلمة المرور وأسئلة الأمان مسؤوليتك"
                        body: "أنت المسؤول عن حفظ كلمة المرور وإجابة سؤال التحقق وعدم مشاركتهما مع أحد. وإذا فقدتهما يمكنك استعادة حسابك بالتواصل مع الدعم الفني بعد التحقق من هويتك."
                    }
                    ListElement {
                        emoji: "💰"
                        title: "6. لا توجد تكاليف خفية"
                        body: "جميع الباقات وأسعارها معلنة بوضوح ولا توجد أي رسوم خفية، ويمكنك الاطلاع على طريقة احتساب المحادثات في شاشة شحن الرصيد."
                    }
                    ListElement {
                        emoji: "🤝"
                        title: "7. الدعم الفني شريك نجاحك"
                        body: "فريق الدعم الفني شريكك في نجاح متجرك، يساعدك في الإعداد والتشغيل وحل أي مشكلة تواجهك عبر الواتساب."
                    }
                    ListElement {
                        emoji: "🔗"
                        title: "8. الربط مع المنصات الخارجية"
                        body: "ربط النظام بالمنصات الخارجية مثل الواتساب اختياري ويتم بموافقتك، ويخضع استخدامك لتلك المنصات لشروطها وسياساتها الخاصة."
                    }
                    ListElement {
                        emoji: "⛔"
                        title: "9. حق الحظر أو الإيقاف"
                        body: "نحتفظ بحق حظر أي حساب أو إيقافه إذا استُخدم في الاحتيال أو الإزعاج أو الإساءة إلى العملاء أو مخالفة القوانين."
                    }
                    ListElement {
                        emoji: "⏳"
                        title: "10. حذف الحسابات غير المستخدمة"
                        body: "يُحذف الحساب الذي لا يُستخدم لمدة ثلاثة أشهر متتالية مع جميع بياناته، حفاظاً على موارد النظام وخصوصية أصحابها."
                    }
                    ListElement {
                        emoji: "📝"
                        title: "11. تحديث الشروط"
                        body: "قد نحدّث هذه الشروط من وقت لآخر، ويُعد استمرارك في استخدام النظام بعد أي تحديث موافقة منك على الشروط المحدّثة."
                    }
                }

                delegate: Column {
                    id: clause

                    required property string emoji
                    required property string title
                    required property string body

                    width: clauses.width
                    spacing: popup.m.px(4)

                    AppText {
                        width: parent.width
                        text: clause.emoji + " " + clause.title
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.bold: true
                        font.pixelSize: popup.m.FONT_BODY
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        width: parent.width
                        text: clause.body
                        color: Theme.mutedText
                        font.family: Theme.bodyFont
                        font.pixelSize: popup.m.FONT_SECONDARY
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        lineHeight: 1.25
                    }
                }
            }
        }
    }

    PrimaryButton {
        id: agreeButton

        objectName: "termsAgreeButton"
        width: parent.width
        height: popup.m.DIALOG_BTN_HEIGHT
        fillColor: Theme.success
        text: "قرأت الشروط وموافق عليها ✓"
        onClicked: popup.controller.terms.acceptTerms()
    }
}

/*
 * Plays a signed-in merchant who works in the app, and checks the result against the sandbox's own
 * records, not just against the screen. The first test compares the contact list, the assistant's
 * switch and the attraction message with what storeChat reads straight from the server. The second
 * prepares an incomplete profile on the server before the app starts, then follows how completing
 * it changes the dashboard. Both tests change the same demo store, so its data is restored before
 * each one.
 */
#include "demomerchants.h"
#include "e2eapp.h"
#include "jsonread.h"
#include "storedatarule.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <algorithm>

namespace {

const MerchantSession DEMO_MERCHANT = DemoMerchants::PHONE_SHOP.session();
const QString MERCHANT_CHAT = QStringLiteral("/webhook/devovar_merchant_chat");

// An item that isn't found reads as empty text, the same as an item showing none.
QString textOf(const E2eApp &e2e, const QString &objectName)
{
    QQuickItem *item = e2e.find(objectName);
    return item ? item->property("text").toString() : QString();
}

// The controller's property holds a status object, and the text is read from that. The controller
// must already exist, so call this only while its screen is up; a property without an object gives
// an empty string.
QString statusOf(const E2eApp &e2e, const char *controller, const char *line)
{
    auto *status = e2e.object(controller)->property(line).value<QObject *>();
    return status ? status->property("text").toString() : QString();
}

} // namespace

// The merchant's conversations and store profile through the whole app against the sandbox: the
// customers newest first, a long conversation with pictures, the assistant's switch and the
// attraction message; the profile editor filled from the cache, saved, and the dashboard's
// store-data warning gone.
class ConversationsJourneyTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

    // What the sandbox now holds for the demo store, as the merchant-chat webhook answers it.
    QJsonObject storeChat()
    {
        // Asks the server directly, past the app and its caches. Every call is a new request, so
        // it shows the state at that moment.
        return m_sandbox.devPost(MERCHANT_CHAT, { { "action", "get_chat" }, { "store_id", DEMO_MERCHANT.session_id } })
            .toObject();
    }

    // The customers of the sandbox's conversations, the one who wrote last first.
    QStringList customersNewestFirst()
    {
        QMap<QString, QDateTime> last;
        for (const QJsonValue message : storeChat().value("messages").toArray()) {
            // Going through QVariant reads the id whether the JSON holds it as a number or as a
            // string, and trimming keeps one customer from counting as two.
            const QString customer = message["customer_id"].toVariant().toString().trimmed();
            if (customer.isEmpty())
                continue;
            const QDateTime at = QDateTime::fromString(message["created_at"].toString(), Qt::ISODate);
            // Keeps the latest time per customer whatever order the messages come in: with 08:00,
            // 10:00 and 09:00, the second replaces the first and the third changes nothing.
            if (!last.contains(customer) || at > last.value(customer))
                last.insert(customer, at);
        }
        QStringList customers = last.keys();
        // The keys come out of the map in ascending order, and the stable sort keeps that order
        // for equal times. If A and B last wrote at 10:00 and C at 11:00, the result is C, A, B on
        // every run.
        std::stable_sort(customers.begin(), customers.end(), [&](const QString &a, const QString &b) {
            return last.value(a) > last.value(b);
        });
        return customers;
    }

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // One test turns the assistant off and the other overwrites the profile, so each needs the
    // demo store back as it was.
    void init() { m_sandbox.restoreDemoData(); }

    void theMerchantReadsAConversationSwitchesTheAssistantAndSavesTheAttraction()
    {
        E2eApp e2e;
        QVERIFY(e2e.startSignedIn(m_sandbox.settings(), DEMO_MERCHANT));
        QVERIFY(e2e.openFromDashboard("conversations", ScreenRegistry::CHAT_VIEWER));
        QVERIFY(e2e.waitShown("contactRow0", 10000));
        const QStringList expected = customersNewestFirst();
        // Keeps expected.at(row) in range for rows 0 to 4, and makes sure there are enough
        // customers for the order to mean something.
        QVERIFY(expected.size() > 5);
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(e2e.find(QStringLiteral("contactRow%1").arg(row))->property("customerId").toString(),
                expected.at(row));
        }
        e2e.screenshot("conversations-contacts");

        QVERIFY(e2e.press("contactRow0"));
        QObject *viewer = e2e.object("conversationViewerController");
        QTRY_VERIFY(viewer->property("messagesShown").toBool());
        QCOMPARE(viewer->property("openCustomer").toString(), expected.constFirst());
        QVERIFY(e2e.waitShown("messagesList"));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.find("messagesList")->property("count").toInt() > 60, 10000);
        // The conversation must be more than three views long, so a list 600 high needs over 1800
        // of content. Otherwise finding the latest messages in view would prove little. The list
        // is looked up on each poll to read current values.
        QTRY_VERIFY_WITH_TIMEOUT(e2e.find("messagesList")->property("contentHeight").toReal()
                > 3 * e2e.find("messagesList")->height(),
            10000);
        // The latest messages are in view, the customer's photo among them.
        QQuickItem *picture = nullptr;
        // The lambda is called on the spot, so the macro gets one expression to poll. The items
        // are collected afresh each time, because bubbles are created and pictures finish loading
        // while the test waits.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QList<QQuickItem *> items;
                QuickItems::collect(e2e.find("messagesList"), items);
                for (QQuickItem *item : items) {
                    // A picture counts as drawn once a direct child reports itself loaded. A child
                    // without that property gives an invalid variant, which reads as false.
                    const bool drawn = std::any_of(item->childItems().cbegin(),
                        item->childItems().cend(),
                        [](const QQuickItem *view) { return view->property("loaded").toBool(); });
                    if (item->objectName().startsWith(QStringLiteral("bubblePicture")) && item->isVisible() && drawn)
                        picture = item;
                }
                return picture != nullptr;
            }(),
            10000);
        e2e.screenshot("conversations-long-conversation");

        QVERIFY(e2e.press("messagesBack"));
        QTRY_VERIFY(!viewer->property("messagesShown").toBool());
        QVERIFY(e2e.waitShown("employeeSwitch"));
        // Confirms the starting state on the server, so the press below is known to switch the
        // assistant off and not on.
        QVERIFY(storeChat().value("employee_active").toBool());
        QVERIFY(e2e.press("employeeSwitch"));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(e2e, "conversationViewerController", "contactsStatus"),
            QStringLiteral("✅ تم تحديث حالة المساعد الذكي"),
            10000);
        QVERIFY(!viewer->property("employeeActive").toBool());
        // The success text is waited for first, then the viewer and the server are both checked: a
        // switch that moved only on the screen would fail here.
        QVERIFY(!storeChat().value("employee_active").toBool());
        e2e.screenshot("conversations-assistant-off");

        const QString attraction = QStringLiteral("أهلاً بك في متجر النور 🌟 اسألنا عن عروض نهاية السنة!");
        QQuickItem *input = e2e.find("attractionInput");
        QVERIFY(input);
        E2eApp::reveal(input);
        input->forceActiveFocus();
        // Selects what the field already holds, so the typing replaces the stored message instead
        // of adding to it.
        QTest::keyClick(e2e.window, Qt::Key_A, Qt::ControlModifier);
        // Typed with two spaces before and one after, while the server is expected to hold the
        // message without them: the outer spaces must be trimmed on the way.
        e2e.type(QStringLiteral("  ") + attraction + QStringLiteral(" "));
        QTRY_VERIFY(viewer->property("canSaveAttraction").toBool());
        QVERIFY(e2e.press("attractionSave"));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(e2e, "conversationViewerController", "attractionStatus"),
            QStringLiteral("✅ تم حفظ رسالة الجذب"),
            10000);
        QCOMPARE(storeChat().value("attraction_message").toString(), attraction);
        e2e.screenshot("conversations-attraction-saved");
        // One back request is enough here, because the open conversation was already left through
        // messagesBack.
        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
    }

    void theProfileEditorCompletesTheStoreData()
    {
        // The store lost its address: its data no longer counts as complete.
        QJsonObject profile { { "route", "merchant-profile-update" },
            { "secret_token", SandboxProcess::SECRET_TOKEN },
            { "session_id", DEMO_MERCHANT.session_id },
            { "user_phone", DEMO_MERCHANT.phone },
            { "business_phone", "01-445566" },
            { "whatsapp_linked", "967777123456" },
            { "management_phone", "967777123450" },
            { "address", "" },
            { "working_hours", "من 9 ص الى 10 م" },
            { "financial_info", "{}" },
            { "has_delivery", false },
            { "delivery_coverage", "لا يوجد توصيل" },
            { "warranty_info", "ضمان سنة على الأجهزة الجديدة" } };
        // Must come before the app starts, so that signing in picks up the profile without an
        // address. The reply is checked because everything below depends on that gap.
        QVERIFY(m_sandbox.devPost(QStringLiteral("/webhook/rudeviviz"), profile).toObject().value("success").toBool());

        E2eApp e2e;
        QVERIFY(e2e.startSignedIn(m_sandbox.settings(), DEMO_MERCHANT));
        QCOMPARE(textOf(e2e, "button_update_data"), QStringLiteral("✨ أضف بيانات متجرك"));
        // A lambda, so each use reads the status line as it stands then.
        const auto dashboardStatus = [&] { return statusOf(e2e, "dashboardController", "status"); };
        // The expected text is taken from the rule for this merchant's sector instead of being
        // written out here.
        const QString warning = StoreDataRule::warningFor(DEMO_MERCHANT.sector);

        // Off goes through; on is refused with the warning while the store data is missing.
        QVERIFY(e2e.press("employeeSwitch"));
        QTRY_VERIFY_WITH_TIMEOUT(!e2e.app->api().cache_employee_status(), 10000);
        // The switch has to be enabled again before the second press, or that press would not
        // reach it and the refusal would go untested.
        QTRY_VERIFY(e2e.find("employeeSwitch")->isEnabled());
        QVERIFY(e2e.press("employeeSwitch"));
        // Compared without waiting, so the refusal must be on the screen as soon as the press
        // returns.
        QCOMPARE(dashboardStatus(), warning);
        QVERIFY(!e2e.find("employeeSwitch")->property("checked").toBool());
        e2e.screenshot("profile-dashboard-warning");

        QVERIFY(e2e.openFromDashboard("update_data", ScreenRegistry::PROFILE_EDITOR));
        QVERIFY(e2e.waitShown("input_management_phone"));
        // The fields must show the values posted at the start, with the address as the one left to
        // fill in.
        QCOMPARE(textOf(e2e, "input_management_phone"), QStringLiteral("967777123450"));
        QCOMPARE(textOf(e2e, "input_working_hours"), QStringLiteral("من 9 ص الى 10 م"));
        QCOMPARE(textOf(e2e, "input_warranty_info"), QStringLiteral("ضمان سنة على الأجهزة الجديدة"));
        QCOMPARE(textOf(e2e, "input_address"), QString());
        e2e.screenshot("profile-editor-filled");
        const QString address = QStringLiteral("صنعاء - شارع الزبيري، جوار بنك الكريمي");
        QVERIFY(e2e.typeInto("input_address", address));
        // Limits the count below to the update sent by this submit.
        m_sandbox.clearRequests();
        QVERIFY(e2e.press("btn_submit"));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(e2e, "storeProfileController", "status"),
            QStringLiteral("✅ تم حفظ البيانات وتدريب مساعدك الذكي بنجاح!"),
            10000);
        QCOMPARE(textOf(e2e, "btn_submit"), QStringLiteral("💾 حفظ البيانات وتحديث نظام المساعد"));
        const QList<QJsonObject> sent = m_sandbox.requestsFor("merchant-profile-update");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().value("address").toString(), address);
        // A missing flag counts as false, so this passes only once the cached profile says it is
        // updated. It is polled because the cache may follow the success text.
        QTRY_VERIFY(JsonRead::flag(e2e.app->api().load_merchant_profile_cache(), "is_updated", false));
        e2e.screenshot("profile-editor-saved");

        e2e.back();
        QVERIFY(e2e.settled(ScreenRegistry::DASHBOARD));
        QCOMPARE(textOf(e2e, "button_update_data"), QStringLiteral("🔄 حدّث بيانات متجرك"));
        QVERIFY(e2e.press("employeeSwitch"));
        // The same press that was refused earlier now goes through: no warning at once, and the
        // cached status turns on within ten seconds.
        QVERIFY(dashboardStatus() != warning);
        QTRY_VERIFY_WITH_TIMEOUT(e2e.app->api().cache_employee_status(), 10000);
        e2e.screenshot("profile-dashboard-complete");
    }
};

// Provides main() and runs the two tests in declaration order, with the sandbox started once
// before them.
QTEST_MAIN(ConversationsJourneyTest)
#include "tst_conversationsjourney.moc"

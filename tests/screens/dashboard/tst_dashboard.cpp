/*
 * Drives the dashboard screen end to end and checks what it shows, sends, stores and opens. A test
 * builds a DashboardRig, usually fills the cache with loadStore, then calls start; that first load
 * counts as one sent request, so later counts build on 1. From there the test acts on the screen,
 * answers the waiting request itself and advances the rig's clock to make timers and fades run.
 * Texts, colours and durations are compared exactly, so a change to one of them in the screen has
 * to be made here too.
 */
#include "dashboardrig.h"
#include "labeltext.h"

#include "addressopening.h"
#include "apppalette.h"
#include "atomicfile.h"
#include "screenregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Look = DashboardButtonModel::Look;

// "id|label|look" for every button of a place, in order.
QStringList describe(const DashboardButtonModel &model)
{
    QStringList buttons;
    // The look is written as its enum number, so a mismatch prints as a digit after the last bar.
    // entry() builds the expected side in the same way, and the two formats must change together.
    for (const auto &button : model.buttons())
        buttons << button.id + u'|' + button.label + u'|' + QString::number(button.look);
    return buttons;
}

// Builds one expected line in the format of describe(), for example "products|label|n" with n the
// number of the look. The id goes through fromLatin1, so it must be plain Latin text; the Arabic
// label comes in as a QString.
QString entry(const char *id, const QString &label, Look look)
{
    return QString::fromLatin1(id) + u'|' + label + u'|' + QString::number(look);
}

// Two buttons have two faces under one id: "connection" carries CONNECT or CHECK_CONNECTION, and
// "update_data" carries UPDATE_DATA or ADD_DATA. The tests therefore compare the label and the
// look as well as the id.
const QString CONNECT = QStringLiteral("🔌 ربط الواتساب (ميزة إضافية)");
const QString CHECK_CONNECTION = QStringLiteral("🔄 فحص حالة اتصال الواتساب");
const QString SOCIAL = QStringLiteral("🌐 حسابات التواصل");
const QString CONVERSATIONS = QStringLiteral("💬 لوحة تحكم Kavora ماركت");
const QString UPDATE_DATA = QStringLiteral("🔄 حدّث بيانات متجرك");
const QString ADD_DATA = QStringLiteral("✨ أضف بيانات متجرك");

// The grid begins with these four in each sector tested, so the button after them sits at index 4.
// The recharge label ends in a space that is part of the compared text. The entries call entry()
// while the program's globals are being set up, which works because they depend on no global from
// another source file.
const QStringList FIXED_FOUR {
    entry("add_product", QStringLiteral("➕ إضافة منتج"), Look::Tile),
    entry("products", QStringLiteral("📦 قاعدة المنتجات"), Look::Tile),
    entry("recharge", QStringLiteral("💰 اشحن رصيد المساعد الذكي "), Look::Tile),
    entry("complaints", QStringLiteral("📋 سجل الطلبات والشكاوى"), Look::Tile),
};

// Shown when a switch request is lost in transport and also when the backend refuses with an empty
// message. A refusal with no message field at all has a different text, given in its row of
// theSwitch_data().
const QString SWITCH_DEFAULT_FAILURE
    = QStringLiteral("❌ فشل تحديث حالة المساعد، يرجى التحقق من باقة الاشتراك والاتصال.");

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// "_data", so both must be renamed together. There is no shared setup: each test builds its own
// rig, and state that outlives a rig has to be put back by hand.
class DashboardTest : public QObject {
    Q_OBJECT

private slots:
    // Covers both ways into the screen: with a filled cache it draws straight away and sends
    // nothing, with an empty one it asks for the data itself and says so until the answer lands.
    void aValidCacheShowsAtOnceAndAnInvalidOneLoadsOnce()
    {
        DashboardRig shown;
        shown.loadStore(DashboardRig::storeAnswer(2, DashboardRig::completeProfile()));
        shown.start();
        // The single request is the one loadStore made before the screen existed. A second would
        // mean that start loaded again over a valid cache.
        QCOMPARE(shown.main->sent.size(), 1);
        QCOMPARE(shown.screen->storeName(), QStringLiteral("متجر النور"));
        QVERIFY(shown.screen->status()->text().isEmpty());
        // Starting the screen also gives the notifications the session the rig signed in with,
        // "s-1".
        QCOMPARE(shown.notifications.current_user_id(), QStringLiteral("s-1"));

        DashboardRig loading;
        loading.start();
        // Here start is what sends the request, as loadStore was not called. The whole list is
        // compared, so a doubled load would fail as well.
        QCOMPARE(loading.sentRoutes(), QStringList { QStringLiteral("products-get") });
        // The expected text passes through LabelText because it mixes Arabic with a Latin name and
        // the status line holds the prepared form. The statuses in Arabic alone are compared as
        // they are.
        QCOMPARE(loading.screen->status()->text(),
            LabelText::forLabel(QStringLiteral("⏳ جاري مزامنة بيانات المتجر من Kavora-AI...")));
        QCOMPARE(loading.screen->status()->color(), AppPalette::color(AppPalette::Primary));
        loading.answer(DashboardRig::storeAnswer(0, {}));
        QCOMPARE(loading.screen->storeName(), QStringLiteral("متجر النور"));
        QVERIFY(loading.screen->status()->text().isEmpty());
    }

    // A failed refresh may change the status line and nothing else: the name, the figures and the
    // catalogue of the last good load stay.
    void aFailedLoadKeepsWhatWasShown()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile()));
        rig.start();
        rig.api->fetch_all_data_to_cache(true);
        // A non-zero first value, status 0 and an empty body make the request fail without any
        // answer from the backend; answer() passes 0 and 200 instead. The fetch has to come first
        // so that there is a request to fail.
        rig.main->respond(2, 0, {});
        QCOMPARE(rig.screen->status()->text(),
            QStringLiteral("⚠️ فشل تحديث البيانات، تحقق من اتصال السيرفر"));
        QCOMPARE(rig.screen->status()->color(), QColor(QStringLiteral("#C62828")));
        QCOMPARE(rig.screen->storeName(), QStringLiteral("متجر النور"));
        QCOMPARE(rig.screen->accountStats()->valueAt(0), QStringLiteral("120"));
        QVERIFY(!rig.screen->catalogueEmpty());
    }

    // Three inputs decide the buttons. A first visit gives the filled connect button, otherwise
    // the outlined check. Networks get the social accounts in the grid; phones and cars get the
    // conversations there and the social accounts among the quick actions. The update label
    // depends on which profile fields the sector needs. The product count is 3 throughout, as the
    // empty catalogue has its own test.
    void buttonsFollowSectorCatalogueAndStoreData_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<bool>("isFirst");
        QTest::addColumn<int>("products");
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("quickActions");

        // Enough for the networks sector, which then reads as updated, but not for cars, whose row
        // with the same profile still asks for the data to be added.
        const QJsonObject managementOnly { { "management_phone", "777000000" } };
        QTest::newRow("networks, first visit, management phone given")
            << "networks" << true << 3 << managementOnly
            << (FIXED_FOUR
                   + QStringList { entry("connection", CONNECT, Look::Filled),
                       entry("social_media", SOCIAL, Look::Outlined) })
            << QStringList { entry("update_data", UPDATE_DATA, Look::Outlined) };
        // The address alone does not count for networks: without a management phone the button
        // stays the filled "add" one.
        QTest::newRow("networks without a management phone")
            << "networks" << false << 3 << QJsonObject { { "address", "صنعاء" } }
            << (FIXED_FOUR
                   + QStringList { entry("connection", CHECK_CONNECTION, Look::Outlined),
                       entry("social_media", SOCIAL, Look::Outlined) })
            << QStringList { entry("update_data", ADD_DATA, Look::Filled) };
        QTest::newRow("phones, linked, profile complete")
            << "phones" << false << 3 << DashboardRig::completeProfile()
            << (FIXED_FOUR
                   + QStringList { entry("connection", CHECK_CONNECTION, Look::Outlined),
                       entry("conversations", CONVERSATIONS, Look::Tile) })
            << QStringList { entry("update_data", UPDATE_DATA, Look::Outlined),
                   entry("social_media", SOCIAL, Look::Outlined) };
        QTest::newRow("cars with only a management phone")
            << "cars" << true << 3 << managementOnly
            << (FIXED_FOUR
                   + QStringList { entry("connection", CONNECT, Look::Filled),
                       entry("conversations", CONVERSATIONS, Look::Tile) })
            << QStringList { entry("update_data", ADD_DATA, Look::Filled),
                   entry("social_media", SOCIAL, Look::Outlined) };
    }
    void buttonsFollowSectorCatalogueAndStoreData()
    {
        QFETCH(QString, sector);
        QFETCH(bool, isFirst);
        QFETCH(int, products);
        QFETCH(QJsonObject, profile);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, quickActions);

        DashboardRig rig(sector, isFirst);
        rig.loadStore(DashboardRig::storeAnswer(products, profile));
        rig.start();
        // The testers check the models' consistency on attaching and at each later change, and
        // report a violation as a test failure. They stand after start so that they see the filled
        // models.
        QAbstractItemModelTester gridTester(rig.screen->gridButtons());
        QAbstractItemModelTester quickTester(rig.screen->quickActions());
        QCOMPARE(describe(*rig.screen->gridButtons()), grid);
        QCOMPARE(describe(*rig.screen->quickActions()), quickActions);
        QCOMPARE(rig.screen->isNetworks(), sector == u"networks");
    }

    // The flag is recomputed on each load: zero products set it at the start, and a later answer
    // with one product clears it while the screen is open.
    void anEmptyCatalogueShowsTheFirstProductButton()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(0, {}));
        rig.start();
        QVERIFY(rig.screen->catalogueEmpty());
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(DashboardRig::storeAnswer(1, {}));
        QVERIFY(!rig.screen->catalogueEmpty());
    }

    // The two buttons read their state at different times. The update label is settled when the
    // screen starts and stays through later loads, even when the profile has become complete; the
    // connection button is worked out again after a load.
    void theUpdateDataLabelKeepsTheStartsDecisionButTheConnectionFollowsEachLoad()
    {
        DashboardRig rig(QStringLiteral("phones"), true);
        rig.loadStore(DashboardRig::storeAnswer(1, {}));
        rig.start();
        // The session is stored again with false where the rig had signed in with isFirst true,
        // and then read back. The next load makes the grid reflect it.
        rig.api->save_local_session("777123456", "s-1", "phones", false, "967");
        rig.api->check_auto_login();
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(DashboardRig::storeAnswer(1, DashboardRig::completeProfile()));
        // The start saw an empty profile, so the filled "add" button remains although the answer
        // just given holds a complete one.
        QCOMPARE(describe(*rig.screen->quickActions()).first(), entry("update_data", ADD_DATA, Look::Filled));
        QCOMPARE(describe(*rig.screen->gridButtons()).at(4), entry("connection", CHECK_CONNECTION, Look::Outlined));
    }

    void theAccountRowsShowADashUntilTheFirstLoad()
    {
        DashboardRig rig;
        rig.start();
        QAbstractItemModelTester tester(rig.screen->accountStats());
        // A dash marks a value that has not been loaded yet, as distinct from a zero or a missing
        // one. The screen started on an empty cache and its own request is still waiting here.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(rig.screen->accountStats()->valueAt(row), QStringLiteral("—"));
        rig.answer(DashboardRig::storeAnswer(1, {}));
        // The first three rows carry storeAnswer's 120, 900 and 50, the last with its unit. The
        // fourth has no matching value in that answer and turns from the dash into "not
        // specified", so loaded but absent looks different from not loaded.
        QCOMPARE(rig.screen->accountStats()->valueAt(0), QStringLiteral("120"));
        QCOMPARE(rig.screen->accountStats()->valueAt(1), QStringLiteral("900"));
        QCOMPARE(rig.screen->accountStats()->valueAt(2), QStringLiteral("50 منتج"));
        QCOMPARE(rig.screen->accountStats()->valueAt(3), QStringLiteral("غير محدد"));
    }

    // Each row is one flip of the switch. An empty answer means that the screen must hold the
    // request back and warn; otherwise the word picks the backend's reply. endsOn is the state
    // after that reply, so a refused or lost request ends where it started.
    void theSwitch_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<bool>("startsOn");
        QTest::addColumn<QString>("answer"); // "", "accepted", "refused", "refused-empty", "refused-bare", "transport"
        QTest::addColumn<bool>("endsOn");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("statusColor");

        const QJsonObject none;
        // The spaces around the number are deliberate test input: the networks row with this
        // profile expects the switch to go through, so they must not make the phone count as
        // missing.
        const QJsonObject managementOnly { { "management_phone", " 777000000 " } };
        // clang-format off
        const QString carsWarning = QStringLiteral("⚠️ يرجى تحديث بيانات متجرك الاساسية أولاً لضمان أفضل أداء لموظفك الذكي!");
        const QString networksWarning = QStringLiteral("⚠️ يرجى تحديث بيانات متجرك وإضافة (رقم الإدارة) لضمان عمل موظف الشبكات!");
        const QString switchedOn = QStringLiteral("✔️ تم تفعيل المساعد الذكي بنجاح، وهو جاهز للرد على عملائك الآن!");
        const QString switchedOff = QStringLiteral("🛑 تم إيقاف المساعد الذكي، وتجميد العمليات مؤقتاً.");
        // clang-format on

        QTest::newRow("cars, data missing, on: warned, nothing sent")
            << "cars" << none << false << "" << false << carsWarning << "#B45309";
        // Cars need more than the management phone, so the profile that lets networks switch on
        // still brings the warning here.
        QTest::newRow("cars, only a management phone, on: warned")
            << "cars" << managementOnly << false << "" << false << carsWarning << "#B45309";
        QTest::newRow("networks, no management phone, on: warned")
            << "networks" << QJsonObject { { "address", "صنعاء" } } << false << "" << false << networksWarning
            << "#B45309";
        QTest::newRow("networks, management phone alone, on: accepted")
            << "networks" << managementOnly << false << "accepted" << true << switchedOn << "#15803D";
        // Missing data blocks switching on, not switching off. A merchant must be able to stop the
        // assistant whatever the state of the profile.
        QTest::newRow("phones, data missing, off: always sent")
            << "phones" << none << true << "accepted" << false << switchedOff << "#15803D";
        QTest::newRow("phones, complete, on: refused with a reason")
            << "phones" << DashboardRig::completeProfile() << false << "refused" << false
            << QStringLiteral("❌ الباقة منتهية") << "#C62828";
        QTest::newRow("phones, complete, on: refused with an empty reason")
            << "phones" << DashboardRig::completeProfile() << false << "refused-empty" << false
            << SWITCH_DEFAULT_FAILURE << "#C62828";
        // With no message field the client supplies its own text, which differs from the one for
        // an empty message in the row above.
        QTest::newRow("phones, complete, on: refused without a reason")
            << "phones" << DashboardRig::completeProfile() << false << "refused-bare" << false
            << QStringLiteral("❌ فشل في تغيير حالة الموظف الذكي") << "#C62828";
        QTest::newRow("phones, complete, off: lost in transport")
            << "phones" << DashboardRig::completeProfile() << true << "transport" << true << SWITCH_DEFAULT_FAILURE
            << "#C62828";
    }
    // Follows one flip through its stages: the warning or the request, the state shown while
    // waiting, the settled state with its colour and hint, the cached value, and the moment when
    // the status line clears.
    void theSwitch()
    {
        QFETCH(QString, sector);
        QFETCH(QJsonObject, profile);
        QFETCH(bool, startsOn);
        QFETCH(QString, answer);
        QFETCH(bool, endsOn);
        QFETCH(QString, status);
        QFETCH(QString, statusColor);

        DashboardRig rig(sector);
        rig.loadStore(DashboardRig::storeAnswer(1, profile, startsOn));
        rig.start();
        EmployeeSwitch &toggle = *rig.screen->employee();
        QCOMPARE(toggle.is_active(), startsOn);
        // The spy must exist before the flip, as it counts only signals sent after it was
        // attached.
        QSignalSpy flashes(rig.screen.get(), &DashboardController::updateDataFlashRequested);

        toggle.flip();
        if (answer.isEmpty()) {
            // Still just the load from loadStore: the warning replaces the request, and the screen
            // is asked once to flash the update button.
            QCOMPARE(rig.main->sent.size(), 1);
            QCOMPARE(flashes.size(), 1);
        } else {
            // The request carries the wanted state, not the present one. The switch shows that
            // state at once and is disabled until the answer decides whether it stays: a start at
            // off sends true and already reads on.
            QCOMPARE(rig.sentRoutes().constLast(), QStringLiteral("employee-toggle"));
            QCOMPARE(rig.lastBody().value("employee_status").toBool(), !startsOn);
            QCOMPARE(toggle.is_active(), !startsOn);
            QVERIFY(!toggle.enabled());
            QCOMPARE(rig.screen->status()->text(), QStringLiteral("⏳ جاري تحديث حالة المساعد الذكي على السيرفر..."));
            // A second flip during the wait must be ignored. The count stays at 2, the load and
            // the one toggle; otherwise two opposite requests could be under way together.
            toggle.flip();
            QCOMPARE(rig.main->sent.size(), 2);
            if (answer == u"transport") {
                rig.main->respond(13, 0, {});
            } else {
                // Three refusals come out of this body: a reason that is shown to the merchant, an
                // empty reason, and no message field at all. The last two lead to different texts.
                QJsonObject body { { "route", "employee-toggle" }, { "success", answer == u"accepted" } };
                if (answer == u"refused")
                    body["message"] = "الباقة منتهية";
                if (answer == u"refused-empty")
                    body["message"] = "";
                rig.answer(body);
            }
            // The flash belongs to the missing-data warning alone; a refusal or a lost request
            // must not point the merchant at the profile.
            QCOMPARE(flashes.size(), 0);
        }
        QCOMPARE(toggle.is_active(), endsOn);
        QVERIFY(toggle.enabled());
        QCOMPARE(toggle.tint(), QColor(endsOn ? "#15803D" : "#E6EEF8"));
        QCOMPARE(toggle.hint(),
            endsOn ? QStringLiteral("🟢 يعمل الآن ويرد على عملائك تلقائياً")
                   : QStringLiteral("⚪ متوقف حالياً — لا يرد على العملاء"));
        QCOMPARE(rig.screen->status()->text(), status);
        QCOMPARE(rig.screen->status()->color(), QColor(statusColor));
        // The cache follows the backend, not the switch: it takes the new value when the change is
        // accepted and keeps startsOn after a warning, a refusal or a lost request.
        QCOMPARE(rig.api->cache_employee_status(), answer == u"accepted" ? endsOn : startsOn);

        // The warning and the answers have separate display times. The checks pin the exact edge:
        // the text is still there one millisecond before the end and gone at it.
        const int shownMs = answer.isEmpty() ? EmployeeSwitch::WARNING_SHOWN_MS : EmployeeSwitch::ANSWER_SHOWN_MS;
        rig.clock.advance(shownMs - 1);
        QCOMPARE(rig.screen->status()->text(), status);
        rig.clock.advance(1);
        QVERIFY(rig.screen->status()->text().isEmpty());
    }

    // The offer is open up to, but not including, UNDO_OFFERED_MS: one millisecond earlier the
    // undo is sent, at the limit itself it is not. In the "too late" row the status is left empty
    // because it is not compared.
    void undoASwitchOff_data()
    {
        QTest::addColumn<int>("undoAfterMs");
        QTest::addColumn<QString>("answer"); // "accepted", "refused", "transport"; "" when nothing may be sent
        QTest::addColumn<bool>("endsOn");
        QTest::addColumn<QString>("status");

        const QString switchedOn = QStringLiteral(
            "✔️ تم تفعيل المساعد الذكي بنجاح، وهو جاهز للرد على عملائك الآن!");
        QTest::newRow("at once") << 0 << "accepted" << true << switchedOn;
        QTest::newRow("in its last moment") << EmployeeSwitch::UNDO_OFFERED_MS - 1 << "accepted" << true << switchedOn;
        QTest::newRow("too late") << EmployeeSwitch::UNDO_OFFERED_MS << "" << false << QString();
        QTest::newRow("refused by the backend") << 1000 << "refused" << false << QStringLiteral("❌ الباقة منتهية");
        QTest::newRow("lost in transport") << 1000 << "transport" << false << SWITCH_DEFAULT_FAILURE;
    }

    // A confirmed switch-off offers for five seconds to switch the bot on again by the same request.
    void undoASwitchOff()
    {
        QFETCH(int, undoAfterMs);
        QFETCH(QString, answer);
        QFETCH(bool, endsOn);
        QFETCH(QString, status);

        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile(), true));
        rig.start();
        EmployeeSwitch &toggle = *rig.screen->employee();
        toggle.flip();
        // The offer waits for the backend's confirmation. While the switch-off is still unanswered
        // there is nothing certain to undo.
        QVERIFY(!toggle.undo_offered());
        rig.answer({ { "route", "employee-toggle" }, { "success", true } });
        QVERIFY(toggle.undo_offered());
        // Taken after the switch-off was confirmed, so the undo shows as exactly one more request,
        // or none when it came too late.
        const qsizetype sent = rig.main->sent.size();

        rig.clock.advance(undoAfterMs);
        toggle.undo_switch_off();
        // The offer is gone as soon as it is used, before the answer, so pressing twice cannot
        // send a second request.
        QVERIFY(!toggle.undo_offered());
        if (answer.isEmpty()) {
            QCOMPARE(rig.main->sent.size(), sent);
        } else {
            QCOMPARE(rig.main->sent.size(), sent + 1);
            QCOMPARE(rig.sentRoutes().constLast(), QStringLiteral("employee-toggle"));
            // The undo is an ordinary toggle request with true as the wanted state, and it is
            // answered in the same ways as one made by hand.
            QCOMPARE(rig.lastBody().value("employee_status").toBool(), true);
            if (answer == u"transport") {
                rig.main->respond(13, 0, {});
            } else {
                QJsonObject body { { "route", "employee-toggle" }, { "success", answer == u"accepted" } };
                if (answer == u"refused")
                    body["message"] = "الباقة منتهية";
                rig.answer(body);
            }
            QCOMPARE(rig.screen->status()->text(), status);
        }
        QCOMPARE(toggle.is_active(), endsOn);
        // The confirmed switch-off had already stored false. An accepted undo stores true; a
        // refused, lost or late one leaves false in place.
        QCOMPARE(rig.api->cache_employee_status(), endsOn);
        QVERIFY(toggle.enabled());
        // A failed undo leaves the bot off with nothing more to undo.
        QVERIFY(!toggle.undo_offered());
    }

    // The three outcomes that must not lead to an offer: a change in the other direction, and two
    // switch-offs that the backend did not confirm.
    void onlyAConfirmedSwitchOffIsUndone_data()
    {
        QTest::addColumn<bool>("startsOn");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a switch-on") << false << "accepted";
        QTest::newRow("a refused switch-off") << true << "refused";
        QTest::newRow("a switch-off lost in transport") << true << "transport";
    }

    void onlyAConfirmedSwitchOffIsUndone()
    {
        QFETCH(bool, startsOn);
        QFETCH(QString, answer);
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile(), startsOn));
        rig.start();
        EmployeeSwitch &toggle = *rig.screen->employee();
        // Counting the signal as well as reading the final state catches an offer that appears
        // briefly and is withdrawn again.
        QSignalSpy offers(&toggle, &EmployeeSwitch::undoChanged);
        toggle.flip();
        if (answer == u"transport")
            rig.main->respond(13, 0, {});
        else
            rig.answer({ { "route", "employee-toggle" }, { "success", answer == u"accepted" } });
        QVERIFY(!toggle.undo_offered());
        QCOMPARE(offers.size(), 0);
        const qsizetype sent = rig.main->sent.size();
        // Calling the undo without an offer has to be harmless, so that a late press from the page
        // does not switch anything.
        toggle.undo_switch_off();
        QCOMPARE(rig.main->sent.size(), sent);
    }

    // The undo lasts five seconds of the screen's time: the assistant's pause holds it.
    void theUndoWaitsOutThePause()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile(), true));
        rig.start();
        EmployeeSwitch &toggle = *rig.screen->employee();
        toggle.flip();
        rig.answer({ { "route", "employee-toggle" }, { "success", true } });
        rig.clock.advance(1000);
        rig.pause.setPaused(true);
        // Twice the whole offer passes while paused. If paused time counted, the offer would have
        // lapsed here.
        rig.clock.advance(EmployeeSwitch::UNDO_OFFERED_MS * 2);
        QVERIFY(toggle.undo_offered());
        rig.pause.setPaused(false);
        // 1000 ms ran before the pause, so this brings the counted time to 1000 + UNDO_OFFERED_MS
        // - 1001, one millisecond short of the limit. The next step of 1 ms ends the offer.
        rig.clock.advance(EmployeeSwitch::UNDO_OFFERED_MS - 1001);
        QVERIFY(toggle.undo_offered());
        rig.clock.advance(1);
        QVERIFY(!toggle.undo_offered());
    }

    // The switch's warning starts a timer to clear the status line, and a failed load then puts
    // its own text there. The older timer must clear only the text it was started for.
    void aNewerStatusOutlivesTheOlderTimer()
    {
        DashboardRig rig(QStringLiteral("cars"));
        rig.loadStore(DashboardRig::storeAnswer(1, {}));
        rig.start();
        rig.screen->employee()->flip();
        rig.clock.advance(2000);
        rig.api->fetch_all_data_to_cache(true);
        rig.main->respond(2, 0, {});
        // 3000 ms have now passed since the warning but 1000 ms since the load failed, so a
        // clearing left over from the warning would have removed the newer message.
        rig.clock.advance(1000);
        QCOMPARE(rig.screen->status()->text(),
            QStringLiteral("⚠️ فشل تحديث البيانات، تحقق من اتصال السيرفر"));
    }

    // Each row names a button id, the screen it leads to and how long the change is held after the
    // fade. The empty catalogue's first-product button shares its target with add_product, and the
    // profile editor is held twice as long as the others.
    void destinations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("holdMs"); // -1: at once, without the fade

        QTest::newRow("add product") << "add_product" << ScreenRegistry::ADD_PRODUCT << 500;
        QTest::newRow("products") << "products" << ScreenRegistry::PRODUCTS << 500;
        QTest::newRow("recharge") << "recharge" << ScreenRegistry::RECHARGE << 500;
        QTest::newRow("complaints") << "complaints" << ScreenRegistry::COMPLAINTS << 500;
        QTest::newRow("conversations") << "conversations" << ScreenRegistry::CHAT_VIEWER << 500;
        QTest::newRow("update data") << "update_data" << ScreenRegistry::PROFILE_EDITOR << 1000;
        QTest::newRow("first product") << "first_product" << ScreenRegistry::ADD_PRODUCT << 500;
        QTest::newRow("connection") << "connection" << ScreenRegistry::STATUS_CHECKER << -1;
    }
    void destinations()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(int, holdMs);

        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, {}));
        rig.start();
        rig.screen->openDestination(button);
        // Pressed twice on purpose: the second press must not queue another change, so a single
        // scene and at most one running sequence are expected below.
        rig.screen->openDestination(button);
        if (holdMs >= 0) {
            QVERIFY(rig.scenes.isEmpty());
            // With a hold of 500 the change is due at FADE_MS + 500. It must not have happened one
            // millisecond earlier and must have happened at that point.
            rig.clock.advance(SceneTransition::FADE_MS + holdMs - 1);
            QVERIFY(rig.scenes.isEmpty());
            rig.clock.advance(1);
        }
        QCOMPARE(rig.scenes, QStringList { screen });
        // A faded change still has its sequence running when the new scene has been set; the
        // direct one for the connection button starts none.
        QCOMPARE(rig.transition.runningSequences(), holdMs >= 0 ? 1 : 0);
    }

    // Opens three layers at once and expects one back request to close one layer, the topmost
    // first. The app quits when nothing is left to close.
    void theBackRequestClosesTheQrCardThenTheDrawerThenTheAssistantThenQuits()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, {}));
        rig.start();
        rig.screen->_open_profile_drawer();
        rig.screen->botLink()->_show_bot_qr_dialog();
        // The assistant's overlay is a fake, so it is opened by setting its flag; closing it
        // through the back request clears the same flag.
        rig.overlay.open = true;
        rig.transition.deliver_back_request();
        QVERIFY(!rig.screen->botLink()->qr_dialog_open());
        QVERIFY(rig.screen->drawerOpen());
        rig.transition.deliver_back_request();
        QVERIFY(!rig.screen->drawerOpen());
        QVERIFY(rig.overlay.open);
        rig.transition.deliver_back_request();
        QVERIFY(!rig.overlay.open);
        QCOMPARE(rig.platform.quitRequests, 0);
        // A dialog opened later counts as a layer too: the request closes it and the quit comes
        // with the next one.
        rig.screen->_show_fancy_logout_dialog();
        rig.transition.deliver_back_request();
        QVERIFY(rig.screen->openDialog().isEmpty());
        QCOMPARE(rig.platform.quitRequests, 0);
        rig.transition.deliver_back_request();
        QCOMPARE(rig.platform.quitRequests, 1);
    }

    // Once the subscription is being stopped there is no way back, and no way out of the app
    // either: the request is taken and the dialog waits for the backend.
    void theBackRequestWaitsWithTheStoppingLogout()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, {}));
        rig.start();
        rig.screen->_show_fancy_logout_dialog();
        rig.screen->logoutAndStopAssistant();
        rig.transition.deliver_back_request();
        // Repeated so that neither the first nor an impatient second request closes the dialog,
        // quits or starts a scene change. The logout request stays unanswered throughout.
        rig.transition.deliver_back_request();
        QCOMPARE(rig.screen->openDialog(), QStringLiteral("logout"));
        QCOMPARE(rig.platform.quitRequests, 0);
        QCOMPARE(rig.transition.runningSequences(), 0);
    }

    // Follows the drawer, the contact dialog and the social dialog, and compares the addresses
    // handed to the platform in the order of the presses. Opening the contact dialog closes the
    // drawer, while opening an address leaves its dialog on show.
    void theDialogsOpenTheServicesAddresses()
    {
        DashboardRig rig;
        rig.start();
        rig.screen->_open_profile_drawer();
        rig.screen->_show_contact_us_dialog();
        QVERIFY(!rig.screen->drawerOpen());
        QCOMPARE(rig.screen->openDialog(), QStringLiteral("contact"));
        rig.screen->contactAssistant();
        rig.screen->contactSupport();
        rig.screen->closeDialog();
        rig.screen->_show_social_media_dialog();
        rig.screen->open_facebook();
        QCOMPARE(rig.screen->openDialog(), QStringLiteral("social"));

        QStringList opened;
        // The encoded form is compared because QUrl's usual text form decodes many characters;
        // this way the exact percent encoding of the Arabic message, with %20 for a space, is
        // checked.
        for (const QUrl &url : rig.platform.openedUrls)
            opened << QString::fromLatin1(url.toEncoded());
        QCOMPARE(opened,
            (QStringList {
                "https://wa.me/967770000002?text=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7%D9%8B%D8%8C%20%D8%A3%D8%B1%D9%8A%D8%AF%20%D8%A7%D9%84%D8%AA%D8%AD%D8%AF%D8%AB%20%D9%85%D8%B9%20%D8%A7%D9%84%D9%85%D8%B3%D8%A7%D8%B9%D8%AF%20%D8%A7%D9%84%D8%B0%D9%83%D9%8A",
                "https://wa.me/967770000001?text=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7%D9%8B%D8%8C%20%D8%A3%D8%AD%D8%AA%D8%A7%D8%AC%20%D8%A5%D9%84%D9%89%20%D9%85%D8%B3%D8%A7%D8%B9%D8%AF%D8%A9%20%D8%AA%D9%82%D9%86%D9%8A%D8%A9%20%D9%81%D9%8A%20%D8%AA%D8%B7%D8%A8%D9%8A%D9%82%20Kavora-AI",
                "https://www.facebook.com/kavora.ai",
            }));
    }

    void anAddressThePhoneCannotOpenIsReported_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("address"); // "": the store's bot link
        QTest::newRow("the bot link in the header") << "botLink"
                                                    << ""
                                                    << "";
        QTest::newRow("facebook, from its dialog") << "facebook"
                                                   << "social"
                                                   << "https://www.facebook.com/kavora.ai";
        QTest::newRow("support, from the contact dialog") << "support"
                                                          << "contact"
                                                          << "https://wa.me/967770000001";
    }

    // Nothing opening is said in the status line; a dialog that would hide it closes.
    void anAddressThePhoneCannotOpenIsReported()
    {
        QFETCH(QString, press);
        QFETCH(QString, dialog);
        QFETCH(QString, address);
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile()));
        rig.start();
        // The fake platform now reports that nothing opened. It still records the address, so the
        // test can check both what was tried and how the failure is told.
        rig.platform.opensAddresses = false;
        if (dialog == u"social")
            rig.screen->_show_social_media_dialog();
        if (dialog == u"contact")
            rig.screen->_show_contact_us_dialog();
        if (press == u"botLink")
            rig.screen->botLink()->open_bot_link();
        else if (press == u"facebook")
            rig.screen->open_facebook();
        else
            rig.screen->contactSupport();

        QCOMPARE(rig.platform.openedUrls.size(), 1);
        const QString expected = address.isEmpty() ? rig.screen->botLink()->bot_link() : address;
        // A prefix is enough because the support address goes on with a prepared message. For the
        // header's link the expected value is the store's own, read from the screen.
        QVERIFY(rig.platform.openedUrls.constFirst().toString().startsWith(expected));
        QCOMPARE(rig.screen->status()->text(), AddressOpening::notOpenedText());
        QCOMPARE(rig.screen->status()->kind(), StatusLine::Kind::Warning);
        // Also holds for the header link, where no dialog was open. For the other two rows it
        // shows that the dialog stepped aside so that the warning can be read.
        QVERIFY(rig.screen->openDialog().isEmpty());
        rig.clock.advance(AddressOpening::NOT_OPENED_SHOWN_MS);
        QVERIFY(rig.screen->status()->text().isEmpty());

        // An address the phone takes says nothing, and a dialog stays open.
        rig.platform.opensAddresses = true;
        rig.screen->_show_social_media_dialog();
        rig.screen->open_facebook();
        QVERIFY(rig.screen->status()->text().isEmpty());
        QCOMPARE(rig.screen->openDialog(), QStringLiteral("social"));
    }

    // A dashboard built ahead while the splash hands over shows the cached store before it is on
    // screen, and its start leaves what it drew as it is.
    void aDashboardBuiltAheadShowsTheCachedStoreBeforeItStarts()
    {
        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile()));
        rig.start();
        rig.transition.change_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD), 1.0);
        // Declared after the rig and so destroyed before it, which keeps the services it is wired
        // to alive for its whole life. The rig's first screen still exists beside it while the
        // scene changes.
        DashboardController ahead;
        rig.wire(ahead);
        // Completing the component is enough to draw from the cache; starting is a separate, later
        // step.
        ahead.componentComplete();
        QVERIFY(!ahead.isStarted());
        QCOMPARE(ahead.storeName(), QStringLiteral("متجر النور"));
        QVERIFY(ahead.glance()->loaded());
        QCOMPARE(ahead.accountStats()->valueAt(0), QStringLiteral("120"));

        // Attached after the first drawing, so the spies see just what the start itself causes. A
        // count above zero would mean that the figures are drawn a second time in front of the
        // merchant.
        QSignalSpy tilesRedrawn(ahead.glance(), &StoreAtAGlance::changed);
        QSignalSpy statsRedrawn(ahead.accountStats(), &QAbstractItemModel::dataChanged);
        // Lets the scene change requested above run far enough for the waiting dashboard to be
        // started.
        rig.clock.advance(400 + 1000);
        QVERIFY(ahead.isStarted());
        QCOMPARE(tilesRedrawn.count(), 0);
        QCOMPARE(statsRedrawn.count(), 0);
    }

    // The glance reads the cache's records and figures against the screen's clock.
    void theGlanceShowsTheCachesFigures()
    {
        DashboardRig rig;
        // The clock is set before the load and the start, since "today" and the days left are
        // measured from it rather than from the real date.
        rig.clock.setNow(QDateTime(QDate(2026, 12, 31), QTime(15, 0), Qt::UTC));
        QJsonObject answer = DashboardRig::storeAnswer(1, DashboardRig::completeProfile());
        // Wraps each date in a record with the same phone, so two records from one customer on one
        // day have to count as two.
        const auto dated = [](std::initializer_list<const char *> dates) {
            QJsonArray list;
            for (const char *date : dates)
                list.append(QJsonObject { { "fields", QJsonObject { { "date", date }, { "phone", "777100001" } } } });
            return list;
        };
        // Two date formats, with a time, stand for the same day and both count; the day before
        // does not. That makes 2 orders, and of the two complaints 1 is from today.
        answer["orders"] = dated({ "2026-12-31 09:00", "31/12/2026 11:30", "2026-12-30" });
        answer["complaints"] = dated({ "2026-12-31", "2026-11-02" });
        answer["remaining_chats"] = 15;
        answer["package_expiry"] = "2027-03-31";
        rig.loadStore(answer);
        rig.start();
        const StoreAtAGlance &glance = *rig.screen->glance();
        const auto values = [&glance] {
            QStringList shown;
            for (const QVariant &tile : glance.tiles())
                shown << tile.toMap().value("value").toString();
            return shown;
        };
        QVERIFY(glance.loaded());
        // Orders today, complaints today, remaining chats and days left. From 31 December to 31
        // March are 31 + 28 + 31 = 90 days.
        QCOMPARE(values(), (QStringList { "2", "1", "15", "90" }));
        QCOMPARE(glance.tiles().constFirst().toMap().value("spoken").toString(),
            QStringLiteral("🛒 طلبات اليوم: 2"));
        QVERIFY(glance.warningShown());
        QCOMPARE(glance.warningText(),
            QStringLiteral(
                "⚠️ رصيد المحادثات يوشك على النفاد، المتبقي منه: 15."));

        // A later load (a recharge, the next day) is what the glance shows next.
        rig.clock.setNow(QDateTime(QDate(2027, 3, 28), QTime(12, 0), Qt::UTC));
        // With the clock on 28 March the old records are no longer from today, giving 0 and 0, and
        // 3 days remain. At 400 chats the balance warning gives way to the one about the package's
        // end.
        answer["remaining_chats"] = 400;
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(answer);
        QCOMPARE(values(), (QStringList { "0", "0", "400", "3" }));
        QCOMPARE(glance.warningText(),
            QStringLiteral("⏰ تنتهي باقتك خلال 3 أيام، جدّدها ليبقى المساعد الذكي في خدمة عملائك."));

        // A failed load keeps the figures the merchant saw.
        rig.api->fetch_all_data_to_cache(true);
        rig.main->respond(2, 0, {});
        QCOMPARE(values(), (QStringList { "0", "0", "400", "3" }));
    }

    // Whichever way the merchant leaves, and whatever the backend says to stopping, the session on
    // the device ends and the login follows. A refusal or a lost request must not keep anyone
    // signed in.
    void bothLogoutsWipeTheSessionAndLeadToTheLogin_data()
    {
        QTest::addColumn<QString>("way"); // "device", or the answer to "logout"
        QTest::newRow("this device only") << "device";
        QTest::newRow("stop, confirmed") << "confirmed";
        QTest::newRow("stop, refused") << "refused";
        QTest::newRow("stop, lost in transport") << "transport";
    }
    void bothLogoutsWipeTheSessionAndLeadToTheLogin()
    {
        QFETCH(QString, way);

        DashboardRig rig;
        rig.loadStore(DashboardRig::storeAnswer(1, DashboardRig::completeProfile()));
        const DataFolder &folder = rig.api->dataFolder();
        for (const char *name : { DataFolder::STORE_LOGO_FILE, DataFolder::TUTORIAL_FILE, DataFolder::BOT_QR_FILE })
            QVERIFY(AtomicFile::write(folder.filePath(name), "x"));
        rig.start();
        rig.screen->_show_fancy_logout_dialog();

        if (way == u"device") {
            rig.screen->logoutFromDevice();
            // Leaving on this device alone does not contact the backend: the one request is still
            // the load.
            QCOMPARE(rig.main->sent.size(), 1);
        } else {
            rig.screen->logoutAndStopAssistant();
            QVERIFY(rig.screen->logoutBusy());
            QCOMPARE(rig.sentRoutes().constLast(), QStringLiteral("logout"));
            // While the stop is under way the dialog cannot be closed, and ten seconds without an
            // answer do not lead on either. The screen moves after the answer or the failure.
            rig.screen->closeDialog();
            QCOMPARE(rig.screen->openDialog(), QStringLiteral("logout"));
            rig.clock.advance(10000);
            QVERIFY(rig.scenes.isEmpty());
            if (way == u"transport")
                rig.main->respond(6, 0, {});
            else
                rig.answer({ { "route", "logout" }, { "success", way == u"confirmed" } });
        }
        // The store's logo, the session and the profile cache belong to the signed-in merchant and
        // go. The tutorial flag and the bot's QR picture stay, so the next login does not start
        // the tutorial over.
        QVERIFY(!folder.exists(DataFolder::STORE_LOGO_FILE));
        QVERIFY(!folder.exists(DataFolder::SESSION_FILE));
        QVERIFY(!folder.exists(DataFolder::PROFILE_CACHE_FILE));
        QVERIFY(folder.exists(DataFolder::TUTORIAL_FILE));
        QVERIFY(folder.exists(DataFolder::BOT_QR_FILE));
        // The login comes after the fade and a hold of 2000 ms, counted from the logout's
        // completion; the wait before the answer does not shorten it.
        rig.clock.advance(SceneTransition::FADE_MS + 2000 - 1);
        QVERIFY(rig.scenes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.scenes, QStringList { ScreenRegistry::LOGIN });
    }

    // The tutorial needs both an empty catalogue and no flag file; either a product or the flag is
    // enough to hide it. Networks get 4 steps, cars 5, and 0 stands for not shown.
    void theTutorial_data()
    {
        QTest::addColumn<bool>("flagFile");
        QTest::addColumn<int>("products");
        QTest::addColumn<QString>("sector");
        QTest::addColumn<int>("steps"); // 0: not shown

        QTest::newRow("networks, new") << false << 0 << "networks" << 4;
        QTest::newRow("cars, new") << false << 0 << "cars" << 5;
        QTest::newRow("dismissed before") << true << 0 << "phones" << 0;
        QTest::newRow("a product, no flag") << false << 1 << "phones" << 0;
        QTest::newRow("a product and the flag") << true << 1 << "networks" << 0;
    }
    void theTutorial()
    {
        QFETCH(bool, flagFile);
        QFETCH(int, products);
        QFETCH(QString, sector);
        QFETCH(int, steps);

        DashboardRig rig(sector);
        const QString flag = rig.api->dataFolder().filePath(DataFolder::TUTORIAL_FILE);
        // Written before the load and the start, as the screen decides then whether to show the
        // tutorial.
        if (flagFile)
            QVERIFY(AtomicFile::write(flag, "viewed"));
        rig.loadStore(DashboardRig::storeAnswer(products, {}));
        rig.start();
        QCOMPARE(rig.screen->tutorialShown(), steps > 0);
        if (steps == 0)
            return;
        TutorialContent &tutorial = *rig.screen->tutorial();
        QAbstractItemModelTester tester(&tutorial);
        QCOMPARE(tutorial.stepCount(), steps);
        QCOMPARE(tutorial.titleLead(),
            sector == u"networks" ? QStringLiteral("👋 مرحباً بك في") : QStringLiteral("🎉 مبروك، متجرك جاهز على"));
        // The last step has an accent of its own, written into its rich text as a colour code, so
        // a scheme change has to rebuild the text and not just repaint it.
        QVERIFY(tutorial.stepAt(steps - 1).contains(QStringLiteral("#047857")));
        // A change of scheme redraws the accents of the tutorial on show.
        QSignalSpy redrawn(&tutorial, &TutorialContent::contentChanged);
        AppPalette::setScheme(AppPalette::Scheme::Dark);
        QCOMPARE(redrawn.size(), 1);
        QVERIFY(tutorial.stepAt(steps - 1).contains(AppPalette::hex(AppPalette::TutorialLastAccent)));
        QVERIFY(tutorial.titleText().contains(AppPalette::hex(AppPalette::TutorialAccent)));
        // The scheme is set through static calls and outlives the rig, so it is put back for the
        // tests that expect the light colours.
        AppPalette::setScheme(AppPalette::Scheme::Light);
        // Only Latin names are isolated: an isolate that also held the Arabic word after the name
        // would be laid out left to right, the title's closing mark on the wrong side of that word.
        const QString title = tutorial.titleText();
        // Walks from one opening isolate mark to the next and takes what stands before its closing
        // mark. With marks at 5 and 12, mid(6, 6) yields the six characters between them.
        for (qsizetype start = title.indexOf(QChar(0x2068)); start >= 0;
             start = title.indexOf(QChar(0x2068), start + 1)) {
            const QString run = title.mid(start + 1, title.indexOf(QChar(0x2069), start) - start - 1);
            QVERIFY2(std::none_of(run.begin(),
                         run.end(),
                         [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR; }),
                qPrintable(run));
        }

        // The back request sets it aside for the visit; it is not dismissed and does not quit.
        {
            DashboardRig visit(sector);
            visit.loadStore(DashboardRig::storeAnswer(products, {}));
            visit.start();
            QVERIFY(visit.screen->tutorialShown());
            visit.transition.deliver_back_request();
            QVERIFY(!visit.screen->tutorialShown());
            QCOMPARE(visit.platform.quitRequests, 0);
            // A load with an empty catalogue and no flag would normally call for the tutorial. It
            // stays hidden because it was set aside on this visit, and the missing flag file lets
            // a later visit show it again.
            visit.api->fetch_all_data_to_cache(true);
            visit.answer(DashboardRig::storeAnswer(0, {}));
            QVERIFY(!visit.screen->tutorialShown());
            QVERIFY(!visit.api->dataFolder().exists(DataFolder::TUTORIAL_FILE));
        }

        rig.screen->dismissTutorial();
        QVERIFY(!rig.screen->tutorialShown());
        // Dismissing is what writes the flag. A missing file reads as an empty array here and
        // fails the comparison instead of breaking the test.
        QCOMPARE(AtomicFile::read(flag).value_or(QByteArray()), QByteArray("viewed"));
        rig.api->fetch_all_data_to_cache(true);
        rig.answer(DashboardRig::storeAnswer(0, {}));
        QVERIFY(!rig.screen->tutorialShown());
    }

    void aTallPageShrinksButNeverBelowSixtyPercentAndScrollsBeyond_data()
    {
        QTest::addColumn<qreal>("natural");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("scrolls");

        QTest::newRow("fits") << 700.0 << 860.0 << 1.0 << false;
        // The expected 0.8 lies just under the plain quotient 810 / 1000 = 0.81, so the scale is
        // not simply the height divided by the natural height.
        QTest::newRow("a little tall") << 1000.0 << 810.0 << 0.8 << false;
        // Fitting 3000 into 860 would take a scale below 0.3. It stops at 0.6, which leaves a page
        // of 1800, still taller than the view, so it scrolls.
        QTest::newRow("far too tall") << 3000.0 << 860.0 << 0.6 << true;
        // Before the layout has given a height the page keeps its full scale; a scale of 0 from
        // the missing height would make it vanish.
        QTest::newRow("no height yet") << 1000.0 << 0.0 << 1.0 << false;
    }
    void aTallPageShrinksButNeverBelowSixtyPercentAndScrollsBeyond()
    {
        QFETCH(qreal, natural);
        QFETCH(qreal, height);
        QFETCH(qreal, scale);

        DashboardRig rig;
        rig.start();
        // Replaces the 860 that the rig's start had set, so the scale must follow a view size that
        // changes after the start.
        rig.screen->setViewSize({ 412, height });
        rig.screen->setNaturalHeight(natural);
        QCOMPARE(rig.screen->pageScale(), scale);
        QCOMPARE(rig.screen->scaledPageHeight(), natural * scale);
        // QTEST reads the expected value from the "scrolls" column by itself, which is why that
        // column is not fetched above.
        QTEST(rig.screen->pageScrolls(), "scrolls");
    }
};

// Runs on a core application without a window system, so the tests reach the controllers and
// models but no drawn page. The generated moc code is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(DashboardTest)
#include "tst_dashboard.moc"

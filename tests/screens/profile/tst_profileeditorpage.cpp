#include "appscreens.h"
#include "backendoutage.h"
#include "pageharness.h"
#include "profilerig.h"
#include "sandboxprocess.h"
#include "screenregistry.h"
#include "storeprofileentries.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

const QString PAGE = AppScreens::registry().pageFor(ScreenRegistry::PROFILE_EDITOR).toString();

// Scrolls the form so that a finger can reach the item, as the merchant would before pressing it.
void scrollTo(const PageHarness &page, const char *objectName)
{
    auto *flick = page.find<QQuickItem>(QStringLiteral("profileFlick"));
    auto *content = flick->property("contentItem").value<QQuickItem *>();
    const qreal top = page.find(QLatin1String(objectName))->mapToItem(content, QPointF()).y();
    const qreal bottom = qMax(0.0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", qBound(0.0, top - flick->height() / 2, bottom));
}

} // namespace

// The store profile form drawn offscreen for the three sector classes, kept as screenshots
// at a small and a large phone.
class ProfileEditorPageTest : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        QVERIFY(m_sandbox.runAgainIfStopped());
        m_sandbox.restoreDemoData();
    }

    void theFormOfEachSectorIsDrawnAndReadable_data()
    {
        QTest::addColumn<QString>("merchant");
        QTest::addColumn<QSize>("size");
        for (const char *merchant : { "phones", "networks", "cars" }) {
            for (const QSize size : { QSize(360, 640), QSize(412, 915) }) {
                const QByteArray name = QByteArray(merchant) + '_' + QByteArray::number(size.width()) + 'x'
                    + QByteArray::number(size.height());
                QTest::newRow(name.constData()) << QString::fromLatin1(merchant) << size;
            }
        }
    }

    void theFormOfEachSectorIsDrawnAndReadable()
    {
        QFETCH(QString, merchant);
        QFETCH(QSize, size);
        const DemoMerchant &who = merchant == u"phones" ? DemoMerchants::PHONE_SHOP
            : merchant == u"networks"                   ? DemoMerchants::NETWORK
                                                        : DemoMerchants::SHOWROOM;
        ProfileRig rig(m_sandbox.settings(), who);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE, size);
        QVERIFY(page.page());
        QVERIFY(page.find("input_management_phone"));
        const bool networks = merchant == u"networks";
        QCOMPARE(page.find("check_bank") != nullptr, !networks);
        if (!networks) {
            // The phone shop's backend profile holds a bank transfer and the jeeb wallet, the showroom's none.
            const bool paid = merchant == u"phones";
            QCOMPARE(page.find("input_bank_name")->isVisible(), paid);
            QCOMPARE(page.find("input_wallet_jeeb")->isVisible(), paid);
            // Ticked through the screen reader's action or a click, each ends ticked for the screenshots.
            for (int press = 0; press < (paid ? 2 : 1); ++press) {
                QVERIFY(page.pressAccessibly(QStringLiteral("check_bank")));
                QTRY_COMPARE(page.find("input_bank_name")->isVisible(), paid == (press == 1));
                scrollTo(page, "check_wallet_jeeb");
                QVERIFY(page.click(QStringLiteral("check_wallet_jeeb")));
                QTRY_COMPARE(page.find("input_wallet_jeeb")->isVisible(), paid == (press == 1));
            }
            page.find<QQuickItem>(QStringLiteral("profileFlick"))->setProperty("contentY", 0);
        }
        VERIFY_ACCESSIBLE(page);
        const QString name = QStringLiteral("profile_%1_%2x%3").arg(merchant).arg(size.width()).arg(size.height());
        page.screenshot(name);

        auto *flick = page.find<QQuickItem>(QStringLiteral("profileFlick"));
        flick->setProperty("contentY", qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
        QVERIFY(!page.accessible(QStringLiteral("input_management_phone"))->state().readOnly);
        QVERIFY(page.pressAccessibly(QStringLiteral("btn_submit")));
        // The form is locked while the backend saves it, and a screen reader hears so.
        QVERIFY(page.find("input_management_phone")->property("readOnly").toBool());
        QVERIFY(page.accessible(QStringLiteral("input_management_phone"))->state().readOnly);
        QTRY_VERIFY(!page.find("lbl_status")->property("text").toString().isEmpty());
        page.screenshot(name + QStringLiteral("_end"));
        VERIFY_EVERY_SIZE(page, "profile_" + merchant + "_end");
    }

    // An empty field that gets its first character shows its caption above it; the caption's
    // height must follow from its text alone, or the layout loops on every keystroke.
    void aFieldsCaptionAppearsAsItIsFilled()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
        // The showroom has no bank transfer yet, so its bank fields open empty.
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::SHOWROOM);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        QVERIFY(page.pressAccessibly(QStringLiteral("check_bank")));
        auto *field = page.find<QQuickItem>(QStringLiteral("input_bank_name"));
        QTRY_VERIFY(field->isVisible());
        QCOMPARE(field->property("length").toInt(), 0);
        const qreal emptyTop = field->y();
        field->forceActiveFocus();
        for (const char letter : QByteArrayLiteral("Kuraimi"))
            QTest::keyClick(page.window(), letter);
        QCOMPARE(field->property("text").toString(), QStringLiteral("Kuraimi"));
        QTRY_VERIFY(field->y() > emptyTop);
    }

    // With the backend out of reach the form says it shows the saved profile. The retry asks for the store again
    // and fills the form with the profile the backend holds now, unless the merchant typed into it meanwhile.
    void theFormSaysWhenTheBackendIsOutOfReach_data()
    {
        QTest::addColumn<bool>("typedMeanwhile");
        QTest::newRow("untouched") << false;
        QTest::newRow("typed into") << true;
    }

    void theFormSaysWhenTheBackendIsOutOfReach()
    {
        QFETCH(bool, typedMeanwhile);
        ProfileRig rig(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, PAGE);
        QVERIFY(page.page());
        QVERIFY(!page.find("offlineBanner")->isVisible());

        m_sandbox.stop();
        QVERIFY(failToReach(rig));
        QTRY_VERIFY(page.find("offlineBanner")->isVisible());
        auto *address = page.find<QQuickItem>(QStringLiteral("input_address"));
        const QString saved = address->property("text").toString();
        QVERIFY(!saved.isEmpty());
        if (!typedMeanwhile) {
            QVERIFY(page.settle());
            VERIFY_EVERY_SIZE(page, "profile_offline");
            VERIFY_ACCESSIBLE(page);
        }

        // Meanwhile the profile changes on the backend, saved from another device.
        QVERIFY(m_sandbox.start());
        ProfileRig other(m_sandbox.settings(), DemoMerchants::PHONE_SHOP);
        QVERIFY(other.loadStore());
        auto entries
            = StoreProfileEntries::fromProfileCache(other.api->load_merchant_profile_cache(), other.api->user_phone());
        entries.address = QStringLiteral("صنعاء - شارع حدة");
        QSignalSpy saving(other.api.get(), &ApiManager::merchant_profile_updated);
        QSignalSpy reloading(other.api.get(), &ApiManager::global_data_updated);
        other.api->update_merchant_profile(
            entries.profileUpdate(StoreProfileLayout::sectorClass(other.api->user_sector())));
        QVERIFY(saving.wait(5000) && saving.constFirst().constFirst().toBool());
        QVERIFY(!reloading.isEmpty() || reloading.wait(5000));

        m_sandbox.clearRequests();
        if (typedMeanwhile) {
            address->forceActiveFocus();
            page.type(QStringLiteral("، الدور الثاني"));
        }
        QVERIFY(page.pressAccessibly("offlineRetryButton"));
        QTRY_VERIFY(!page.find("offlineBanner")->isVisible());
        QCOMPARE(m_sandbox.requestsFor(QStringLiteral("products-get")).size(), 1);
        QCOMPARE(address->property("text").toString(),
            typedMeanwhile ? saved + QStringLiteral("، الدور الثاني") : entries.address);
    }
};

QTEST_MAIN(ProfileEditorPageTest)
#include "tst_profileeditorpage.moc"

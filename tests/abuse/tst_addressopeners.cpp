#include "addresspolicy.h"
#include "clicktochat.h"
#include "fakeplatform.h"
#include "testsettings.h"

#include <QTest>
#include <QUrlQuery>

// Every opener of the app: the platform's open-address call refuses what is not https or under
// the build's own click-to-chat and store bases, and the click-to-chat helper builds only
// addresses under its base, whatever the number and message hold.
class AddressOpenersTest : public QObject {
    Q_OBJECT

    const DeploymentSettings m_settings = TestSettings::at(QStringLiteral("http://127.0.0.1:8765"));

private slots:
    void thePlatformOpensOnlyAllowedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.facebook.com/kavora.ai" << true;
        QTest::newRow("https in capitals") << "HTTPS://WWW.TIKTOK.COM/@kavora.ai" << true;
        QTest::newRow("click-to-chat") << "https://wa.me/967770000001?text=%D9%85" << true;
        QTest::newRow("store market base over http") << "http://127.0.0.1:8765/market/demo-session-0001/chat" << true;
        QTest::newRow("http elsewhere") << "http://example.com/" << false;
        QTest::newRow("http on the store's host, another path") << "http://127.0.0.1:8765/dev/outbox" << false;
        QTest::newRow("climbing out of the store base") << "http://127.0.0.1:8765/market/../dev/outbox" << false;
        QTest::newRow("store base on another port") << "http://127.0.0.1:8766/market/x/chat" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("intent") << "intent://scan/#Intent;scheme=zxing;end" << false;
        QTest::newRow("whatsapp scheme") << "whatsapp://send?phone=967770000001" << false;
        QTest::newRow("tel") << "tel:+967770000001" << false;
        QTest::newRow("mailto") << "mailto:a@b.c" << false;
        QTest::newRow("content") << "content://media/external/images/1" << false;
        QTest::newRow("bare path") << "/etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("https without a host") << "https:///path" << false;
        QTest::newRow("https with credentials") << "https://user:pass@example.com/" << false;
    }

    void thePlatformOpensOnlyAllowedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        FakePlatform platform;
        platform.setTrustedAddressBases(AddressPolicy::trustedBases(m_settings));
        QCOMPARE(platform.openUrl(QUrl(address)), opened);
        QCOMPARE(platform.openedUrls.size(), opened ? 1 : 0);
    }

    void clickToChatStaysUnderItsBase_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << "967770000001"
                               << "مرحباً";
        QTest::newRow("path in the number") << "../../evil.example/x"
                                            << "hi";
        QTest::newRow("query in the number") << "1?text=other#frag"
                                             << "hi";
        QTest::newRow("scheme in the number") << "javascript:alert(1)"
                                              << "hi";
        QTest::newRow("markup and controls in the message") << "1"
                                                            << "<a href=javascript:x>\u202e\n&text=";
    }

    void clickToChatStaysUnderItsBase()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        const QUrl address = ClickToChat::address(m_settings.CLICK_TO_CHAT_BASE, number, message);
        QCOMPARE(address.scheme(), QStringLiteral("https"));
        QCOMPARE(address.host(), QStringLiteral("wa.me"));
        QCOMPARE(address.path(QUrl::FullyEncoded).count(u'/'), 1);
        QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), message);
        FakePlatform platform;
        platform.setTrustedAddressBases(AddressPolicy::trustedBases(m_settings));
        QVERIFY(platform.openUrl(address));
    }
};

QTEST_GUILESS_MAIN(AddressOpenersTest)
#include "tst_addressopeners.moc"

/*
 * Holds the webhook request builders to exact JSON bytes. The data function calls each builder
 * with the same m_sender, turns the result into text and stores it beside a literal; the test
 * function then only compares the two. A renamed, reordered or added field fails its row, as does
 * a number that turns into a string.
 */
#include "mainwebhookrequests.h"

#include <QTest>

using namespace MainWebhookRequests;

// Each route's body as the backend receives it, byte for byte: the fields' names, their kinds and
// their order, with the session's fields where that route has them.
class WebhookRequestsTest : public QObject {
    Q_OBJECT

    const Sender m_sender {
        QStringLiteral("test-shared-token"),
        { QStringLiteral("777123456"), QStringLiteral("s-1"), QStringLiteral("phones"), QStringLiteral("967"), false }
    };

private slots:
    void eachRouteSendsItsFieldsInItsOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // The expected bodies are written with ' for " to read as they are sent.
        const auto row = [](const char *name, const Json &body, const char *expected) {
            // Every ' in the expected text becomes a double quote, so no value in these rows may
            // contain an apostrophe. The text must also be compact, since dump() without arguments
            // adds no spaces or line breaks.
            QTest::newRow(name) << QByteArray::fromStdString(body.dump()) << QByteArray(expected).replace('\'', '"');
        };
        row("login",
            login(m_sender, "777123456", "pw", "967"),
            "{'route':'login','secret_token':'test-shared-token','phone':'777123456','password':'pw',"
            "'country_code':'967'}");
        row("register",
            registration(m_sender, { "أحمد", "متجر", "cars", "777123456", "pw", 2, "جواب", "967" }),
            "{'route':'register','secret_token':'test-shared-token','owner_name':'أحمد','business_name':'متجر',"
            "'sector':'cars','phone':'777123456','password':'pw','question_index':2,'security_answer':'جواب',"
            "'country_code':'967'}");
        row("request-otp",
            requestOtp(m_sender, "967", "777123456"),
            "{'route':'request-otp','secret_token':'test-shared-token','country_code':'967',"
            "'phone_number':'777123456'}");
        // Differs from request-otp by its route name and by the password at the end.
        row("request-otp-login",
            requestOtpToLogin(m_sender, "967", "777123456", "pw"),
            "{'route':'request-otp-login','secret_token':'test-shared-token','country_code':'967',"
            "'phone_number':'777123456','password':'pw'}");
        row("verify-otp",
            verifyOtp(m_sender, "967", "777123456", "123456"),
            "{'route':'verify-otp','secret_token':'test-shared-token','country_code':'967',"
            "'phone_number':'777123456','otp_code':'123456'}");
        // Takes everything from the sender. The number is called phone here and in the two routes
        // below, but user_phone in the product routes.
        row("add-instantiate",
            addInstantiate(m_sender),
            "{'route':'add-instantiate','secret_token':'test-shared-token','phone':'777123456',"
            "'session_id':'s-1','sector':'phones','country_code':'967'}");
        row("refresh-qr",
            refreshQr(m_sender),
            "{'route':'refresh-qr','secret_token':'test-shared-token','phone':'777123456','session_id':'s-1'}");
        row("check-auth",
            checkAuth(m_sender),
            "{'route':'check-auth','secret_token':'test-shared-token','phone':'777123456','session_id':'s-1'}");
        row("products-get",
            productsGet(m_sender, "phones"),
            "{'route':'products-get','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones'}");
        // The sender's sector is phones, so this row shows that the argument decides which sector
        // is asked for.
        row("products-get of another sector",
            productsGet(m_sender, "cars"),
            "{'route':'products-get','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'cars'}");
        // The details are a string holding JSON text, not a nested object. An empty picture is
        // still sent, as an empty image_url, rather than left out.
        row("product-add",
            productAdd(m_sender, { "هاتف", 120.5, "{}", {} }),
            "{'route':'product-add','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones','product_name':'هاتف','price':120.5,'details':'{}',"
            "'image_url':''}");
        // The price is written as a floating point number, so a whole 12 goes out as 12.0.
        row("product-add with a picture",
            productAdd(m_sender, { "هاتف", 12, "{}", "http://backend.test/api/files/c1/r1/p.png" }),
            "{'route':'product-add','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones','product_name':'هاتف','price':12.0,'details':'{}',"
            "'image_url':'http://backend.test/api/files/c1/r1/p.png'}");
        // This route carries no user_phone, and the product id is a number.
        row("product-delete",
            productDelete(m_sender, 7),
            "{'route':'product-delete','secret_token':'test-shared-token','session_id':'s-1','sector':'phones',"
            "'product_id':7}");
        // The business phone, WhatsApp number and management phone are 1, 2 and 3, so a swap
        // between them would show. Empty texts are sent as empty strings, the country code given
        // to profilePayload() closes the body, and the last member of the profile, the object with
        // a, does not appear in it.
        row("merchant-profile-update",
            merchantProfileUpdate(m_sender,
                profilePayload({ "متجر", "1", "2", "3", "عنوان", "9-5", "{}", true, "", "", "", Json { { "a", 1 } } },
                    "967")),
            "{'route':'merchant-profile-update','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones','business_name':'متجر','business_phone':'1',"
            "'whatsapp_linked':'2','management_phone':'3','address':'عنوان','working_hours':'9-5',"
            "'financial_info':'{}','has_delivery':true,'delivery_coverage':'','additional_info':'',"
            "'warranty_info':'','country_code':'967'}");
        // The four numbers differ so that none can stand in for another: 500 and 100 come from the
        // request itself, 200 and 35 from the separate usage argument that ends the body.
        row("recharge-request",
            rechargeRequest(m_sender, { "package", "الباقة", 500, "TX1", "جيب", 100 }, { 200, 35 }),
            "{'route':'recharge-request','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones','request_type':'package','package_name':'الباقة',"
            "'chat_count':500,'transaction_id':'TX1','network_name':'جيب','max_products_allowed':100,"
            "'now_data_count':200,'remaining_chats':35}");
        // The sector is named user_sector here and comes before the session id, unlike in the
        // other routes; the status is a JSON boolean.
        row("employee-toggle",
            employeeToggle(m_sender, true),
            "{'route':'employee-toggle','secret_token':'test-shared-token','user_sector':'phones',"
            "'session_id':'s-1','user_phone':'777123456','employee_status':true}");
        row("logout",
            logout(m_sender),
            "{'route':'logout','secret_token':'test-shared-token','session_id':'s-1','user_phone':'777123456',"
            "'sector':'phones'}");
        row("logo-update",
            logoUpdate(m_sender, "http://backend.test/api/files/c1/r1/a.png"),
            "{'route':'logo-update','secret_token':'test-shared-token','session_id':'s-1',"
            "'user_phone':'777123456','sector':'phones','logo_url':'http://backend.test/api/files/c1/r1/a.png'}");
    }

    void eachRouteSendsItsFieldsInItsOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        // Compared as bytes and not as parsed JSON, because parsed objects could be equal while
        // their fields stand in a different order.
        QCOMPARE(body, expected);
    }
};

// Building the bodies needs no event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(WebhookRequestsTest)
#include "tst_webhookrequests.moc"

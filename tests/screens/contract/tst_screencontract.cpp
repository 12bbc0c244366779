#include "appscreens.h"
#include "pageharness.h"
#include "screenregistry.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <functional>
#include <string_view>

namespace {

// What the back request does on a screen that has just started, with nothing open on it.
enum class Back {
    Nothing, // the screen leaves by itself (the splash) or only on its own event (a detected link)
    Quits, // a root screen
    ToDashboard, // every secondary screen
};

struct Exception {
    const char *id;
    Back back;
};

// The screens whose back request does not lead to the dashboard. Every other screen the registry
// knows is a secondary screen, so a screen added to the registry joins the table by itself.
const Exception NOT_TO_DASHBOARD[] = {
    { ScreenRegistry::SPLASH, Back::Nothing },
    { ScreenRegistry::LOGIN, Back::Quits },
    { ScreenRegistry::LINKING, Back::Nothing },
    { ScreenRegistry::DASHBOARD, Back::Quits },
};

Back backOn(const QString &id)
{
    for (const Exception &exception : NOT_TO_DASHBOARD) {
        if (id == QLatin1String(exception.id))
            return exception.back;
    }
    return Back::ToDashboard;
}

// A dialog of a screen and how a merchant comes to see it; the steps reach the controller through
// its meta-object, as its page does.
struct DialogRow {
    const char *id;
    const char *dialog;
    std::function<void(QObject *controller, ServiceRig &rig)> open;
};

void call(QObject *controller, const char *method) { QVERIFY2(QMetaObject::invokeMethod(controller, method), method); }

// A part of a screen, as its page reaches it through the controller's property.
QObject *part(QObject *controller, const char *name) { return controller->property(name).value<QObject *>(); }

// The client's cache as the splash screen leaves it, with one product.
void loadOneProduct(ServiceRig &rig)
{
    rig.signIn(DemoMerchants::PHONE_SHOP);
    rig.api->fetch_all_data_to_cache(true);
    rig.main->respond(0,
        200,
        R"({"route":"products-get","success":true,"business_name":"متجر النور","max_products_allowed":50,)"
        R"("products":[{"id":7,"fields":{"product_name":"هاتف","price":"100"}}]})");
}

// The login form filled and sent: its phone confirmation opens.
void submitLogin(QObject *controller)
{
    controller->setProperty("phone", QString::fromLatin1(DemoMerchants::PHONE_SHOP.phone));
    QVERIFY(QMetaObject::invokeMethod(controller,
        "editPassword",
        Q_ARG(QString, QString::fromLatin1(DemoMerchants::PHONE_SHOP.password)),
        Q_ARG(int, 8)));
    call(controller, "submit");
}

const std::vector<DialogRow> &dialogRows()
{
    static const std::vector<DialogRow> rows {
        { ScreenRegistry::DASHBOARD,
            "socialMediaDialog",
            [](QObject *c, ServiceRig &) { call(c, "_show_social_media_dialog"); } },
        { ScreenRegistry::DASHBOARD,
            "contactDialog",
            [](QObject *c, ServiceRig &) { call(c, "_show_contact_us_dialog"); } },
        { ScreenRegistry::DASHBOARD,
            "logoutDialog",
            [](QObject *c, ServiceRig &) { call(c, "_show_fancy_logout_dialog"); } },
        { ScreenRegistry::LOGIN, "termsDialog", [](QObject *c, ServiceRig &) { call(part(c, "terms"), "openTerms"); } },
        { ScreenRegistry::LOGIN, "phoneConfirmDialog", [](QObject *c, ServiceRig &) { submitLogin(c); } },
        { ScreenRegistry::LOGIN,
            "otpDialog",
            [](QObject *c, ServiceRig &rig) {
                submitLogin(c);
                call(part(c, "phoneConfirmation"), "sendCode");
                rig.main->respond(0, 200, R"({"route":"request-otp-login","status":"success"})");
                // The phone confirmation has faded out from under the code modal.
                rig.clock.advance(1000);
            } },
        { ScreenRegistry::RECHARGE, "policyDialog", [](QObject *c, ServiceRig &) { call(c, "showPolicy"); } },
        { ScreenRegistry::PRODUCTS,
            "deleteDialog",
            [](QObject *c, ServiceRig &) { QVERIFY(QMetaObject::invokeMethod(c, "askDelete", Q_ARG(int, 0))); } },
    };
    return rows;
}

// Long enough for any screen's timers to have fired several times over.
constexpr int PAUSED_SPAN_MS = 60000;
// A fade in, the longest hold a screen asks for, and the fade out.
constexpr int TRANSITION_SPAN_MS = 3000;

// Calls a public invokable method as a stray press would, every argument a default value.
void invokeWithDefaults(QObject *object, const QMetaMethod &method)
{
    std::vector<QVariant> values;
    QGenericArgument arguments[3];
    if (method.parameterCount() > 3)
        return;
    values.reserve(3);
    for (int i = 0; i < method.parameterCount(); ++i) {
        values.emplace_back(method.parameterMetaType(i), nullptr);
        arguments[i] = QGenericArgument(method.parameterMetaType(i).name(), values.back().constData());
    }
    QGenericReturnArgument ignored;
    method.invoke(object, Qt::DirectConnection, ignored, arguments[0], arguments[1], arguments[2]);
}

// Every operation a page can call on an object of its own, as opposed to those of QObject and
// of the controller's base.
void pressEverything(QObject *object, const QMetaObject &base)
{
    const QMetaObject *type = object->metaObject();
    for (int i = base.methodCount(); i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal
            && method.methodType() != QMetaMethod::Constructor)
            invokeWithDefaults(object, method);
    }
}

// The QML module a page belongs to, from its address (qrc:/qt/qml/Kavora/Screens/Splash/...).
QString moduleOf(const QUrl &page)
{
    QString path = page.path().section(QLatin1Char('/'), 0, -2);
    path.remove(0, QStringLiteral("/qt/qml/").size());
    return path.replace(QLatin1Char('/'), QLatin1Char('.'));
}

ScreenController *controllerOf(const PageHarness &harness)
{
    return harness.page() ? harness.page()->property("controller").value<ScreenController *>() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Back)

// The rules every screen keeps, run over every screen the registry knows.
class ScreenContractTest : public QObject {
    Q_OBJECT

    static void addRows()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Back>("back");
        for (const QString &id : AppScreens::registry().ids())
            QTest::newRow(qPrintable(id)) << id << backOn(id);
    }

    // Delivers a back request and checks that it did the screen's one thing: it leaves the
    // merchant on the screen, quits, or starts a single fade to the dashboard.
    static void verifyBackRequest(ServiceRig &rig, Back back)
    {
        const int fades = rig.transition.runningSequences();
        const int quits = rig.platform.quitRequests;
        const QStringList scenes = rig.scenes;
        rig.transition.deliver_back_request();
        rig.transition.deliver_back_request();
        switch (back) {
        case Back::Nothing:
            QCOMPARE(rig.transition.runningSequences(), fades);
            QCOMPARE(rig.platform.quitRequests, quits);
            break;
        case Back::Quits:
            QCOMPARE(rig.transition.runningSequences(), fades);
            QVERIFY(rig.platform.quitRequests > quits);
            break;
        case Back::ToDashboard:
            QCOMPARE(rig.transition.runningSequences(), fades + 1);
            QCOMPARE(rig.platform.quitRequests, quits);
            rig.clock.advance(TRANSITION_SPAN_MS);
            QCOMPARE(rig.scenes, scenes + QStringList { QString::fromLatin1(ScreenRegistry::DASHBOARD) });
            break;
        }
    }

private slots:
    void theExceptionsAreRegisteredScreens()
    {
        const ScreenRegistry registry = AppScreens::registry();
        for (const Exception &exception : NOT_TO_DASHBOARD)
            QVERIFY2(registry.contains(QString::fromLatin1(exception.id)), exception.id);
    }

    void aHalfSetUpControllerStaysInert_data() { addRows(); }
    void aHalfSetUpControllerStaysInert()
    {
        QFETCH(QString, id);
        ServiceRig rig { ServiceRig::FakeBackend {} };
        const QUrl page = AppScreens::registry().pageFor(id);
        PageHarness harness(rig, page.toString());
        ScreenController *drawn = controllerOf(harness);
        QVERIFY2(drawn, "the page names its controller");

        // The page's controller type, made again with none of its services.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import %1\n%2 {}\n")
                              .arg(moduleOf(page), QString::fromLatin1(drawn->metaObject()->className()))
                              .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto *screen = qobject_cast<ScreenController *>(made.get());
        QVERIFY2(screen, qPrintable(component.errorString()));
        QVERIFY(screen->isStarted());

        screen->setViewSize({ 360, 640 });
        screen->setNaturalHeight(2000);
        pressEverything(screen, ScreenController::staticMetaObject);
        const QMetaObject *type = screen->metaObject();
        for (int i = ScreenController::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            if (auto *part = qobject_cast<ScreenPart *>(type->property(i).read(screen).value<QObject *>()))
                pressEverything(part, ScreenPart::staticMetaObject);
        }
        screen->closeTopLayer();
        screen->leaveOnBack();
        QVERIFY(screen->pageScale() > 0);
    }

    // Each screen as it first shows, in every window size; the page tests look at the later states.
    void aFreshScreenFitsEverySize_data() { addRows(); }
    void aFreshScreenFitsEverySize()
    {
        QFETCH(QString, id);
        ServiceRig rig { ServiceRig::FakeBackend {} };
        PageHarness harness(rig, AppScreens::registry().pageFor(id).toString());
        QVERIFY(controllerOf(harness));
        VERIFY_EVERY_SIZE(harness, QStringLiteral("contract-") + id.section(QLatin1Char('/'), -1));
    }

    void theBackRequestDoesOneThing_data() { addRows(); }
    void theBackRequestDoesOneThing()
    {
        QFETCH(QString, id);
        QFETCH(Back, back);
        ServiceRig rig { ServiceRig::FakeBackend {} };
        PageHarness harness(rig, AppScreens::registry().pageFor(id).toString());
        QVERIFY(controllerOf(harness));
        QCOMPARE(rig.transition.currentScreen(), controllerOf(harness));
        verifyBackRequest(rig, back);
    }

    // A dialog is closed by the back request, and only then does the next request do the screen's
    // one thing: the merchant is never taken away, nor the app quit, from under an open dialog.
    void theBackRequestClosesEveryDialogFirst_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(dialogRows().size()); ++row) {
            const DialogRow &dialog = dialogRows()[row];
            QTest::addRow("%s %s", dialog.id, dialog.dialog) << row;
        }
    }
    void theBackRequestClosesEveryDialogFirst()
    {
        QFETCH(int, row);
        const DialogRow &dialog = dialogRows()[row];
        ServiceRig rig { ServiceRig::FakeBackend {} };
        if (dialog.id == std::string_view(ScreenRegistry::PRODUCTS))
            loadOneProduct(rig);
        PageHarness harness(rig, AppScreens::registry().pageFor(QString::fromLatin1(dialog.id)).toString());
        ScreenController *screen = controllerOf(harness);
        QVERIFY(screen);
        dialog.open(screen, rig);
        QQuickItem *shown = harness.find(QString::fromLatin1(dialog.dialog));
        QVERIFY(shown);
        QVERIFY(shown->property("shown").toBool());

        const int fades = rig.transition.runningSequences();
        const QStringList scenes = rig.scenes;
        rig.transition.deliver_back_request();
        QVERIFY(!shown->property("shown").toBool());
        QCOMPARE(rig.platform.quitRequests, 0);
        QCOMPARE(rig.transition.runningSequences(), fades);
        QCOMPARE(rig.scenes, scenes);

        // Once the dialog has faded out, the screen is as it was with nothing open.
        rig.clock.advance(1000);
        verifyBackRequest(rig, backOn(QString::fromLatin1(dialog.id)));
    }

    void thePauseStopsTheScreenButNotTheBackRequest_data() { addRows(); }
    void thePauseStopsTheScreenButNotTheBackRequest()
    {
        QFETCH(QString, id);
        QFETCH(Back, back);
        ServiceRig rig { ServiceRig::FakeBackend {} };
        PageHarness harness(rig, AppScreens::registry().pageFor(id).toString());
        QVERIFY(controllerOf(harness));

        // What the pause stops may first fade out (a busy indicator does), and then nothing moves.
        rig.pause.setPaused(true);
        QTRY_VERIFY2(QuickItems::runningAnimations(harness.page()).isEmpty(),
            qPrintable(QuickItems::runningAnimations(harness.page()).join(QStringLiteral(", "))));
        const auto sent = [&rig] { return rig.main->sent.size() + rig.logo->sent.size() + rig.product->sent.size(); };
        const qsizetype sentBefore = sent();
        const QStringList scenes = rig.scenes;
        const int fades = rig.transition.runningSequences();
        rig.clock.advance(PAUSED_SPAN_MS);
        QCOMPARE(sent(), sentBefore);
        QCOMPARE(rig.scenes, scenes);
        QCOMPARE(rig.transition.runningSequences(), fades);

        verifyBackRequest(rig, back);
    }
};

QTEST_MAIN(ScreenContractTest)
#include "tst_screencontract.moc"

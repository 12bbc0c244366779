/*
 * Gives the tests an ApiManager that already has a session, and maps a route name to the call that
 * sends it with fixed, valid-looking arguments. Each constructor passes its settings to ServiceRig
 * and then signs in, so tests can compare against the session id "s-1". After send() a test on
 * fake channels answers the request itself and looks at the signals and state that follow.
 */
#pragma once

#include "servicerig.h"

// An ApiManager on fake channels (or on the network, at the given backend) with a signed-in
// merchant, and one way to send each route.
struct ApiFixture : ServiceRig {
    ApiFixture()
        : ServiceRig(FakeBackend {})
    {
        signIn("777123456", "s-1", "phones");
    }
    explicit ApiFixture(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        signIn("777123456", "s-1", "phones");
    }
    ApiFixture(const DeploymentSettings &settings, RealTimeLimits realTime)
        : ServiceRig(settings, realTime)
    {
        signIn("777123456", "s-1", "phones");
    }

    // Sends `route` the way a screen would; logo-update goes through an accepted upload first.
    void send(const QString &route)
    {
        // A name that matches no branch sends nothing and raises no error, so a misspelt route
        // shows up only later, when the caller finds no request to answer.
        ApiManager &a = *api;
        if (route == u"login")
            a.login_merchant("777123456", "pw", "967");
        else if (route == u"register")
            a.register_new_merchant("أحمد", "متجر", "cars", "777123456", "pw", 2, "جواب", "967");
        else if (route == u"request-otp")
            a.request_otp("967", "777123456");
        else if (route == u"request-otp-login")
            a.request_otp_to_login("777123456", "967", "pw");
        else if (route == u"verify-otp")
            a.verify_otp("967", "777123456", "123456");
        else if (route == u"add-instantiate")
            a.request_add_instantiate();
        else if (route == u"refresh-qr")
            a.refresh_whatsapp_qr();
        else if (route == u"check-auth")
            a.check_whatsapp_auth_status();
        else if (route == u"products-get")
            a.fetch_all_data_to_cache(true);
        else if (route == u"product-add")
            a.add_product("هاتف", 120.5, "{}", {});
        else if (route == u"product-delete")
            a.delete_product(7);
        else if (route == u"merchant-profile-update")
            a.update_merchant_profile({ "متجر", "1", "2", "3", "عنوان", "9-5", "{}", true, "", "", "", {} });
        else if (route == u"recharge-request")
            a.submit_recharge_request("package", "الباقة", 500, "TX1", "جيب", 100);
        else if (route == u"employee-toggle")
            a.toggle_employee(true);
        else if (route == u"logout")
            a.logout_merchant();
        else if (route == u"logo-update") {
            // The upload takes a path, so a real file has to exist first. Closing it before the
            // upload flushes the buffered bytes to disk.
            const QString file = dir.filePath("logo.jpg");
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write("jpegbytes");
            out.close();
            // Where there is a fake logo channel, the fixture answers the upload itself with the
            // three parts that make up the picture's address. Where logo is null, nothing is
            // answered here.
            a.upload_image_to_pocketbase(file);
            if (logo)
                logo->respond(0, 200, R"({"collectionId":"c1","id":"r1","logo":"a.png"})");
        }
    }
};

package org.kavora.console;

import android.Manifest;
import android.app.Activity;
import android.content.Context;
import android.content.pm.PackageManager;
import android.os.Build;

import com.google.firebase.FirebaseApp;
import com.google.firebase.FirebaseOptions;
import com.google.firebase.messaging.FirebaseMessaging;

import org.json.JSONObject;

import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;

// Push messaging for the app: initialises the cloud client from the client configuration packaged
// with the app, asks for the notification permission where Android requires it, and fetches the
// device token. Every outcome goes back to the app through the bridge's native callbacks; the
// app decides what to send where.
final class KavoraPushMessaging {
    private static final String CONFIG_ASSET = "google-services.json";
    private static final int PERMISSION_REQUEST_CODE = 0x4b50;

    private KavoraPushMessaging() {}

    static void requestToken(final Activity activity) {
        activity.runOnUiThread(() -> {
            final Context context = activity.getApplicationContext();
            try {
                initialise(context);
            } catch (Exception e) {
                KavoraBridge.onPushFailure("push messaging could not start: " + e.getMessage());
                return;
            }
            askForPermission(activity);
            // The token does not depend on the permission: it is fetched whatever the answer.
            fetchToken();
        });
    }

    private static void initialise(Context context) throws Exception {
        if (!FirebaseApp.getApps(context).isEmpty())
            return;
        final JSONObject config = new JSONObject(readAsset(context, CONFIG_ASSET));
        final JSONObject project = config.getJSONObject("project_info");
        final JSONObject client = config.getJSONArray("client").getJSONObject(0);
        final FirebaseOptions options = new FirebaseOptions.Builder()
                .setProjectId(project.getString("project_id"))
                .setGcmSenderId(project.getString("project_number"))
                .setStorageBucket(project.optString("storage_bucket", null))
                .setApplicationId(client.getJSONObject("client_info").getString("mobilesdk_app_id"))
                .setApiKey(client.getJSONArray("api_key").getJSONObject(0).getString("current_key"))
                .build();
        FirebaseApp.initializeApp(context, options);
    }

    private static String readAsset(Context context, String name) throws Exception {
        try (InputStream in = context.getAssets().open(name)) {
            final ByteArrayOutputStream out = new ByteArrayOutputStream();
            final byte[] buffer = new byte[8192];
            for (int read; (read = in.read(buffer)) > 0;)
                out.write(buffer, 0, read);
            return new String(out.toByteArray(), StandardCharsets.UTF_8);
        }
    }

    private static void askForPermission(Activity activity) {
        if (Build.VERSION.SDK_INT < 33)
            return;
        if (activity.checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS) != PackageManager.PERMISSION_GRANTED)
            activity.requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS}, PERMISSION_REQUEST_CODE);
    }

    private static void fetchToken() {
        FirebaseMessaging.getInstance().getToken().addOnCompleteListener(task -> {
            if (task.isSuccessful() && task.getResult() != null && !task.getResult().isEmpty()) {
                KavoraBridge.onPushToken(task.getResult());
            } else {
                final Exception error = task.getException();
                KavoraBridge.onPushFailure(error != null ? error.getMessage() : "no token");
            }
        });
    }
}

package org.kavora.console;

import android.app.Activity;
import android.content.Context;
import android.content.Intent;
import android.net.Uri;
import android.os.Build;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.view.WindowInsets;
import com.google.firebase.FirebaseApp;
import com.google.firebase.FirebaseOptions;
import com.google.firebase.messaging.FirebaseMessaging;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.util.ArrayList;
import org.json.JSONObject;

// What the app's C++ asks of the phone beyond what Qt offers. Answers go back through the
// native methods, which the app registers at start.
public final class KavoraBridge {
    static final int GALLERY_REQUEST = 4711;

    private KavoraBridge() {}

    static native void onGalleryPicked(byte[][] pictures);
    static native void onGalleryUnreadable();
    static native void onPushToken(String token);
    static native void onPushFailure(String reason);

    public static int[] safeAreaInsets(Activity activity) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.M)
            return new int[] {0, 0, 0, 0};
        WindowInsets insets = activity.getWindow().getDecorView().getRootWindowInsets();
        if (insets == null)
            return new int[] {0, 0, 0, 0};
        return new int[] {insets.getSystemWindowInsetLeft(), insets.getSystemWindowInsetTop(),
                          insets.getSystemWindowInsetRight(), insets.getSystemWindowInsetBottom()};
    }

    public static void vibrate(Activity activity, int milliseconds) {
        Vibrator vibrator = (Vibrator) activity.getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator == null || !vibrator.hasVibrator())
            return;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O)
            vibrator.vibrate(VibrationEffect.createOneShot(milliseconds, VibrationEffect.DEFAULT_AMPLITUDE));
        else
            vibrator.vibrate(milliseconds);
    }

    public static void configureFirebase(Activity activity, String json) {
        try {
            JSONObject config = new JSONObject(json);
            if (!FirebaseApp.getApps(activity).isEmpty())
                return;
            FirebaseOptions options = new FirebaseOptions.Builder()
                .setApiKey(config.optString("apiKey"))
                .setApplicationId(config.optString("appId"))
                .setProjectId(config.optString("projectId"))
                .setDatabaseUrl(config.optString("databaseURL"))
                .setStorageBucket(config.optString("storageBucket"))
                .setGcmSenderId(config.optString("messagingSenderId"))
                .build();
            FirebaseApp.initializeApp(activity, options);
        } catch (Exception error) {
            // Without the cloud client the app still works; push messaging stays off.
        }
    }

    public static void requestPushToken(Activity activity) {
        if (Build.VERSION.SDK_INT >= 33)
            activity.requestPermissions(new String[] {"android.permission.POST_NOTIFICATIONS"}, 4712);
        try {
            FirebaseMessaging.getInstance().getToken().addOnCompleteListener(task -> {
                if (task.isSuccessful() && task.getResult() != null)
                    onPushToken(task.getResult());
                else
                    onPushFailure(task.getException() != null ? task.getException().getMessage() : "");
            });
        } catch (Exception error) {
            onPushFailure(String.valueOf(error.getMessage()));
        }
    }

    public static void openGallery(Activity activity) {
        Intent intent = new Intent(Intent.ACTION_GET_CONTENT);
        intent.setType("image/*");
        intent.putExtra(Intent.EXTRA_ALLOW_MULTIPLE, false);
        activity.startActivityForResult(Intent.createChooser(intent, null), GALLERY_REQUEST);
    }

    static void finishGalleryPick(Activity activity, int resultCode, Intent data) {
        ArrayList<byte[]> pictures = new ArrayList<>();
        if (resultCode == Activity.RESULT_OK && data != null && data.getData() != null) {
            byte[] bytes = readAll(activity, data.getData());
            if (bytes == null) {
                onGalleryUnreadable();
                return;
            }
            pictures.add(bytes);
        }
        onGalleryPicked(pictures.toArray(new byte[0][]));
    }

    private static byte[] readAll(Activity activity, Uri uri) {
        try (InputStream in = activity.getContentResolver().openInputStream(uri)) {
            if (in == null)
                return null;
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] chunk = new byte[64 * 1024];
            for (int read; (read = in.read(chunk)) > 0;)
                out.write(chunk, 0, read);
            return out.toByteArray();
        } catch (Exception error) {
            return null;
        }
    }
}

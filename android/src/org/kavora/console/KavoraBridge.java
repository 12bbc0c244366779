package org.kavora.console;

import android.Manifest;
import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.ClipData;
import android.content.ContentResolver;
import android.content.ContentValues;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.graphics.Insets;
import android.graphics.Rect;
import android.net.Uri;
import android.os.Build;
import android.os.Environment;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.provider.MediaStore;
import android.view.View;
import android.view.WindowInsets;
import androidx.core.content.FileProvider;
import com.google.firebase.messaging.FirebaseMessaging;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

// What the app's C++ asks of the phone beyond what Qt offers. Answers go back through the native
// methods, which the app registers at start; what arrives before that is held until the app says it
// is ready. Every step that can throw catches here and hands back the exception's text, because Qt's
// JNI wrapper clears a pending exception before the C++ side could read it.
public final class KavoraBridge {
    static final int GALLERY_REQUEST = 4711;
    static final int NOTIFICATION_PERMISSION_REQUEST = 4712;
    static final int STORAGE_PERMISSION_REQUEST = 4713;
    // The manifest's provider of the data folder's pictures, after the package's name.
    static final String SHARED_PICTURES_AUTHORITY = ".pictures";

    // How a gallery pick ended, as onGalleryResult reports it.
    static final int GALLERY_PICKED = 0;
    static final int GALLERY_NOTHING_PICKED = 1;
    static final int GALLERY_CANCELLED = 2;
    static final int GALLERY_UNREADABLE = 3;

    // The step of writePicture that failed.
    static final String WRITE_OPEN_FAILED = "open";
    static final String WRITE_NO_STREAM = "no-stream";
    static final String WRITE_FAILED = "write";

    private static final HeldUntilReady NATIVE_SIDE = new HeldUntilReady();
    // A picture from a cloud-backed gallery may take seconds to arrive: it is read off the main thread.
    private static final ExecutorService PICTURE_READER = Executors.newSingleThreadExecutor();

    private KavoraBridge() {}

    static native void onGalleryResult(int outcome, byte[] picture);
    static native void onWindowInsets(int barLeft, int barTop, int barRight, int barBottom, int keyboardBottom,
                                      int viewLeft, int viewTop, int viewRight, int viewBottom);
    static native void onPushToken(String token);
    static native void onPushFailure(String reason);
    static native void onStoragePermission(boolean granted);

    public static void nativeReady(Activity activity) {
        NATIVE_SIDE.open();
    }

    // ---- the window's insets ----

    public static void watchWindowInsets(Activity activity) {
        activity.runOnUiThread(() -> {
            View window = activity.getWindow().getDecorView();
            View content = activity.findViewById(android.R.id.content);
            window.setOnApplyWindowInsetsListener((view, insets) -> {
                WindowInsets applied = view.onApplyWindowInsets(insets);
                reportInsets(window, content, insets);
                return applied;
            });
            window.getViewTreeObserver().addOnGlobalLayoutListener(
                () -> reportInsets(window, content, window.getRootWindowInsets()));
            window.requestApplyInsets();
        });
    }

    private static void reportInsets(View window, View content, WindowInsets insets) {
        if (insets == null || content == null)
            return;
        int[] at = new int[2];
        content.getLocationInWindow(at);
        int viewLeft = at[0];
        int viewTop = at[1];
        int viewRight = window.getWidth() - (at[0] + content.getWidth());
        int viewBottom = window.getHeight() - (at[1] + content.getHeight());
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            Insets bars = insets.getInsets(WindowInsets.Type.systemBars() | WindowInsets.Type.displayCutout());
            // The keyboard's inset is reported whatever the window's soft input mode.
            int keyboard = insets.isVisible(WindowInsets.Type.ime())
                ? insets.getInsets(WindowInsets.Type.ime()).bottom : 0;
            onWindowInsetsWhenReady(bars.left, bars.top, bars.right, bars.bottom, keyboard,
                                    viewLeft, viewTop, viewRight, viewBottom);
            return;
        }
        // Before Android 11 a window that does not resize for the keyboard learns its height only from
        // the visible frame, which the keyboard shortens.
        Rect visible = new Rect();
        window.getWindowVisibleDisplayFrame(visible);
        int below = Math.max(0, window.getHeight() - visible.bottom);
        int keyboard = below > insets.getStableInsetBottom() ? below : 0;
        onWindowInsetsWhenReady(insets.getSystemWindowInsetLeft(), insets.getSystemWindowInsetTop(),
                                insets.getSystemWindowInsetRight(), insets.getSystemWindowInsetBottom(), keyboard,
                                viewLeft, viewTop, viewRight, viewBottom);
    }

    private static void onWindowInsetsWhenReady(int barLeft, int barTop, int barRight, int barBottom,
                                                int keyboardBottom, int viewLeft, int viewTop, int viewRight,
                                                int viewBottom) {
        NATIVE_SIDE.deliver(() -> onWindowInsets(barLeft, barTop, barRight, barBottom, keyboardBottom,
                                                 viewLeft, viewTop, viewRight, viewBottom));
    }

    // ---- vibration ----

    public static void vibrate(Activity activity, int milliseconds) {
        Vibrator vibrator = (Vibrator) activity.getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator == null || !vibrator.hasVibrator())
            return;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O)
            vibrator.vibrate(VibrationEffect.createOneShot(milliseconds, VibrationEffect.DEFAULT_AMPLITUDE));
        else
            vibrator.vibrate(milliseconds);
    }

    // ---- push messaging ----

    // The notification permission is asked on Android's main thread, and the token fetched once the
    // merchant answered, whatever the answer.
    public static void requestPushToken(Activity activity) {
        activity.runOnUiThread(() -> {
            if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU
                && activity.checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS)
                       != PackageManager.PERMISSION_GRANTED) {
                activity.requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS},
                                            NOTIFICATION_PERMISSION_REQUEST);
                return;
            }
            fetchPushToken();
        });
    }

    private static void fetchPushToken() {
        try {
            FirebaseMessaging.getInstance().getToken().addOnCompleteListener(task -> {
                if (task.isSuccessful() && task.getResult() != null)
                    onPushToken(task.getResult());
                else
                    onPushFailure(task.getException() != null ? String.valueOf(task.getException()) : "");
            });
        } catch (Exception error) {
            onPushFailure(String.valueOf(error));
        }
    }

    // ---- permissions' answers, from the activity ----

    static void permissionAnswered(int requestCode, int[] grantResults) {
        boolean granted = grantResults.length > 0 && grantResults[0] == PackageManager.PERMISSION_GRANTED;
        if (requestCode == NOTIFICATION_PERMISSION_REQUEST)
            fetchPushToken();
        else if (requestCode == STORAGE_PERMISSION_REQUEST)
            onStoragePermission(granted);
    }

    // ---- the gallery picker ----

    public static void openGallery(Activity activity) {
        activity.runOnUiThread(() -> {
            Intent intent = new Intent(Intent.ACTION_GET_CONTENT);
            intent.setType("image/*");
            intent.putExtra(Intent.EXTRA_ALLOW_MULTIPLE, false);
            activity.startActivityForResult(Intent.createChooser(intent, null), GALLERY_REQUEST);
        });
    }

    static void galleryAnswered(Activity activity, int resultCode, Intent data) {
        if (resultCode != Activity.RESULT_OK) {
            NATIVE_SIDE.deliver(() -> onGalleryResult(GALLERY_CANCELLED, null));
            return;
        }
        Uri picture = data != null ? data.getData() : null;
        if (picture == null) {
            NATIVE_SIDE.deliver(() -> onGalleryResult(GALLERY_NOTHING_PICKED, null));
            return;
        }
        ContentResolver resolver = activity.getContentResolver();
        PICTURE_READER.execute(() -> {
            byte[] bytes = readAll(resolver, picture);
            NATIVE_SIDE.deliver(() -> {
                if (bytes == null)
                    onGalleryResult(GALLERY_UNREADABLE, null);
                else
                    onGalleryResult(GALLERY_PICKED, bytes);
            });
        });
    }

    private static byte[] readAll(ContentResolver resolver, Uri uri) {
        try (InputStream in = resolver.openInputStream(uri)) {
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

    // ---- publishing a picture to the gallery ----

    // Android 6 to 9 let an app write to the shared pictures only with the merchant's leave.
    public static boolean needsStoragePermission(Activity activity) {
        return Build.VERSION.SDK_INT >= Build.VERSION_CODES.M && Build.VERSION.SDK_INT < Build.VERSION_CODES.Q
            && activity.checkSelfPermission(Manifest.permission.WRITE_EXTERNAL_STORAGE)
                   != PackageManager.PERMISSION_GRANTED;
    }

    public static void requestStoragePermission(Activity activity) {
        activity.runOnUiThread(() -> activity.requestPermissions(
            new String[] {Manifest.permission.WRITE_EXTERNAL_STORAGE}, STORAGE_PERMISSION_REQUEST));
    }

    // A new gallery entry, pending (hidden from other apps) until finishPicture: {its address, ""},
    // {"", ""} when the media store made none, {"", the exception's text} when it threw.
    public static String[] createPendingPicture(Activity activity, String album, String fileName) {
        try {
            ContentValues values = new ContentValues();
            values.put(MediaStore.MediaColumns.DISPLAY_NAME, fileName);
            values.put(MediaStore.MediaColumns.MIME_TYPE, "image/png");
            Uri collection;
            if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.Q) {
                values.put(MediaStore.MediaColumns.RELATIVE_PATH, album);
                values.put(MediaStore.MediaColumns.IS_PENDING, 1);
                collection = MediaStore.Images.Media.getContentUri(MediaStore.VOLUME_EXTERNAL_PRIMARY);
            } else {
                // Before Android 10 the media store files a picture where its path says: the app's album.
                values.put(MediaStore.MediaColumns.DATA, newFileIn(album, fileName).getAbsolutePath());
                collection = MediaStore.Images.Media.EXTERNAL_CONTENT_URI;
            }
            Uri entry = activity.getContentResolver().insert(collection, values);
            return new String[] {entry != null ? entry.toString() : "", ""};
        } catch (Exception error) {
            return new String[] {"", String.valueOf(error)};
        }
    }

    // Every save is a picture of its own: a name already taken gets a number.
    private static File newFileIn(String album, String fileName) throws IOException {
        File folder = new File(Environment.getExternalStorageDirectory(), album);
        if (!folder.isDirectory() && !folder.mkdirs())
            throw new IOException("cannot create " + folder);
        int dot = fileName.lastIndexOf('.');
        String stem = dot > 0 ? fileName.substring(0, dot) : fileName;
        String extension = dot > 0 ? fileName.substring(dot) : "";
        File file = new File(folder, fileName);
        for (int copy = 2; file.exists(); ++copy)
            file = new File(folder, stem + " (" + copy + ")" + extension);
        return file;
    }

    // {"", ""} when the bytes were written, else {the failed step, the exception's text}.
    public static String[] writePicture(Activity activity, String entry, byte[] bytes) {
        OutputStream opened;
        try {
            opened = activity.getContentResolver().openOutputStream(Uri.parse(entry));
        } catch (Exception error) {
            return new String[] {WRITE_OPEN_FAILED, String.valueOf(error)};
        }
        if (opened == null)
            return new String[] {WRITE_NO_STREAM, ""};
        try (OutputStream stream = opened) {
            stream.write(bytes);
            stream.flush();
        } catch (Exception error) {
            return new String[] {WRITE_FAILED, String.valueOf(error)};
        }
        return new String[] {"", ""};
    }

    // Makes a written entry visible; "" when it worked, else the exception's text.
    public static String finishPicture(Activity activity, String entry) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.Q)
            return "";
        try {
            ContentValues values = new ContentValues();
            values.put(MediaStore.MediaColumns.IS_PENDING, 0);
            int updated = activity.getContentResolver().update(Uri.parse(entry), values, null, null);
            return updated == 1 ? "" : "MediaStore updated " + updated + " entries";
        } catch (Exception error) {
            return String.valueOf(error);
        }
    }

    public static void deletePicture(Activity activity, String entry) {
        try {
            activity.getContentResolver().delete(Uri.parse(entry), null, null);
        } catch (Exception error) {
            // Nothing more can be done about an entry the store will not delete; the failure
            // that led here is what the merchant reads.
        }
    }

    // ---- the share sheet ----

    public static boolean shareText(Activity activity, String text) {
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("text/plain");
        send.putExtra(Intent.EXTRA_TEXT, text);
        return openShareSheet(activity, send);
    }

    // The picture stays in the app's private folder: the receiving app reads it through the
    // provider, for as long as the permission this intent grants lasts.
    public static boolean sharePicture(Activity activity, String path) {
        Uri picture;
        try {
            picture = FileProvider.getUriForFile(activity, activity.getPackageName() + SHARED_PICTURES_AUTHORITY,
                                                 new File(path));
        } catch (IllegalArgumentException error) {
            return false;
        }
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("image/png");
        send.putExtra(Intent.EXTRA_STREAM, picture);
        send.setClipData(ClipData.newRawUri("", picture));
        send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        return openShareSheet(activity, send);
    }

    private static boolean openShareSheet(Activity activity, Intent send) {
        try {
            activity.startActivity(Intent.createChooser(send, null));
            return true;
        } catch (ActivityNotFoundException error) {
            return false;
        }
    }
}

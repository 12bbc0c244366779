package org.kavora.console;

import android.content.Intent;
import org.qtproject.qt.android.bindings.QtActivity;

// The app's activity: hands the gallery picker's answer and the merchant's answers to permission
// requests to the bridge.
public class KavoraActivity extends QtActivity {
    @Override
    protected void onActivityResult(int requestCode, int resultCode, Intent data) {
        if (requestCode == KavoraBridge.GALLERY_REQUEST) {
            KavoraBridge.galleryAnswered(this, resultCode, data);
            return;
        }
        super.onActivityResult(requestCode, resultCode, data);
    }

    @Override
    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] grantResults) {
        super.onRequestPermissionsResult(requestCode, permissions, grantResults);
        KavoraBridge.permissionAnswered(requestCode, grantResults);
    }
}

package org.kavora.console;

import android.content.Intent;
import org.qtproject.qt.android.bindings.QtActivity;

// The app's activity: hands the gallery picker's answer to the bridge.
public class KavoraActivity extends QtActivity {
    @Override
    protected void onActivityResult(int requestCode, int resultCode, Intent data) {
        if (requestCode == KavoraBridge.GALLERY_REQUEST) {
            KavoraBridge.finishGalleryPick(this, resultCode, data);
            return;
        }
        super.onActivityResult(requestCode, resultCode, data);
    }
}

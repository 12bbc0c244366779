#pragma once

#include <array>
#include <string_view>

// Every method of the Java glue (org.kavora.console.KavoraBridge) that the C++ side calls, every native
// method the glue declares, and the constants both sides must agree on. The JNI calls read their names and
// signatures from here, and a desktop test compares this table with the Java source, so that a renamed or
// retyped method fails before a phone ever runs it.
namespace KavoraBridgeMethods {

struct JavaMethod {
    std::string_view name;
    std::string_view signature;
};

inline constexpr const char *CLASS_NAME = "org/kavora/console/KavoraBridge";

// Static methods of the glue the C++ side calls.
inline constexpr JavaMethod NATIVE_READY { "nativeReady", "(Landroid/app/Activity;)V" };
inline constexpr JavaMethod WATCH_WINDOW_INSETS { "watchWindowInsets", "(Landroid/app/Activity;)V" };
inline constexpr JavaMethod VIBRATE { "vibrate", "(Landroid/app/Activity;I)V" };
inline constexpr JavaMethod OPEN_GALLERY { "openGallery", "(Landroid/app/Activity;)V" };
inline constexpr JavaMethod REQUEST_PUSH_TOKEN { "requestPushToken", "(Landroid/app/Activity;)V" };
inline constexpr JavaMethod NEEDS_STORAGE_PERMISSION { "needsStoragePermission", "(Landroid/app/Activity;)Z" };
inline constexpr JavaMethod REQUEST_STORAGE_PERMISSION { "requestStoragePermission", "(Landroid/app/Activity;)V" };
inline constexpr JavaMethod CREATE_PENDING_PICTURE { "createPendingPicture",
    "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)[Ljava/lang/String;" };
inline constexpr JavaMethod WRITE_PICTURE { "writePicture",
    "(Landroid/app/Activity;Ljava/lang/String;[B)[Ljava/lang/String;" };
inline constexpr JavaMethod FINISH_PICTURE { "finishPicture",
    "(Landroid/app/Activity;Ljava/lang/String;)Ljava/lang/String;" };
inline constexpr JavaMethod DELETE_PICTURE { "deletePicture", "(Landroid/app/Activity;Ljava/lang/String;)V" };
inline constexpr JavaMethod SHARE_TEXT { "shareText", "(Landroid/app/Activity;Ljava/lang/String;)Z" };
inline constexpr JavaMethod SHARE_PICTURE { "sharePicture", "(Landroid/app/Activity;Ljava/lang/String;)Z" };

inline constexpr std::array CALLED_FROM_CPP { NATIVE_READY,
    WATCH_WINDOW_INSETS,
    VIBRATE,
    OPEN_GALLERY,
    REQUEST_PUSH_TOKEN,
    NEEDS_STORAGE_PERMISSION,
    REQUEST_STORAGE_PERMISSION,
    CREATE_PENDING_PICTURE,
    WRITE_PICTURE,
    FINISH_PICTURE,
    DELETE_PICTURE,
    SHARE_TEXT,
    SHARE_PICTURE };

// Native methods the glue declares and the C++ side registers.
inline constexpr JavaMethod ON_GALLERY_RESULT { "onGalleryResult", "(I[B)V" };
// The system bars' insets and the keyboard's bottom inset, then how far the app's view sits from each
// edge of the window, all in pixels.
inline constexpr JavaMethod ON_WINDOW_INSETS { "onWindowInsets", "(IIIIIIIII)V" };
inline constexpr JavaMethod ON_PUSH_TOKEN { "onPushToken", "(Ljava/lang/String;)V" };
inline constexpr JavaMethod ON_PUSH_FAILURE { "onPushFailure", "(Ljava/lang/String;)V" };
inline constexpr JavaMethod ON_STORAGE_PERMISSION { "onStoragePermission", "(Z)V" };

inline constexpr std::array NATIVES { ON_GALLERY_RESULT,
    ON_WINDOW_INSETS,
    ON_PUSH_TOKEN,
    ON_PUSH_FAILURE,
    ON_STORAGE_PERMISSION };

template <typename Value> struct JavaConstant {
    std::string_view name;
    Value value;
};

// How a gallery pick ended, as onGalleryResult reports it.
enum class GalleryOutcome : int { Picked = 0, NothingPicked = 1, Cancelled = 2, Unreadable = 3 };
inline constexpr std::array GALLERY_OUTCOMES {
    JavaConstant<int> { "GALLERY_PICKED", int(GalleryOutcome::Picked) },
    JavaConstant<int> { "GALLERY_NOTHING_PICKED", int(GalleryOutcome::NothingPicked) },
    JavaConstant<int> { "GALLERY_CANCELLED", int(GalleryOutcome::Cancelled) },
    JavaConstant<int> { "GALLERY_UNREADABLE", int(GalleryOutcome::Unreadable) },
};

// The step of writePicture that failed, its answer's first element ("" when the picture was written).
inline constexpr std::string_view WRITE_OPEN_FAILED = "open";
inline constexpr std::string_view WRITE_NO_STREAM = "no-stream";
inline constexpr std::string_view WRITE_FAILED = "write";
inline constexpr std::array WRITE_FAILURES {
    JavaConstant<std::string_view> { "WRITE_OPEN_FAILED", WRITE_OPEN_FAILED },
    JavaConstant<std::string_view> { "WRITE_NO_STREAM", WRITE_NO_STREAM },
    JavaConstant<std::string_view> { "WRITE_FAILED", WRITE_FAILED },
};

} // namespace KavoraBridgeMethods

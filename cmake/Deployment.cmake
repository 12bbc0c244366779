# Turns the chosen deployment settings file into a generated header, so that the
# addresses and the token are fixed for a build and nothing is configured at run time.
set(KAVORA_DEPLOYMENT "sandbox" CACHE STRING "Deployment settings: a name under deploy/ or the path of a JSON file")

set(KAVORA_DEPLOYMENT_REQUIRED_KEYS
    N8N_BASE_URL POCKETBASE_URL SECRET_TOKEN MOVARI_WEBHOOK_URL MERCHANT_CHAT_WEBHOOK_URL
    CONNECTIVITY_PROBE_URL MARKET_LINK_BASE MAIN_WEBHOOK_TIMEOUT_SECONDS FIREBASE_CONFIG
    CLICK_TO_CHAT_BASE SUPPORT_WHATSAPP_NUMBER AI_ASSISTANT_WHATSAPP_NUMBER
    FACEBOOK_URL INSTAGRAM_URL TIKTOK_URL
    TRANSFER_RECEIVER_NAME TRANSFER_RECEIVER_NUMBER KURAIMI_ACCOUNT_NUMBER JEEB_WALLET_NUMBER JAWALY_WALLET_NUMBER)

function(kavora_resolve_deployment out_path)
    if(KAVORA_DEPLOYMENT MATCHES "\\.json$")
        get_filename_component(path "${KAVORA_DEPLOYMENT}" ABSOLUTE)
    else()
        set(path "${PROJECT_SOURCE_DIR}/deploy/${KAVORA_DEPLOYMENT}.json")
    endif()
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "Deployment settings not found: ${KAVORA_DEPLOYMENT}")
    endif()
    set(${out_path} "${path}" PARENT_SCOPE)
endfunction()

function(kavora_generate_deployment_header header)
    kavora_resolve_deployment(path)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" json)
    foreach(key IN LISTS KAVORA_DEPLOYMENT_REQUIRED_KEYS)
        string(JSON value ERROR_VARIABLE missing GET "${json}" "${key}")
        if(missing)
            message(FATAL_ERROR "Deployment settings ${path} lack ${key}")
        endif()
    endforeach()
    set(KAVORA_DEPLOYMENT_JSON "${json}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/deploymentsettings_generated.h.in" "${header}" @ONLY)
    set(KAVORA_DEPLOYMENT_PATH "${path}" PARENT_SCOPE)
endfunction()

# The cloud client's resources, under the names the client reads when the process starts (before the
# app's C++ runs, and in a process that a push message started): the same project configuration the
# deployment settings hand the app. They are the project's public client identifiers, not secrets.
function(kavora_write_android_cloud_resources values_file)
    kavora_resolve_deployment(path)
    file(READ "${path}" json)
    set(names google_app_id google_api_key project_id gcm_defaultSenderId google_storage_bucket firebase_database_url)
    set(keys appId apiKey projectId messagingSenderId storageBucket databaseURL)
    set(strings "")
    foreach(name key IN ZIP_LISTS names keys)
        string(JSON value ERROR_VARIABLE missing GET "${json}" FIREBASE_CONFIG "${key}")
        if(missing OR value STREQUAL "")
            continue()
        endif()
        string(REPLACE "&" "&amp;" value "${value}")
        string(REPLACE "<" "&lt;" value "${value}")
        string(REPLACE "'" "\\'" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(APPEND strings "    <string name=\"${name}\" translatable=\"false\">${value}</string>\n")
    endforeach()
    file(CONFIGURE OUTPUT "${values_file}"
        CONTENT "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n${strings}</resources>\n")
endfunction()

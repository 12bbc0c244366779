# The store logo and the bot link with its QR card, hosted by the dashboard.
target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/botlinkcontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/botlinkcontroller.h
    ${CMAKE_CURRENT_LIST_DIR}/dashboardpart.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboardpart.h
    ${CMAKE_CURRENT_LIST_DIR}/storelogocontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/storelogocontroller.h
)
qt_target_qml_sources(kavora_screens QML_FILES
    dashboard/BotLinkCopyCard.qml
    dashboard/BotLinkHeaderCard.qml
    dashboard/BotQrDialog.qml
    dashboard/StoreLogoCard.qml
)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})

target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/linkingcontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/linkingcontroller.h
)
qt_target_qml_sources(kavora_screens QML_FILES linking/LinkingScreen.qml linking/PairingCodeDialog.qml)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})

target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/countrymodel.cpp ${CMAKE_CURRENT_LIST_DIR}/countrymodel.h
    ${CMAKE_CURRENT_LIST_DIR}/logincontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/logincontroller.h
)
qt_target_qml_sources(kavora_screens QML_FILES
    login/LoginScreen.qml
    login/OtpDialog.qml
    login/PhoneConfirmDialog.qml
    login/TermsDialog.qml
)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})

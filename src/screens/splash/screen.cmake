target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/splashcontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/splashcontroller.h
)
qt_target_qml_sources(kavora_screens QML_FILES splash/SplashScreen.qml)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})

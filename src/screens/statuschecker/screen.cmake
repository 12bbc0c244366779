target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/statuscheckercontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/statuscheckercontroller.h
)
qt_target_qml_sources(kavora_screens QML_FILES statuschecker/StatusCheckerScreen.qml)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})

target_sources(kavora_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/accountstatsmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/accountstatsmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/dashboardbuttonmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboardbuttonmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/dashboardcontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboardcontroller.h
    ${CMAKE_CURRENT_LIST_DIR}/dashboardlabels.h
    ${CMAKE_CURRENT_LIST_DIR}/employeeswitch.cpp ${CMAKE_CURRENT_LIST_DIR}/employeeswitch.h
    ${CMAKE_CURRENT_LIST_DIR}/storedatarule.cpp ${CMAKE_CURRENT_LIST_DIR}/storedatarule.h
    ${CMAKE_CURRENT_LIST_DIR}/tutorialcontent.cpp ${CMAKE_CURRENT_LIST_DIR}/tutorialcontent.h
)
qt_target_qml_sources(kavora_screens QML_FILES
    dashboard/DashboardScreen.qml
    dashboard/DashboardButtonDelegate.qml
    dashboard/EmployeeSwitchCard.qml
    dashboard/ProfileDrawerSheet.qml
    dashboard/AccountStatDelegate.qml
    dashboard/SocialMediaDialog.qml
    dashboard/ContactDialog.qml
    dashboard/LogoutDialog.qml
    dashboard/TutorialDialog.qml
    dashboard/TutorialStepDelegate.qml
)
target_include_directories(kavora_screens PUBLIC ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/logo_and_link.cmake)

# The window program: TForm1, its start-up and the `keyloom` executable.
# Included by app/CMakeLists.txt when KEYLOOM_GUI is on.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(ICU REQUIRED COMPONENTS uc i18n)

# The mascot's gestures: plain state, no Qt, tested without a window.
add_library(keyloom_mascot STATIC MascotAnimation.cpp RandomSource.cpp)
target_include_directories(keyloom_mascot PUBLIC ${PROJECT_SOURCE_DIR})

add_library(keyloom_window STATIC
  ActionMenuBar.cpp
  BoldLabel.cpp
  BusyCursor.cpp
  DesignPalette.cpp
  FormDesign.cpp
  HandlerGuard.cpp
  InputPane.cpp
  LongTimeFormat.cpp
  MainForm.cpp
  MascotPicture.cpp
  Pictures.cpp
  ResultBound.cpp
  ResultBox.cpp
  SaveDialog.cpp
  SidePane.cpp
  StatusBar.cpp
  TopicDialog.cpp
  WebPages.cpp
  WindowPlace.cpp)
set_target_properties(keyloom_window PROPERTIES AUTOMOC ON)
target_include_directories(keyloom_window PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(keyloom_window
  PUBLIC keyloom_engine keyloom_version keyloom_platform keyloom_platform_help keyloom_sound
         keyloom_controls keyloom_mascot Qt6::Widgets
  PRIVATE keyloom_resources keyloom_base ICU::i18n ICU::uc)

add_executable(keyloom main.cpp)
target_link_libraries(keyloom PRIVATE keyloom_window)
# Run from the build folder, the program finds its files beside itself.
add_dependencies(keyloom keyloom_dict_dat)
if(TARGET keyloom_help)
  add_dependencies(keyloom keyloom_help)
endif()

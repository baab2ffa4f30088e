# The programs, which join their data files in app/.

add_resources(editor_resources resources/editor)
add_executable(Quillvane WIN32 shell/win_main.cpp)
target_link_libraries(Quillvane PRIVATE shell editor_resources)
set_target_properties(Quillvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${APP_DIR})
add_dependencies(app Quillvane)

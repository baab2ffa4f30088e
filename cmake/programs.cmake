# The editor with its data files, laid out in app/ as when installed.

set(APP_DIR ${PROJECT_BINARY_DIR}/app)
file(MAKE_DIRECTORY ${APP_DIR})
add_custom_target(app ALL)

add_resources(editor_resources resources/editor)
if(EXISTS ${PROJECT_SOURCE_DIR}/shell/win_main.cpp)
add_executable(Quillvane WIN32 shell/win_main.cpp)
target_link_libraries(Quillvane PRIVATE shell editor_resources)
set_target_properties(Quillvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${APP_DIR})
add_dependencies(app Quillvane)
endif()

if(EXISTS ${PROJECT_SOURCE_DIR}/tools/make_document/main.cpp)
add_executable(make_document tools/make_document/main.cpp)
target_link_libraries(make_document PRIVATE document_source)

# "base.qvo.txt" is the source of "base.qvo".
file(GLOB_RECURSE document_sources CONFIGURE_DEPENDS resources/*.qv.txt resources/*.qvo.txt)
foreach(source IN LISTS document_sources)
  cmake_path(GET source STEM LAST_ONLY name)
  add_custom_command(OUTPUT ${APP_DIR}/${name}
    COMMAND make_document ${source} ${APP_DIR}/${name}
    DEPENDS make_document ${source})
  list(APPEND documents ${APP_DIR}/${name})
endforeach()
add_custom_target(documents DEPENDS ${documents})
add_dependencies(app documents)
endif()

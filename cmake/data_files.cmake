# The files that ship with the editor, made from their sources in resources/ and laid out in app/ as when installed.

set(APP_DIR ${PROJECT_BINARY_DIR}/app)
set(HELP_DIR ${PROJECT_BINARY_DIR}/help)
file(MAKE_DIRECTORY ${APP_DIR} ${HELP_DIR})

add_executable(make_document tools/make_document/main.cpp)
target_link_libraries(make_document PRIVATE document_source)
add_executable(number_topics tools/number_topics/main.cpp)
target_link_libraries(number_topics PRIVATE krel_core)

# Under Wine, every tool that runs at the same time takes a desktop of its own.
set_property(GLOBAL PROPERTY JOB_POOLS tools=2)

# "base.qvo.txt" is the source of "base.qvo".
file(GLOB_RECURSE document_sources CONFIGURE_DEPENDS resources/*.qv.txt resources/*.qvo.txt)
file(GLOB_RECURSE document_includes CONFIGURE_DEPENDS resources/*.inc)
foreach(source IN LISTS document_sources)
  cmake_path(GET source STEM LAST_ONLY name)
  add_custom_command(OUTPUT ${APP_DIR}/${name}
    COMMAND make_document ${source} ${APP_DIR}/${name}
    DEPENDS make_document ${source} ${document_includes}
    JOB_POOL tools)
  list(APPEND DATA_FILES ${APP_DIR}/${name})
endforeach()

# Each guide is also made as one web page, in help/, since current Windows has no viewer for help files.
foreach(guide contents basic)
  set(sources ${PROJECT_SOURCE_DIR}/resources/help/style.but ${PROJECT_SOURCE_DIR}/resources/help/${guide}.but)
  add_custom_command(OUTPUT ${APP_DIR}/${guide}.hlp ${HELP_DIR}/${guide}.html
    COMMAND halibut --winhelp=${guide}.hlp --html=${guide}.html ${sources}
    COMMAND number_topics ${guide}.hlp ${APP_DIR}/${guide}.hlp
    COMMAND ${CMAKE_COMMAND} -E rm ${guide}.hlp ${guide}.cnt
    WORKING_DIRECTORY ${HELP_DIR}
    DEPENDS number_topics ${sources}
    JOB_POOL tools)
  list(APPEND DATA_FILES ${APP_DIR}/${guide}.hlp)
endforeach()

configure_file(resources/documents/readme.txt ${APP_DIR}/readme.txt @ONLY NEWLINE_STYLE CRLF)
list(APPEND DATA_FILES ${APP_DIR}/readme.txt)

add_custom_target(documents DEPENDS ${DATA_FILES})
add_custom_target(app ALL)
add_dependencies(app documents)

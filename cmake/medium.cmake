# The distribution medium, in medium/: the installer, and every file of app/ compressed under its "_" name. And the same as
# one archive, together with the help as web pages.

set(MEDIUM_DIR ${PROJECT_BINARY_DIR}/medium)
set(PACKING_DIR ${PROJECT_BINARY_DIR}/packing)
file(MAKE_DIRECTORY ${PACKING_DIR})
file(CONFIGURE OUTPUT ${MEDIUM_DIR}/disk1 CONTENT "Quillvane 1.00, disk 1 of 1\n" NEWLINE_STYLE CRLF)

add_resources(setup_resources resources/setup)
add_executable(setup_program WIN32 setup/win_main.cpp)
target_link_libraries(setup_program PRIVATE setup setup_resources)
target_link_options(setup_program PRIVATE -s)
set_target_properties(setup_program PROPERTIES OUTPUT_NAME setup RUNTIME_OUTPUT_DIRECTORY ${MEDIUM_DIR})

foreach(file IN LISTS DATA_FILES ITEMS ${APP_DIR}/Quillvane.exe)
  cmake_path(GET file FILENAME name)
  if(name STREQUAL readme.txt)
    set(packed ${MEDIUM_DIR}/${name})
    add_custom_command(OUTPUT ${packed} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${packed} DEPENDS ${file})
  else()
    string(REGEX REPLACE "(\\...).?$" "\\1_" packed_name ${name})
    set(packed ${MEDIUM_DIR}/${packed_name})
    # mscompress writes beside its input, under that name with "_" added.
    add_custom_command(OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${name}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${name}_
      COMMAND mscompress ${name}
      COMMAND ${CMAKE_COMMAND} -E rename ${name}_ ${packed}
      WORKING_DIRECTORY ${PACKING_DIR}
      DEPENDS ${file})
  endif()
  list(APPEND medium_files ${packed})
endforeach()

add_custom_command(OUTPUT quillvane.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf quillvane.zip --format=zip medium help
  DEPENDS setup_program ${medium_files})
add_custom_target(medium ALL DEPENDS quillvane.zip)
add_dependencies(medium app)

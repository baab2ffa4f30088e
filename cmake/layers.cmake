# How a folder becomes a target.

# What every target of ours is compiled with; GoogleTest is not.
add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(project_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wshadow -Werror>)

# Sets `result` to the C++ sources below `folder`, less those of the other platform and those that match `except`.
function(find_sources result folder except)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  if(except)
    list(FILTER sources EXCLUDE REGEX "${except}")
  endif()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name folder [USES library...] [EXCEPT regex]): a static library of the folder's sources.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT USES)
  find_sources(sources ${folder} "${arg_EXCEPT}")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC project_options ${arg_USES})
endfunction()

# An object library of the resource scripts below `folder`. The resource compiler reports no dependencies, so each script
# depends on every header and picture there.
function(add_resources name folder)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${folder}/*.rc)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.bmp ${folder}/*.ico ${folder}/*.cur)
  add_library(${name} OBJECT ${scripts})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  set_source_files_properties(${scripts} PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()

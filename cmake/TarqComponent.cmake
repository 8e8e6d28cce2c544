# One component = one library target made of the sources in its own folder.
# The sources are globbed (non-recursively) so that adding a class to a component
# needs no edit of a shared list; the links are named explicitly, because they are
# the component's layering.
#
#   tarq_component(<target> [SHARED] [SOURCE_DIRS <subfolders...>] LINKS <targets...>)
#
# SHARED builds a shared library (the plug-in module and the stand-in host library)
# instead of a static one. SOURCE_DIRS names subfolders whose sources belong to the
# same component (the rule bodies in tarq_50_2020/rules/ belong to tarq_50_2020).
function(tarq_component target)
  cmake_parse_arguments(ARG "SHARED" "" "LINKS;SOURCE_DIRS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_dir ${ARG_SOURCE_DIRS})
    file(GLOB _more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/*.cpp)
    list(APPEND _sources ${_more})
  endforeach()
  if(_sources)
    if(ARG_SHARED)
      add_library(${target} SHARED ${_sources})
    else()
      add_library(${target} STATIC ${_sources})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    tarq_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TARQ_COMPONENTS ${target})
endfunction()

function(tarq_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One test program per test folder: every *_test.cpp of the folder.
# A folder with its own main.cpp (for instance to initialise Xerces once) links
# gtest without gtest_main.
#
#   tarq_test_folder(<name> LINKS <targets...>)
function(tarq_test_folder name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _sources)
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_executable(${name} ${_sources} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${_sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE TARQ_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  tarq_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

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
#
# LINKS names every component whose headers the component's files include, not only
# the ones a linker would need: scripts/check-layering.py fails when a file includes a
# header of a component its target does not list. Every component is recorded, with
# its folders and links, in <build>/tarq_layering.txt, which the check reads; a folder
# without a CMakeLists.txt belongs to the component of the nearest folder above it.
function(tarq_component target)
  cmake_parse_arguments(ARG "SHARED" "" "LINKS;SOURCE_DIRS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(_folders ${_folder})
  foreach(_dir ${ARG_SOURCE_DIRS})
    file(GLOB _more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/*.cpp)
    list(APPEND _sources ${_more})
    list(APPEND _folders ${_folder}/${_dir})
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
  set_property(GLOBAL PROPERTY TARQ_FOLDERS_${target} ${_folders})
  set_property(GLOBAL PROPERTY TARQ_LINKS_${target} ${ARG_LINKS})
endfunction()

option(TARQ_WERROR "Treat compiler warnings as errors (CI turns this on)" OFF)

# -Wshadow: under GCC in its "local" form, which leaves out a constructor parameter named like the
# member it initialises (the idiom `x(x)`, which clang's -Wshadow leaves out too); a local that hides
# another local or a parameter is reported by both.
function(tarq_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wsign-conversion
                         $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow>)
  if(TARQ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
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

# Written once the whole project is configured, so components added anywhere later are in it.
# One line a component: <target>|<folders, ';'-separated>|<links that are components>.
function(_tarq_write_layering)
  get_property(_components GLOBAL PROPERTY TARQ_COMPONENTS)
  set(_text "")
  foreach(_c ${_components})
    get_property(_folders GLOBAL PROPERTY TARQ_FOLDERS_${_c})
    get_property(_links GLOBAL PROPERTY TARQ_LINKS_${_c})
    set(_own "")
    foreach(_l ${_links})
      if(_l IN_LIST _components)
        list(APPEND _own ${_l})
      endif()
    endforeach()
    string(APPEND _text "${_c}|${_folders}|${_own}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/tarq_layering.txt.tmp "${_text}")
  file(COPY_FILE ${PROJECT_BINARY_DIR}/tarq_layering.txt.tmp ${PROJECT_BINARY_DIR}/tarq_layering.txt
       ONLY_IF_DIFFERENT)
  if(TARQ_BUILD_TESTS)
    find_package(Python3 COMPONENTS Interpreter)
    if(Python3_Interpreter_FOUND)
      add_test(NAME layering.check
               COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py
                       --build ${PROJECT_BINARY_DIR})
      add_test(NAME layering.refusesUndeclaredInclude
               COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py
                       --build ${PROJECT_BINARY_DIR} --self-test)
    endif()
  endif()
endfunction()

get_property(_tarq_deferred GLOBAL PROPERTY TARQ_LAYERING_DEFERRED)
if(NOT _tarq_deferred)
  set_property(GLOBAL PROPERTY TARQ_LAYERING_DEFERRED TRUE)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _tarq_write_layering)
endif()

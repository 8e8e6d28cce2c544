# One component = one library target made of the sources in its own folder.
# The sources are globbed (non-recursively) so that adding a class to a component
# needs no edit of a shared list; the links are named explicitly, because they are
# the component's layering.
#
#   tarq_component(<target> [SHARED] [SOURCE_DIRS <subfolders...>] [EXCLUDE <files...>]
#                  LINKS <targets...>)
#
# SHARED builds a shared library (the plug-in module and the stand-in host library)
# instead of a static one. SOURCE_DIRS names subfolders whose sources belong to the
# same component (the rule bodies in tarq_50_2020/rules/ belong to tarq_50_2020).
# EXCLUDE leaves sources of the folder out of the library (a program's main.cpp).
#
# LINKS names every component whose headers the component's files include, not only
# the ones a linker would need: scripts/check-layering.py fails when a file includes a
# header of a component its target does not list. Every component is recorded, with
# its folders and links, in <build>/tarq_layering.txt, which the check reads; a folder
# without a CMakeLists.txt belongs to the component of the nearest folder above it.
# Each component lies in a layer (tarq_layer below), and the check also fails for a link
# or an include that its layer may not use.
function(tarq_component target)
  cmake_parse_arguments(ARG "SHARED" "" "LINKS;SOURCE_DIRS;EXCLUDE" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_file ${ARG_EXCLUDE})
    list(REMOVE_ITEM _sources ${CMAKE_CURRENT_SOURCE_DIR}/${_file})
  endforeach()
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

# The layers, declared lowest first where the top-level CMakeLists.txt adds their folders:
#
#   tarq_layer(<name> [APART] FOLDERS <folders...> [USES <layers declared before...>])
#
# A component lies in the layer of the longest declared folder that holds its folder. It may link
# the components of its own layer and of the layers its layer USES; a module layer (one without
# APART) may also link every module layer declared before it. So a link runs only downward: USES
# names only earlier layers, and no layer sees a module layer declared after it. An APART layer
# (the host's interfaces, the stand-ins, the command-line host) sits beside the module's layers
# and sees exactly what it USES.
function(tarq_layer name)
  cmake_parse_arguments(ARG "APART" "" "FOLDERS;USES" ${ARGN})
  get_property(_layers GLOBAL PROPERTY TARQ_LAYERS)
  if(name IN_LIST _layers)
    message(FATAL_ERROR "tarq_layer(${name}): the layer is declared twice")
  endif()
  if(NOT ARG_FOLDERS)
    message(FATAL_ERROR "tarq_layer(${name}): a layer needs FOLDERS")
  endif()
  foreach(_used ${ARG_USES})
    if(NOT _used IN_LIST _layers)
      message(FATAL_ERROR "tarq_layer(${name}): USES ${_used}, which is no layer declared before it")
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "${name}" _key)
  set_property(GLOBAL APPEND PROPERTY TARQ_LAYERS ${name})
  set_property(GLOBAL PROPERTY TARQ_LAYER_FOLDERS_${_key} ${ARG_FOLDERS})
  set_property(GLOBAL PROPERTY TARQ_LAYER_USES_${_key} ${ARG_USES})
  if(ARG_APART)
    set_property(GLOBAL PROPERTY TARQ_LAYER_KIND_${_key} apart)
  else()
    set_property(GLOBAL PROPERTY TARQ_LAYER_KIND_${_key} module)
  endif()
endfunction()

# The layer of a component folder: the one whose declared folder is the longest that holds it.
function(_tarq_layer_of folder out)
  get_property(_layers GLOBAL PROPERTY TARQ_LAYERS)
  set(_best "")
  set(_best_length -1)
  foreach(_layer ${_layers})
    string(MAKE_C_IDENTIFIER "${_layer}" _key)
    get_property(_folders GLOBAL PROPERTY TARQ_LAYER_FOLDERS_${_key})
    foreach(_f ${_folders})
      string(LENGTH "${_f}" _length)
      string(FIND "${folder}/" "${_f}/" _at)
      if(_at EQUAL 0 AND _length GREATER _best_length)
        set(_best ${_layer})
        set(_best_length ${_length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${_best}" PARENT_SCOPE)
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
# XERCES gives the program the shared main of tests/support/XercesTestMain.cpp, which
# initialises Xerces-C once around all tests, as a host does; without it gtest_main runs them.
#
#   tarq_test_folder(<name> [XERCES] LINKS <targets...>)
function(tarq_test_folder name)
  cmake_parse_arguments(ARG "XERCES" "" "LINKS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _sources)
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp: a test folder takes the shared main "
                        "with tarq_test_folder(${name} XERCES ...) instead of a main of its own")
  endif()
  if(ARG_XERCES)
    add_executable(${name} ${_sources} ${PROJECT_SOURCE_DIR}/tests/support/XercesTestMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} XercesC::XercesC GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${_sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE TARQ_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  tarq_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# Written once the whole project is configured, so components added anywhere later are in it.
# First one line a layer, lowest first: layer|<name>|<module or apart>|<folders>|<layers it uses>;
# then one line a component: component|<target>|<folders>|<links that are components>|<layer>.
# Lists are ';'-separated.
function(_tarq_write_layering)
  get_property(_layers GLOBAL PROPERTY TARQ_LAYERS)
  get_property(_components GLOBAL PROPERTY TARQ_COMPONENTS)
  set(_text "")
  foreach(_layer ${_layers})
    string(MAKE_C_IDENTIFIER "${_layer}" _key)
    get_property(_kind GLOBAL PROPERTY TARQ_LAYER_KIND_${_key})
    get_property(_folders GLOBAL PROPERTY TARQ_LAYER_FOLDERS_${_key})
    get_property(_uses GLOBAL PROPERTY TARQ_LAYER_USES_${_key})
    string(APPEND _text "layer|${_layer}|${_kind}|${_folders}|${_uses}\n")
  endforeach()
  foreach(_c ${_components})
    get_property(_folders GLOBAL PROPERTY TARQ_FOLDERS_${_c})
    get_property(_links GLOBAL PROPERTY TARQ_LINKS_${_c})
    list(GET _folders 0 _folder)
    _tarq_layer_of(${_folder} _layer)
    if(NOT _layer)
      message(FATAL_ERROR "Component ${_c} (folder ${_folder}) lies in no layer: declare the layer of its "
                          "folder with tarq_layer() in the top-level CMakeLists.txt")
    endif()
    set(_own "")
    foreach(_l ${_links})
      if(_l IN_LIST _components)
        list(APPEND _own ${_l})
      endif()
    endforeach()
    string(APPEND _text "component|${_c}|${_folders}|${_own}|${_layer}\n")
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
      # One test a deliberate fault of the self-test: <case>:<test name>.
      foreach(_pair undeclared:refusesUndeclaredInclude upward:refusesUpwardLink
                    apart:refusesStandInLinkingTheModule)
        string(REPLACE ":" ";" _pair ${_pair})
        list(GET _pair 0 _case)
        list(GET _pair 1 _test)
        add_test(NAME layering.${_test}
                 COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py
                         --build ${PROJECT_BINARY_DIR} --self-test ${_case})
      endforeach()
    endif()
  endif()
endfunction()

get_property(_tarq_deferred GLOBAL PROPERTY TARQ_LAYERING_DEFERRED)
if(NOT _tarq_deferred)
  set_property(GLOBAL PROPERTY TARQ_LAYERING_DEFERRED TRUE)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _tarq_write_layering)
endif()

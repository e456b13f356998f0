# Build helpers. Every folder of engine/ and game/ with a CMakeLists.txt is one module: an object
# library made of the .cpp files of that folder (and of its internal/ folder). A module declares
# the modules and libraries it uses,
#
#   tabby_module(game_level DEPS engine_core engine_ui game_core nlohmann_json::nlohmann_json)
#
# and its files may include headers of those and its own only. The build checks this (see
# cmake/module_checks.cmake): declared uses form no cycle, engine modules never use game
# modules, engine_core uses no other module, game modules use no SDL, GL, Bullet or Recast, a
# module's internal/ headers are its own (and its tests'), and every include line of a module,
# test, bench or the app names a module or library it declared.
# Executables name the modules they use and get the whole closure linked in, so that component
# types register themselves (static registration needs every object file linked).

set(TABBY_WARNINGS -Wall -Wextra -Wno-unused-parameter)

if(TABBY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TABBY_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# tabby_module(NAME [DEPS modules-and-libraries...])
# Names starting with engine_ or game_ are modules: object libraries are not linked to each
# other, but join the closure an executable links.
function(tabby_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: tabby_module(${name}) does not know ${M_UNPARSED_ARGUMENTS}; "
                        "write tabby_module(${name} DEPS module-or-library...)")
  endif()
  if(NOT name MATCHES "^(engine|game)_[a-z0-9_]+$")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: a module's name is engine_ or game_ and its folder (got ${name})")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.cpp)
  if(NOT srcs)
    # A module being started has headers only so far; give it an empty unit.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TABBY_WARNINGS})
  foreach(d ${M_DEPS})
    if(NOT d MATCHES "^(engine|game)_")
      target_link_libraries(${name} PUBLIC ${d})
    endif()
  endforeach()
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES TABBY_IS_MODULE TRUE TABBY_MODULE_DEPS "${M_DEPS}" TABBY_MODULE_DIR "${dir}")
  set_property(GLOBAL APPEND PROPERTY TABBY_MODULES ${name})
  tabby_declare_uses(${name} KIND module USES ${M_DEPS})
endfunction()

# tabby_declare_uses(TARGET KIND module|test|bench|app USES names... [FILES files...])
# Registers TARGET for the include check: its files (by default every .cpp and .h of the
# current folder and of its internal/ folder) may include what USES names.
function(tabby_declare_uses target)
  cmake_parse_arguments(U "" "KIND" "USES;FILES" ${ARGN})
  if(NOT U_FILES)
    file(GLOB U_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.h)
  endif()
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES TABBY_CHECK_KIND ${U_KIND} TABBY_CHECK_USES "${U_USES}"
                                             TABBY_CHECK_FILES "${U_FILES}" TABBY_CHECK_DIR "${dir}")
  set_property(GLOBAL APPEND PROPERTY TABBY_CHECKED_TARGETS ${target})
endfunction()

# Collects the transitive closure of modules into OUT.
function(tabby_module_closure out)
  set(todo ${ARGN})
  set(done "")
  while(todo)
    list(POP_FRONT todo m)
    if(NOT m IN_LIST done AND TARGET ${m})
      get_target_property(is_module ${m} TABBY_IS_MODULE)
      if(NOT is_module)
        continue()
      endif()
      list(APPEND done ${m})
      get_target_property(deps ${m} TABBY_MODULE_DEPS)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endif()
  endwhile()
  set(${out} ${done} PARENT_SCOPE)
endfunction()

# tabby_link_modules(TARGET modules...): links the modules' object files into TARGET.
function(tabby_link_modules target)
  tabby_module_closure(all ${ARGN})
  foreach(m ${all})
    target_link_libraries(${target} PRIVATE ${m})
  endforeach()
endfunction()

# tabby_test(NAME MODULES m... [LIBS l...] [ENV VAR=VALUE...]): a GoogleTest executable made of
# the .cpp files of the current folder, registered with CTest test by test. MODULES and LIBS
# are also what the test's files may include.
function(tabby_test name)
  cmake_parse_arguments(T "" "" "MODULES;LIBS;ENV" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TABBY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tabby_link_modules(${name} ${T_MODULES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  target_compile_definitions(${name} PRIVATE TABBY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             TABBY_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  tabby_declare_uses(${name} KIND test USES ${T_MODULES} ${T_LIBS})
  # CTest names start with the module the folder tests (engine_core.Lifecycle.AwakeRunsOnce),
  # or with the folder's path for folders that mirror none (app.Runner...).
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  get_property(modules GLOBAL PROPERTY TABBY_MODULES)
  foreach(m ${modules})
    get_target_property(d ${m} TABBY_MODULE_DIR)
    if(d STREQUAL rel)
      set(prefix ${m})
    endif()
  endforeach()
  if(T_ENV)
    gtest_discover_tests(${name} TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
                         ENVIRONMENT "${T_ENV}")
  else()
    gtest_discover_tests(${name} TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# tabby_bench(NAME SRC MODULES m... [LIBS l...]): a Google Benchmark executable of one source file.
function(tabby_bench name src)
  cmake_parse_arguments(B "" "" "MODULES;LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE ${TABBY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tabby_link_modules(${name} ${B_MODULES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  tabby_declare_uses(${name} KIND bench USES ${B_MODULES} ${B_LIBS} FILES ${CMAKE_CURRENT_SOURCE_DIR}/${src})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, in name order (engine/,
# game/, tests/ and bench/ are made of such folders).
function(tabby_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(f ${lists})
    get_filename_component(dir ${f} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/module_checks.cmake)

find_package(GTest REQUIRED)
include(GoogleTest)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(glm REQUIRED)
# The window front end's libraries (found here so that its tests and benches can name them).
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
find_package(ZLIB REQUIRED)  # the screenshots' PNG compression
if(TABBY_BENCH)
  find_package(benchmark REQUIRED)
endif()
# glTF model files (Debian builds tinygltf as a shared library).
find_package(TinyGLTF REQUIRED)
# stb's single-file libraries (Debian's libstb-dev keeps them in a folder of their own).
if(NOT TARGET stb::stb)
  add_library(tabby_stb INTERFACE)
  target_include_directories(tabby_stb SYSTEM INTERFACE /usr/include/stb)
  add_library(stb::stb ALIAS tabby_stb)
endif()

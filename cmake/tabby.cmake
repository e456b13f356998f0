# Build helpers. Every folder of engine/ and game/ is one module: an object library made of
# the .cpp files in that folder. Modules list the modules and system libraries they use;
# executables name the modules they need and get the whole closure linked in, so that
# component types register themselves (static registration needs every object file linked).

set(TABBY_WARNINGS -Wall -Wextra -Wno-unused-parameter)

if(TABBY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TABBY_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# tabby_module(NAME [DEPS modules-and-libraries...] [DIRS extra-source-folders...])
# Names starting with engine_ or game_ are modules: they are not linked to each other (so
# modules may use each other in both directions) but join the closure an executable links.
function(tabby_module name)
  cmake_parse_arguments(M "" "" "DEPS;DIRS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d ${M_DIRS})
    file(GLOB more CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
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
  set_target_properties(${name} PROPERTIES TABBY_IS_MODULE TRUE TABBY_MODULE_DEPS "${M_DEPS}")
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
# the .cpp files of the current folder, registered with CTest test by test.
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
  if(T_ENV)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ENVIRONMENT "${T_ENV}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# tabby_bench(NAME MODULES m...): a Google Benchmark executable of one source file.
function(tabby_bench name src)
  cmake_parse_arguments(B "" "" "MODULES;LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE ${TABBY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tabby_link_modules(${name} ${B_MODULES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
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

find_package(GTest REQUIRED)
include(GoogleTest)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
if(TABBY_BENCH)
  find_package(benchmark REQUIRED)
endif()

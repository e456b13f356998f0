# Module borders, checked when the build is configured (the declared uses) and when it runs
# (every include line, by cmake/check_includes.cmake, before the target compiles). The same step
# finds file-local names that would collide in a unity build (cmake/check_unity_names.cmake).
# tabby_check_modules() runs once, after every module, test, bench and the app are defined.

# Libraries only the targets that name them may include: an include matching the first list's
# regex needs a declared use matching the second's; the third says what to add.
set(TABBY_LIB_INCLUDES "^SDL2?/|^SDL[._]" "^epoxy/|^GL/" "^bt[A-Z][A-Za-z]*[.]h$|^Bullet[A-Za-z]*/|^LinearMath/"
                       "^Recast|^Detour" "^stb_" "^sqlite3[.]h$" "^nlohmann/" "^glm/" "^tiny_gltf[.]h$")
set(TABBY_LIB_USES "^SDL2::" "EPOXY|OpenGL" "Bullet|LinearMath" "Recast|Detour" "^stb::stb$" "^SQLite::"
                   "^nlohmann_json::" "^glm::" "^TinyGLTF::")
set(TABBY_LIB_NAMES "SDL2::SDL2" "PkgConfig::EPOXY" "BulletDynamics BulletCollision LinearMath" "Recast Detour" "stb::stb"
                    "SQLite::SQLite3" "nlohmann_json::nlohmann_json" "glm::glm" "TinyGLTF::TinyGLTF")
# The libraries the engine wraps: game modules reach them only through engine modules.
set(TABBY_ENGINE_ONLY_LIBS "SDL2|EPOXY|OpenGL|Bullet|LinearMath|Recast|Detour|^stb::|^TinyGLTF::")

# Where a target's uses are declared, for the messages.
function(_tabby_declared_in target out_file out_word)
  get_target_property(dir ${target} TABBY_CHECK_DIR)
  get_target_property(kind ${target} TABBY_CHECK_KIND)
  set(${out_file} "${dir}/CMakeLists.txt" PARENT_SCOPE)
  if(kind STREQUAL "module")
    set(${out_word} "DEPS of tabby_module(${target} ...)" PARENT_SCOPE)
  elseif(kind STREQUAL "app")
    set(${out_word} "the USES of tabby_declare_uses(${target} ...)" PARENT_SCOPE)
  else()
    set(${out_word} "MODULES (or LIBS) of ${target}" PARENT_SCOPE)
  endif()
endfunction()

# The declared graph: known names, direction, no cycle.
function(_tabby_check_graph)
  get_property(modules GLOBAL PROPERTY TABBY_MODULES)
  string(REPLACE ";" " " all "${modules}")
  set(errors "")
  foreach(m ${modules})
    get_target_property(deps ${m} TABBY_MODULE_DEPS)
    _tabby_declared_in(${m} where what)
    foreach(d ${deps})
      if(d MATCHES "^(engine|game)_")
        if(NOT d IN_LIST modules)
          string(APPEND errors "${where}: ${m} uses ${d}, which is not a module (modules: ${all})\n")
        elseif(d STREQUAL m)
          string(APPEND errors "${where}: ${m} names itself in its DEPS\n")
        elseif(m MATCHES "^engine_" AND d MATCHES "^game_")
          string(APPEND errors "${where}: the engine module ${m} uses the game module ${d}; engine code knows no "
                               "game type or key: move what both need into the engine, or let the game hand it in\n")
        elseif(m STREQUAL "engine_core")
          string(APPEND errors "${where}: engine_core sits below every other module and uses none (it names ${d})\n")
        endif()
      elseif(m MATCHES "^game_" AND d MATCHES "${TABBY_ENGINE_ONLY_LIBS}")
        string(APPEND errors "${where}: the game module ${m} uses ${d}; game code reaches it only through the "
                             "engine module that wraps it\n")
      endif()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "Module borders:\n${errors}")
  endif()

  # Peel off modules whose uses are all peeled; what remains holds a cycle.
  set(left ${modules})
  set(peeled "")
  set(progress TRUE)
  while(left AND progress)
    set(progress FALSE)
    foreach(m ${left})
      get_target_property(deps ${m} TABBY_MODULE_DEPS)
      set(ready TRUE)
      foreach(d ${deps})
        if(d IN_LIST left)
          set(ready FALSE)
        endif()
      endforeach()
      if(ready)
        list(REMOVE_ITEM left ${m})
        set(progress TRUE)
      endif()
    endforeach()
  endwhile()
  if(left)
    # Walk from one remaining module along remaining uses until a module repeats.
    list(GET left 0 m)
    set(path ${m})
    while(TRUE)
      get_target_property(deps ${m} TABBY_MODULE_DEPS)
      foreach(d ${deps})
        if(d IN_LIST left)
          set(m ${d})
          break()
        endif()
      endforeach()
      if(m IN_LIST path)
        list(FIND path ${m} at)
        list(SUBLIST path ${at} -1 cycle)
        list(APPEND cycle ${m})
        string(REPLACE ";" " -> " cycle "${cycle}")
        message(FATAL_ERROR "Module borders: modules use each other in a cycle: ${cycle}\n"
                            "Move what both sides need into a module below them, and drop one of the uses.")
      endif()
      list(APPEND path ${m})
    endwhile()
  endif()
endfunction()

# The include check of every registered target, run by the build before the target compiles.
function(_tabby_add_include_checks)
  get_property(modules GLOBAL PROPERTY TABBY_MODULES)
  get_property(targets GLOBAL PROPERTY TABBY_CHECKED_TARGETS)
  set(names "")
  set(dirs "")
  foreach(m ${modules})
    get_target_property(d ${m} TABBY_MODULE_DIR)
    list(APPEND names ${m})
    list(APPEND dirs ${d})
  endforeach()
  if(TARGET tabby_app)
    list(APPEND names tabby_app)
    list(APPEND dirs app)
  endif()
  set(checks ${PROJECT_BINARY_DIR}/include_checks)
  foreach(t ${targets})
    get_target_property(kind ${t} TABBY_CHECK_KIND)
    get_target_property(uses ${t} TABBY_CHECK_USES)
    get_target_property(files ${t} TABBY_CHECK_FILES)
    get_target_property(dir ${t} TABBY_CHECK_DIR)
    if(NOT uses)
      set(uses "")
    endif()
    _tabby_declared_in(${t} where what)
    # A test folder mirrors the module it tests and may reach that module's internal headers.
    set(inner "")
    if(kind STREQUAL "module" OR kind STREQUAL "app")
      set(inner ${t})
    elseif(kind STREQUAL "test" AND dir MATCHES "^tests/(.+)$")
      list(FIND dirs "${CMAKE_MATCH_1}" at)
      if(at GREATER -1)
        list(GET names ${at} inner)
      endif()
    endif()
    set(cfg "set(TC_TARGET \"${t}\")\nset(TC_KIND \"${kind}\")\nset(TC_INNER \"${inner}\")\n")
    string(APPEND cfg "set(TC_WHERE \"${where}\")\nset(TC_WHAT \"${what}\")\nset(TC_ROOT \"${PROJECT_SOURCE_DIR}\")\n")
    string(APPEND cfg "set(TC_USES \"${uses}\")\nset(TC_FILES \"${files}\")\n")
    string(APPEND cfg "set(TC_NAMES \"${names}\")\nset(TC_DIRS \"${dirs}\")\n")
    string(APPEND cfg "set(TC_LIB_INCLUDES \"${TABBY_LIB_INCLUDES}\")\nset(TC_LIB_USES \"${TABBY_LIB_USES}\")\n")
    string(APPEND cfg "set(TC_LIB_NAMES \"${TABBY_LIB_NAMES}\")\nset(TC_ENGINE_ONLY \"${TABBY_ENGINE_ONLY_LIBS}\")\n")
    # Rewritten only when it changes, so a reconfigure does not rerun every check.
    file(WRITE ${checks}/${t}.cmake.new "${cfg}")
    configure_file(${checks}/${t}.cmake.new ${checks}/${t}.cmake COPYONLY)
    add_custom_command(
      OUTPUT ${checks}/${t}.ok
      COMMAND ${CMAKE_COMMAND} -DCONFIG=${checks}/${t}.cmake -P ${PROJECT_SOURCE_DIR}/cmake/check_unity_names.cmake
      COMMAND ${CMAKE_COMMAND} -DCONFIG=${checks}/${t}.cmake -DSTAMP=${checks}/${t}.ok -P
              ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS ${files} ${checks}/${t}.cmake ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
              ${PROJECT_SOURCE_DIR}/cmake/check_unity_names.cmake
      COMMENT "Checking the includes and file-local names of ${t}"
      VERBATIM)
    add_custom_target(${t}_includes DEPENDS ${checks}/${t}.ok)
    add_dependencies(${t} ${t}_includes)
  endforeach()
endfunction()

function(tabby_check_modules)
  _tabby_check_graph()
  _tabby_add_include_checks()
endfunction()

# One static library per source folder (engine/core, src/grid, ...).
#
#   letterloom_folder(<target> <dir> [PCH] [PUBLIC deps...] [PRIVATE deps...] [EXCLUDE files...])
#
# <dir> is relative to the calling CMakeLists.txt; its .cpp files (subfolders
# included) make the library, less the EXCLUDE ones (a tool's main.cpp).
# The folder's files are included under the same spelling everywhere:
# "engine/core/X.h" for an engine folder, "grid/X.h" for a game folder. That works through
# a directory of the build tree that holds a single symbolic link, e.g.
#   build/ci/include/engine_core/engine/core -> <checkout>/engine/core
# exported as the target's include directory. A target therefore sees the
# headers of the folders it links and of no other: including a folder that is
# not linked fails to compile. PUBLIC: folders (and libraries) the headers
# include; PRIVATE: those only the sources include. PCH: the sources share
# the precompiled header of letterloom_pch (below); for folders that link
# engine_core, since the header holds engine/core's.
function(letterloom_folder target dir)
  cmake_parse_arguments(PARSE_ARGV 2 F "PCH" "" "PUBLIC;PRIVATE;EXCLUDE")
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ABSOLUTE)
  file(RELATIVE_PATH spelling ${CMAKE_SOURCE_DIR} ${folder})
  string(REGEX REPLACE "^src/" "" spelling ${spelling})

  set(include_root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(link_parent ${include_root}/${spelling} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${folder} ${include_root}/${spelling} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded ${F_EXCLUDE})
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC letterloom_options ${F_PUBLIC} PRIVATE ${F_PRIVATE})
    if(F_PCH)
      target_precompile_headers(${target} REUSE_FROM letterloom_pch)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_link_libraries(${target} INTERFACE letterloom_options ${F_PUBLIC})
  endif()
endfunction()

# The precompiled header the folders above engine/core share: the standard
# headers most sources include, JSON's declarations and engine/core. Built once
# (on an otherwise empty library) and reused by every folder marked PCH, which
# all compile with the same options.
function(letterloom_pch_donor)
  set(stub ${CMAKE_BINARY_DIR}/letterloom_pch.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Only here to build the shared precompiled header.\n")
  endif()
  add_library(letterloom_pch STATIC ${stub})
  target_link_libraries(letterloom_pch PRIVATE letterloom_options engine_core)
  target_precompile_headers(letterloom_pch PRIVATE
    <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <utility> <vector>
    <nlohmann/json_fwd.hpp>
    [["engine/core/Component.h"]] [["engine/core/GameObject.h"]] [["engine/core/Math.h"]]
    [["engine/core/RectTransform.h"]] [["engine/core/Ref.h"]] [["engine/events/Event.h"]])
endfunction()

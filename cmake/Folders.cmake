# One static library per source folder (engine/core, src/grid, ...).
#
#   letterloom_folder(<target> <dir> [PUBLIC deps...] [PRIVATE deps...] [EXCLUDE files...])
#
# <dir> is relative to the calling CMakeLists.txt; its .cpp files (subfolders
# included) make the library, less the EXCLUDE ones (a tool's main.cpp). The folder's files are
# included under the same spelling everywhere: "engine/core/X.h" for an
# engine folder, "grid/X.h" for a game folder under src/. That works through
# a directory of the build tree that holds a single symbolic link, e.g.
#   build/ci/include/engine_core/engine/core -> <checkout>/engine/core
# exported as the target's include directory. A target therefore sees the
# headers of the folders it links and of no other: including a folder that is
# not linked fails to compile. PUBLIC: folders (and libraries) the headers
# include; PRIVATE: those only the sources include.
function(letterloom_folder target dir)
  cmake_parse_arguments(PARSE_ARGV 2 F "" "" "PUBLIC;PRIVATE;EXCLUDE")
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
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_link_libraries(${target} INTERFACE letterloom_options ${F_PUBLIC})
  endif()
endfunction()

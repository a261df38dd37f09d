find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)   # no version: Debian's config file reports a broken one
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
if(LETTERLOOM_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LETTERLOOM_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Rebuilds of unchanged units (other checkouts, CI after a local build) come from the cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths relative to the checkout, so every clone of the project shares one cache.
  set(LETTERLOOM_CCACHE env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${LETTERLOOM_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LETTERLOOM_CCACHE})
endif()

# lld links the large sanitizer executables (a thousand test starts' worth of
# suites) in a third of the time of the default linker.
find_program(LETTERLOOM_LLD ld.lld)
if(LETTERLOOM_LLD)
  target_link_options(letterloom_options INTERFACE -fuse-ld=lld)
endif()

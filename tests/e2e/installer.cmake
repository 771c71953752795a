# Installs the build into a scratch prefix, as a user's `cmake --install` would lay it out.
# usage: cmake -DBUILD=<build dir> -DPREFIX=<prefix> -P installer.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()

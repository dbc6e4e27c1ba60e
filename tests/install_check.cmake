# Installs the build into a scratch prefix and checks that the program, its desktop entry and
# its icon land where a desktop finds them.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f bin/rgb-color-selection share/applications/rgb-color-selection.desktop
          share/icons/hicolor/32x32/apps/rgb-color-selection.png)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${prefix}/share/applications/rgb-color-selection.desktop entry)
if(NOT entry MATCHES "Exec=rgb-color-selection" OR NOT entry MATCHES "Icon=rgb-color-selection")
  message(FATAL_ERROR "the desktop entry does not start the program with its icon")
endif()
file(REMOVE_RECURSE ${prefix})

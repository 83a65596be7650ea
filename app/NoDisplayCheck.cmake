# Runs zuvu in window mode with neither an X nor a Wayland display and no video driver asked
# for: it must exit non-zero at once, pointing to --headless.
# Called by CTest with -DZUVU=<executable> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})
execute_process(COMMAND ${ZUVU} --frames 600 --data-dir ${WORK}/data
                RESULT_VARIABLE code ERROR_VARIABLE errors TIMEOUT 20)
if(code EQUAL 0)
  message(FATAL_ERROR "zuvu ran without a display: ${errors}")
endif()
if(NOT errors MATCHES "no display" OR NOT errors MATCHES "--headless")
  message(FATAL_ERROR "the error does not say what to do: ${errors}")
endif()
message(STATUS "no display ok: ${errors}")

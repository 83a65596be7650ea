# Runs zuvu headless on a script and checks its exit code and, for a failing script, the line
# it names. Called by CTest with -DZUVU=<executable> -DWORK=<scratch folder> -DSCRIPT=<file>
# -DEXPECT=<exit code> [-DERROR=<regex the error output must match>] [-DARGS=<more options,
# separated by semicolons or spaces>] [-DPROFILE=<device profile the screen takes>].
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
# The flows read the English texts: the game takes its language from the locale, so the run's
# locale is the one every machine has, whatever the caller's.
set(ENV{LC_ALL} "C.UTF-8")
# Every frame is checked for a picture that changed with no change noted.
set(ENV{ZUVU_CHECK_PICTURE} "1")
if(DEFINED PROFILE)
  set(ENV{ZUVU_DEVICE_PROFILE} "${PROFILE}")
else()
  unset(ENV{ZUVU_DEVICE_PROFILE})
endif()
set(extra "")
if(DEFINED ARGS)
  separate_arguments(extra UNIX_COMMAND "${ARGS}")
endif()
# Run in the test's own folder, so that the screenshots a flow takes land there.
execute_process(COMMAND ${ZUVU} --headless --fast --script ${SCRIPT} --data-dir ${WORK}/data ${extra}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL EXPECT)
  message(FATAL_ERROR "zuvu exited with ${code}, expected ${EXPECT}: ${errors}")
endif()
if(DEFINED ERROR AND NOT errors MATCHES "${ERROR}")
  message(FATAL_ERROR "error output does not match '${ERROR}': ${errors}")
endif()
message(STATUS "script ok: ${errors}")

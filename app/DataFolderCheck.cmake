# Runs zuvu headless with a user data folder that is a file, or sits under one, and checks that it
# stops with a non-zero exit code and says what is wrong. Called by CTest with
# -DZUVU=<executable> -DWORK=<scratch folder> -DBELOW=<path below the file, may be empty>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a_file "")
execute_process(COMMAND ${ZUVU} --headless --frames 1 --data-dir ${WORK}/a_file${BELOW}
                RESULT_VARIABLE code ERROR_VARIABLE errors)
if(code EQUAL 0)
  message(FATAL_ERROR "zuvu exited with 0 for a data folder that is a file: ${errors}")
endif()
if(NOT errors MATCHES "the user data folder .*a_file.* (is not a folder|cannot be created)")
  message(FATAL_ERROR "the error output does not say what is wrong: ${errors}")
endif()
message(STATUS "refused: ${errors}")

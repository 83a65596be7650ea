# Runs zuvu headless with --screenshot and checks that a PNG of the screen's size came out.
# Called by CTest with -DZUVU=<executable> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
execute_process(COMMAND ${ZUVU} --headless --frames 3 --frame-time 0.01 --screenshot ${WORK}/shot.png
                        --data-dir ${WORK}/data
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "zuvu exited with ${code}")
endif()
if(NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "no screenshot written")
endif()
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
# Width and height from the IHDR chunk: 1080 x 1920.
file(READ ${WORK}/shot.png size OFFSET 16 LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000043800000780")
  message(FATAL_ERROR "not a 1080 x 1920 PNG: ${signature} ${size}")
endif()
message(STATUS "screenshot ok")

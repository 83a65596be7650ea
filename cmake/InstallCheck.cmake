# Installs the build into a scratch prefix and checks that the installed game finds the package
# installed beside it, and that the game in the build folder still finds the build's package.
# Called by CTest with -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DBINDIR=<bin> -DDATADIR=<share>
# -DBUILD_PACKAGE=<the build's package>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code})")
endif()
set(game ${PREFIX}/${BINDIR}/zuvu)
set(package ${PREFIX}/${DATADIR}/zuvu)
foreach(file ${game} ${package}/StreamingAssets/config.ini)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${package}/StreamingAssets/packed.stamp)
  message(FATAL_ERROR "the build's stamp file was installed")
endif()

# --help shows the package folder the game would read ("--package TEXT=<folder>").
function(expect_package executable expected)
  execute_process(COMMAND ${executable} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
  string(FIND "${help}" "=${expected} " spaced)
  string(FIND "${help}" "=${expected}\n" ended)
  if(NOT code EQUAL 0 OR (spaced EQUAL -1 AND ended EQUAL -1))
    message(FATAL_ERROR "${executable} does not default to the package ${expected}:\n${help}")
  endif()
endfunction()
expect_package(${game} ${package})
expect_package(${BUILD}/app/zuvu ${BUILD_PACKAGE})

# The installed game boots on its own package.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
execute_process(COMMAND ${game} --headless --frames 30 --frame-time 0.01 --data-dir ${PREFIX}/data
                RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${code}: ${errors}")
endif()

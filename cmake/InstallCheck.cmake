# Installs the build into a scratch prefix and checks that the installed game finds the package
# installed beside it, and that the game in the build folder still finds the build's package.
# Called by CTest with -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DBINDIR=<bin> -DDATADIR=<share>
# -DBUILD_PACKAGE=<the build's package>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip OUTPUT_QUIET RESULT_VARIABLE code)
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

# --version prints the version and exits 0.
execute_process(COMMAND ${game} --version OUTPUT_VARIABLE version RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT version MATCHES "zuvu ${VERSION}")
  message(FATAL_ERROR "zuvu --version exited with ${code}: ${version}")
endif()

# What the desktop reads: the menu entry, the icon, the AppStream description and the manual page,
# each passing its validator. A machine without a validator skips that check and says so.
set(desktop ${PREFIX}/${DATADIR}/applications/org.zuvu.Zuvu.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/org.zuvu.Zuvu.metainfo.xml)
set(manual ${PREFIX}/${MANDIR}/man6/zuvu.6)
foreach(file ${desktop} ${metainfo} ${manual} ${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/org.zuvu.Zuvu.svg
             ${package}/org.zuvu.Zuvu.svg)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

function(validate program)
  find_program(tool_${program} ${program})
  set(tool ${tool_${program}})
  if(NOT tool)
    message(STATUS "skipped: ${program} is not installed")
    return()
  endif()
  execute_process(COMMAND ${tool} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${program} ${ARGN} failed (${code}):\n${out}${err}")
  endif()
endfunction()
validate(desktop-file-validate ${desktop})
validate(appstreamcli validate --no-net ${metainfo})

# The manual page renders without a warning from the formatter. Only the formatter's lines are
# read: man itself may speak of its database on a fresh machine, which says nothing of the page.
find_program(man man)
if(NOT man)
  message(STATUS "skipped: man is not installed")
else()
  set(ENV{MANWIDTH} 80)
  set(ENV{LANG} C)
  set(ENV{LC_ALL} C)
  execute_process(COMMAND ${man} --warnings -l ${manual} RESULT_VARIABLE code OUTPUT_VARIABLE page
                  ERROR_VARIABLE err)
  string(REGEX MATCHALL "[^\n]*(troff|tbl|preconv|grotty)[^\n]*" warnings "${err}")
  if(warnings)
    message(FATAL_ERROR "the manual page has warnings:\n${err}")
  endif()
  if(code EQUAL 0)
    foreach(part "--version" "--data-dir" "Escape" "XDG_STATE_HOME" "prefs.sqlite" "EXIT STATUS")
      string(FIND "${page}" "${part}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "the manual page does not mention ${part}")
      endif()
    endforeach()
  else()
    message(STATUS "skipped: man could not render the page (${code}): ${err}")
  endif()
endif()

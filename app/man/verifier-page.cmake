# cmake -DMAN=man -DPAGE=sudoku.6 -P verifier-page.cmake
# Formats a manual page as lintian does and fails on any warning of groff or
# man (an unknown macro, a line that cannot be set, a bad character).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
          ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PAGE}
  OUTPUT_QUIET ERROR_VARIABLE avertissements RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT avertissements STREQUAL "")
  message(FATAL_ERROR "${PAGE} :\n${avertissements}")
endif()

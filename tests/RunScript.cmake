# Runs one automation script in a fresh profile folder. Scripts named *.fail.txt are
# expected to stop at a failed check (exit code 1); all others must pass (exit code 0).
# A script whose first line is "#! scene NAME" starts in that scene instead of the
# game's first scene (the engine's demo scenes, which have nothing to do with the
# game's splash and its launch ad).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(start_scene)
if(first_line MATCHES "^#! scene (.+)$")
  set(start_scene --scene ${CMAKE_MATCH_1})
endif()
execute_process(
  COMMAND ${GAME} --headless --profile ${WORK}/profile ${start_scene} --script ${SCRIPT} --trace ${WORK}/trace.jsonl
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
set(expected 0)
if(SCRIPT MATCHES "\\.fail\\.txt$")
  set(expected 1)
endif()
if(NOT result EQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: exit code ${result}, expected ${expected}")
endif()

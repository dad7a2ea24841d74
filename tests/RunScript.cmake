# Runs one automation script in a fresh profile folder. Scripts named *.fail.txt are
# expected to stop at a failed check (exit code 1); all others must pass (exit code 0).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${GAME} --headless --profile ${WORK}/profile --script ${SCRIPT} --trace ${WORK}/trace.jsonl
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
set(expected 0)
if(SCRIPT MATCHES "\\.fail\\.txt$")
  set(expected 1)
endif()
if(NOT result EQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: exit code ${result}, expected ${expected}")
endif()

# Runs one GoogleTest program (through the emulator, if one is given) and passes only when it
# ended as a green run ends: status 0, GoogleTest's "[  PASSED  ]" line and no
# "[  FAILED  ]" line. Neither alone is enough: under emulation a crashed run has exited
# with 0, and a run that crashes or leaks after its last test has already said PASSED.
# What it says goes to a file, then here: a pipe would be held open by the processes Wine
# starts beside the first program of a prefix, and this would wait for them.
execute_process(COMMAND ${emulator} ${program}
    RESULT_VARIABLE status OUTPUT_FILE ${log} ERROR_FILE ${log})
file(READ ${log} said)
message("${said}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${program} ended with status ${status}")
elseif(said MATCHES "\\[  FAILED  \\]")
    message(FATAL_ERROR "${program} says a test failed")
elseif(NOT said MATCHES "\\[  PASSED  \\]")
    message(FATAL_ERROR "${program} ended without GoogleTest's PASSED line")
endif()

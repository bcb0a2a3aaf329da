# kwarvex_add_gtest(NAME PROGRAM): a GoogleTest suite as a test, judged by
# run_gtest.cmake; PROGRAM is a target or a path, run through the cross build's emulator.
# Its output is kept in NAME.log beside it.
function(kwarvex_add_gtest name program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-Demulator=${CMAKE_CROSSCOMPILING_EMULATOR}"
        "-Dprogram=${program}" "-Dlog=${CMAKE_CURRENT_BINARY_DIR}/${name}.log"
        -P ${PROJECT_SOURCE_DIR}/cmake/run_gtest.cmake)
endfunction()

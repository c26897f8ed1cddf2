# Builds the targets of tests/pools/WritePastState.cpp, which the ordinary build leaves out:
# the control must compile, and every other case must fail on the private writer it calls.
#   cmake -DBUILD_DIR=<build folder> -DCASES=<case:writer;...> -P WritePastStateTest.cmake
function(build_case name result output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target pools_write_past_state_${name}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

build_case(Control code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the control, which writes through the program state, does not compile:\n${out}")
endif()
message(STATUS "Control: compiles")

set(failed FALSE)
foreach(entry IN LISTS CASES)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 writer)
    build_case(${name} code out)
    # GCC: "'void SettingsList::WriteSettings() const' is private within this context";
    # clang: "'WriteSettings' is a private member of 'SettingsList'".
    if(code EQUAL 0)
        message(SEND_ERROR "${name}: ${writer} past the program state compiles")
        set(failed TRUE)
    elseif(NOT out MATCHES "${writer}[^\n]*(is private|private member)")
        message(SEND_ERROR "${name}: refused, but not for the private ${writer}:\n${out}")
        set(failed TRUE)
    else()
        message(STATUS "${name}: ${writer} refused as private")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "a list can be written past the program state")
endif()

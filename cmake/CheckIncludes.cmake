# Dependencies run one way: base → subsystem logic → windows → app/Program. This file is a
# build step: included by the top CMakeLists.txt it defines notakar_add_include_check(),
# which runs this same file with `cmake -P` whenever a source changes; the build stops on
# an include that breaks a rule and names the file and the include:
#  - logic (notakar_core) includes a window header, or logic of a folder later in the order;
#  - a window includes a window header of another folder (only app/, which creates and
#    opens everything, may; every window may use windowkit/), logic of a later folder (two
#    folders would then include each other), or the main window's header from outside app/;
#  - base/ holds a window file, or windowkit/ a logic file;
#  - a file outside base/ asks which system it runs on (#ifdef Q_OS_WIN and the like);
#  - a project header is included without its folder ("X.h" for "base/X.h"), which only
#    works from inside that folder, or with angle brackets (<base/X.h>), which are for the
#    system's and the libraries' headers.
set(NOTAKAR_FOLDER_ORDER base windowkit grading settings pools degree success printing timetable state info app)
# Toolkit pieces that are no window but set up controls the same way in every window that
# has them; any window may include these.
set(NOTAKAR_SHARED_CONTROLS grading/NumericFields.h)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    # Adds the build step notakar_include_check, which checks every file of notakar_core and
    # notakar_gui; both libraries wait for it, so a wrong include fails the build before
    # anything is compiled.
    function(notakar_add_include_check)
        set(absolute "")
        foreach(kind core gui)
            get_target_property(sources notakar_${kind} SOURCES)
            set(${kind}_files "")
            foreach(source IN LISTS sources)
                file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${source}")
                list(APPEND ${kind}_files "${rel}")
                list(APPEND absolute "${CMAKE_SOURCE_DIR}/${rel}")
            endforeach()
        endforeach()
        # Which files are logic and which are windows; rewritten only when a list changes.
        set(lists "${CMAKE_BINARY_DIR}/include-check-files.cmake")
        file(GENERATE OUTPUT "${lists}"
             CONTENT "set(core_files \"${core_files}\")\nset(gui_files \"${gui_files}\")\n")
        set(stamp "${CMAKE_BINARY_DIR}/include-check.stamp")
        add_custom_command(OUTPUT "${stamp}"
            COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DFILE_LISTS=${lists}
                    -DSTAMP=${stamp} -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
            DEPENDS ${absolute} "${lists}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
            COMMENT "Checking that the folders include one way"
            VERBATIM)
        add_custom_target(notakar_include_check DEPENDS "${stamp}")
        add_dependencies(notakar_core notakar_include_check)
        add_dependencies(notakar_gui notakar_include_check)
    endfunction()
    return()
endif()

# cmake -DSOURCE_DIR=<root> -DFILE_LISTS=<file setting core_files and gui_files>
#       [-DSTAMP=<file written when every include keeps the rules>] -P CheckIncludes.cmake
foreach(input SOURCE_DIR FILE_LISTS)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "CheckIncludes.cmake needs -D${input}=...")
    endif()
endforeach()
include("${FILE_LISTS}")

function(notakar_folder_rank path out)
    string(REGEX MATCH "^[^/]+" folder "${path}")
    list(FIND NOTAKAR_FOLDER_ORDER "${folder}" rank)
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(kind core gui)
    foreach(file IN LISTS ${kind}_files)
        string(REGEX MATCH "^[^/]+" folder "${file}")
        notakar_folder_rank("${file}" file_rank)
        # base/ is the logic everything stands on, windowkit/ what every window is built from.
        if(kind STREQUAL "gui" AND folder STREQUAL "base")
            list(APPEND faults "${file}: a window file in base/ (the window kit is windowkit/)")
        elseif(kind STREQUAL "core" AND folder STREQUAL "windowkit")
            list(APPEND faults "${file}: logic in windowkit/ (logic without a subsystem is base/)")
        endif()
        # Windows and Linux differ only in base/ (its seams are chosen by CMake or by one
        # #ifdef there); everything else is the same code on both.
        if(NOT folder STREQUAL "base")
            file(STRINGS "${SOURCE_DIR}/${file}" platform REGEX "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif)[ \t].*(Q_OS_|_WIN32|__linux__|__unix__)")
            if(platform)
                list(APPEND faults "${file}: asks which system it runs on (only base/ may)")
            endif()
        endif()
        file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1\\2" written "${line}")
            string(SUBSTRING "${written}" 1 -1 included)
            string(REGEX MATCH "^[^/]+" included_folder "${included}")
            list(FIND NOTAKAR_FOLDER_ORDER "${included_folder}" included_is_project)
            if(written MATCHES "^<")
                if(NOT included_is_project EQUAL -1)
                    list(APPEND faults "${file}: <${included}> is a project header (include it as \"${included}\")")
                endif()
                continue()
            endif()
            # "../base/X.h" would compile, yet hide which folder it reaches into.
            if(included MATCHES "(^|/)\\.\\.?/")
                list(APPEND faults "${file}: \"${included}\" is a relative path (include it as \"<folder>/<file>\" from the top folder)")
                continue()
            endif()
            if(NOT included MATCHES "/")
                # Suggest the folder that holds the header, which need not be the including file's.
                set(holders "")
                foreach(candidate IN LISTS core_files gui_files)
                    get_filename_component(candidate_name "${candidate}" NAME)
                    if(candidate_name STREQUAL included)
                        list(APPEND holders "\"${candidate}\"")
                    endif()
                endforeach()
                list(REMOVE_DUPLICATES holders)
                if(holders)
                    list(JOIN holders " or " suggestion)
                else()
                    set(suggestion "\"<folder>/${included}\" with the folder that holds it")
                endif()
                list(APPEND faults "${file}: \"${included}\" names no folder (include it as ${suggestion})")
                continue()
            endif()
            notakar_folder_rank("${included}" included_rank)
            list(FIND gui_files "${included}" included_is_window)
            list(FIND NOTAKAR_SHARED_CONTROLS "${included}" included_is_shared)
            if(kind STREQUAL "core")
                if(NOT included_is_window EQUAL -1)
                    list(APPEND faults "${file}: logic includes the window header \"${included}\"")
                elseif(included_rank GREATER file_rank)
                    list(APPEND faults "${file}: logic includes \"${included}\" of a later folder")
                endif()
            elseif(NOT included_is_window EQUAL -1 AND included_is_shared EQUAL -1)
                if(included STREQUAL "app/MainWindow.h" AND NOT folder STREQUAL "app")
                    list(APPEND faults "${file}: includes the main window's header \"${included}\"")
                elseif(NOT included_folder STREQUAL folder AND NOT included_folder STREQUAL "windowkit"
                       AND NOT folder STREQUAL "app")
                    list(APPEND faults "${file}: includes \"${included}\", a window of another folder")
                endif()
            elseif(included_rank GREATER file_rank)
                # A window's folder stands after every folder whose logic it uses, so that no
                # two folders include each other.
                list(APPEND faults "${file}: a window includes \"${included}\" of a later folder (two folders would include each other)")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes that break the one-way layout:\n  ${text}")
endif()
if(DEFINED STAMP)
    file(TOUCH "${STAMP}")
endif()

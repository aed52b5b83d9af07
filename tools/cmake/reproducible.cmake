# The same source gives the same program and package bytes, whatever folder it is built in and
# whenever. Two things leak into a build otherwise: the time (the resource compiler's and the font
# cutter's time stamps, the package's file times) and the build folder (__FILE__ in the checks).
#
# The time is SOURCE_DATE_EPOCH: taken from the environment when a packager sets it, else from the
# date of the changelog's latest entry, as Debian's own package builds take it. Both a git checkout
# and an archive of the same commit so get the same time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RINNE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    file(STRINGS ${CMAKE_SOURCE_DIR}/tools/package/changelog.in trailers REGEX "^ -- ")
    list(GET trailers 0 latest)
    string(REGEX REPLACE "^ -- .*  " "" changelog_date "${latest}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s OUTPUT_VARIABLE RINNE_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT RINNE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: \"${RINNE_SOURCE_DATE_EPOCH}\"")
endif()

# Every custom command (rcc, the font cutter, gzip) runs with it, however the build is started.
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RINNE_SOURCE_DATE_EPOCH}")

# The program's own code names its files from the top of the source; the tests, which find their data
# from __FILE__, keep the real paths. Called once the program's targets exist.
function(rinne_drop_build_paths)
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
            # The later map wins where both match: the build folder may lie inside the source.
            target_compile_options(${target} PRIVATE -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                                                     -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
        endif()
    endforeach()
endfunction()

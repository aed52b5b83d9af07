# cmake -DPAGE_DIR=... -DZIP=... -P zip_folder.cmake: the page folder as a zip, its files at the top.
file(GLOB entries RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${entries} WORKING_DIRECTORY ${PAGE_DIR}
                COMMAND_ERROR_IS_FATAL ANY)

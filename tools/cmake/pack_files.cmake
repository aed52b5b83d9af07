# Run by cpack on the installed files before it packs them.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
# The compilers' version notes are of no use to a player: gone from the program, as Debian's own
# packages strip them.
file(GLOB programs ${staged}/usr/games/*)
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_RINNE_OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Each file and folder takes the build's SOURCE_DATE_EPOCH as its time, so that the archives do not
# carry the times the build made them at.
execute_process(COMMAND find ${staged} -exec touch --no-dereference --date=@${CPACK_RINNE_SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)

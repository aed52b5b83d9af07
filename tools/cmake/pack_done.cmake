# Run by cpack on the packages it made: the members of each .deb lose the builder's umask.
execute_process(COMMAND /usr/bin/python3 ${CPACK_RINNE_SOURCE_DIR}/tools/package/normalise_deb.py ${CPACK_PACKAGE_FILES}
                COMMAND_ERROR_IS_FATAL ANY)

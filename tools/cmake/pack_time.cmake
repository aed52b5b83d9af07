# Read by cpack before it packs: the time the package's archives are stamped with.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_RINNE_SOURCE_DATE_EPOCH})

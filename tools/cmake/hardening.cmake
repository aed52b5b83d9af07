# The hardening Debian builds its own packages with (dpkg-buildflags with hardening=+all on Debian 12):
# fortified string and memory functions, a stack protector, a read-only relocation table resolved at
# start (relro and bind-now) and a position-independent program. Not under the sanitizers, which
# check the same faults their own way and do not mix with fortify's wrappers, nor in the browser.
if(RINNE_SANITIZE OR EMSCRIPTEN)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# Fortify needs the optimizer: a Debug build (-O0) would only warn that it is off.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

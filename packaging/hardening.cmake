# Debian's hardening flags for the builds that users run and that are packaged: the stack
# protector, fortified libc calls, read-only relocations bound at start (dpkg-buildflags with
# hardening=+all), and stack-clash and control-flow protection, which Debian 12's dpkg-buildflags
# does not give yet (dpkg 1.22 does), added here by hand.
#
# The sanitizer and fuzz builds go without: _FORTIFY_SOURCE swaps the libc calls that
# AddressSanitizer intercepts for checked variants it does not see.
option(ORVALINE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT ORVALINE_HARDENING OR ORVALINE_SANITIZE OR ORVALINE_FUZZ)
    return()
endif()

find_program(ORVALINE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ORVALINE_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the build is not hardened")
    return()
endif()

function(orvaline_debian_flags variable kind)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ORVALINE_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The build type chooses the optimisation and the debug information.
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9gs]?|g)$")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

orvaline_debian_flags(cpp_flags CPPFLAGS)
orvaline_debian_flags(cxx_flags CXXFLAGS)
orvaline_debian_flags(link_flags LDFLAGS)

include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "ORVALINE_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        list(APPEND cxx_flags ${flag})
    endif()
endforeach()

# glibc only fortifies optimised code, and warns in a Debug build that it cannot.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${cpp_flags}>" ${cxx_flags})
add_link_options(${link_flags})
# What the packaging tests look at: only a hardened tree makes the package that users get.
set(ORVALINE_HARDENED ON)
message(STATUS "Hardening flags: ${cpp_flags} ${cxx_flags} ${link_flags}")

# The hardening Debian builds its own packages with (dpkg-buildflags with
# hardening=+all; the compiler makes position-independent executables by
# default): library calls checked where the compiler can see the buffer
# sizes (they need optimisation, so only in optimised builds), a stack
# protector, format strings checked, and the relocations read-only and
# resolved at start.
option(VELTRANO_HARDENING "Build with the distribution's hardening flags" ON)
if(VELTRANO_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(optimised "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
  add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>"
                      -fstack-protector-strong -Wformat -Werror=format-security)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(-Wl,-z,relro,-z,now)
  endif()
endif()

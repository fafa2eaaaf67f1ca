# SPDX-License-Identifier: GPL-3.0-or-later
# Our own code builds with every warning as an error (TARVOLO_WERROR=OFF keeps them warnings, for
# a newer compiler that warns of more).
function(tarvolo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TARVOLO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # With the sanitizers GCC's flow analysis reports uninitialised values inside the standard
  # library (std::function in <regex>) that are not there; the sanitizer build checks for the
  # real thing at run time.
  if(TARVOLO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

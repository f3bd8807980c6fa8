# Fails the configure step when a file of a standard-library-only target includes Qt.
function(zerudi_forbid_qt)
  foreach(f IN LISTS ARGN)
    file(STRINGS ${f} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
      message(FATAL_ERROR "${f} must not use Qt: ${qt_includes}")
    endif()
  endforeach()
endfunction()

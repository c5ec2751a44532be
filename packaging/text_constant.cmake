# vorn_text_constant(HEADER NAME VAR): VAR := the text of the C++ constant
# `NAME = "...";` in HEADER, so that the desktop files name the program and
# its web site exactly as the program does.
function(vorn_text_constant header name var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} line REGEX "${name} = \"[^\"]*\"")
  if(NOT line MATCHES "${name} = \"([^\"]*)\"")
    message(FATAL_ERROR "${header} has no text constant ${name}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

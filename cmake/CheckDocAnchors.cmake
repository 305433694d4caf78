cmake_minimum_required(VERSION 3.25)
# Checks that every in-page link of a Markdown note ("](#anchor)") names one of
# its headings, with anchors formed as the repository's viewer forms them
# (lower case; punctuation other than "-" and "_" dropped; blanks to "-").
# Run by CTest as "architecture_index", so a renamed section cannot leave the
# index of docs/ARCHITECTURE.md pointing nowhere.
#   cmake -DDOC=<file.md> -P CheckDocAnchors.cmake
file(STRINGS "${DOC}" headings REGEX "^#+ ")
set(anchors)
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^#+ +" "" text "${heading}")
  string(STRIP "${text}" text)
  string(TOLOWER "${text}" text)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" text "${text}")
  string(REPLACE " " "-" text "${text}")
  list(APPEND anchors "${text}")
endforeach()
file(READ "${DOC}" body)
# Square brackets would upset CMake's lists: take the links by their "(#".
string(REGEX MATCHALL "\\(#[^) ]*\\)" links "${body}")
set(faults)
foreach(link IN LISTS links)
  string(REGEX REPLACE "^\\(#(.*)\\)$" "\\1" anchor "${link}")
  if(NOT anchor IN_LIST anchors)
    list(APPEND faults "#${anchor}")
  endif()
endforeach()
if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${DOC}: links to no heading:\n  ${text}")
endif()
list(LENGTH links count)
message(STATUS "${count} in-page links, all to headings")

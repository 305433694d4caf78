cmake_minimum_required(VERSION 3.25)
# Keeps the map of the tree (docs/ARCHITECTURE.md) and the folder notes
# pointing at what exists. Run by CTest as "architecture_index".
#   cmake -DDOC=<file.md> [-DROOT=<source dir>] -P CheckDocAnchors.cmake
# Always: every in-page link of DOC ("](#anchor)") names one of its headings,
# with anchors formed as the repository's viewer forms them (lower case;
# punctuation other than "-" and "_" dropped; blanks to "-").
# With ROOT, DOC is the map, and also:
# - every folder of src/ that holds sources (a generator's "generated"
#   output folder counts as its parent) has a README.md, a row in the map's
#   folder index ("| [`src/...`](") and a link from its README.md to its
#   heading in docs/DECISIONS.md;
# - every row of the map's behaviour index names a file that exists and a
#   function that file defines, in its second and third columns and in each
#   "`function` in `file`" of its fourth.

# The anchors of the headings of a Markdown file, into the variable Out.
function(doc_anchors File Out)
  file(STRINGS "${File}" headings REGEX "^#+ ")
  set(anchors)
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^#+ +" "" text "${heading}")
    string(STRIP "${text}" text)
    string(TOLOWER "${text}" text)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" text "${text}")
    string(REPLACE " " "-" text "${text}")
    list(APPEND anchors "${text}")
  endforeach()
  set(${Out} "${anchors}" PARENT_SCOPE)
endfunction()

# Appends to the variable Faults when File (relative to ROOT) is missing or
# does not define the function Name. A definition starts a line (after its
# indent, and after a return type or specifiers on the same line, if any)
# with the name, qualified or not by the end of Name's qualifiers, then its
# parameters (over as many lines as they take) and then a body: "{", or ":"
# for a constructor's initializers, after any "const", "noexcept",
# "override" or "-> type". So a call, even one alone on its line, does not
# count, and neither does a declaration. Each qualifier ("TClass::" or
# "Space::") must also be a word of the file, for a member defined in its
# class or a function in its namespace.
function(doc_check_function File Name Row Faults)
  set(faults ${${Faults}})
  if(NOT EXISTS "${ROOT}/${File}" OR IS_DIRECTORY "${ROOT}/${File}")
    list(APPEND faults "behaviour \"${Row}\": no file ${File}")
  else()
    file(READ "${ROOT}/${File}" text)
    set(text "\n${text}")
    string(REPLACE "::" ";" parts "${Name}")
    list(POP_BACK parts last)
    # ((A::)?B::)? before the name, for A::B::name.
    set(qualifiers "")
    foreach(part IN LISTS parts)
      set(qualifiers "(${part}::${qualifiers})?")
    endforeach()
    set(start "\n[ \t]*([][A-Za-z_][][A-Za-z0-9_:<>,*& \t]*[ \t*&])?")
    set(parameters "\\(([^;{}]|\\{\\})*\\)")
    set(after "[ \t\n]*([A-Za-z_][A-Za-z0-9_]*[ \t\n]*)*(->[^;{}]*)?(\\{|:[^:])")
    if(NOT text MATCHES "${start}${qualifiers}${last}[ \t]*${parameters}${after}")
      list(APPEND faults "behaviour \"${Row}\": ${File} defines no function ${Name}")
    endif()
    foreach(part IN LISTS parts)
      if(NOT text MATCHES "[^A-Za-z0-9_]${part}[^A-Za-z0-9_]")
        list(APPEND faults "behaviour \"${Row}\": ${File} names no ${part} (of ${Name})")
      endif()
    endforeach()
  endif()
  set(${Faults} "${faults}" PARENT_SCOPE)
endfunction()

doc_anchors("${DOC}" anchors)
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

if(NOT ROOT)
  return()
endif()

# The folders of src/ that hold sources.
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/src/*.inc")
set(folders)
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  string(REGEX REPLACE "/generated$" "" folder "${folder}")
  list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)

set(decision_anchors)
if(EXISTS "${ROOT}/docs/DECISIONS.md")
  doc_anchors("${ROOT}/docs/DECISIONS.md" decision_anchors)
else()
  list(APPEND faults "there is no docs/DECISIONS.md")
endif()
foreach(folder IN LISTS folders)
  string(FIND "${body}" "| [`${folder}`](" at)
  if(at EQUAL -1)
    list(APPEND faults "${folder} has no row in the folder index")
  endif()
  string(TOLOWER "${folder}" anchor)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
  if(NOT anchor IN_LIST decision_anchors)
    list(APPEND faults "${folder} has no heading in docs/DECISIONS.md")
  endif()
  if(NOT EXISTS "${ROOT}/${folder}/README.md")
    list(APPEND faults "${folder} has no README.md")
  else()
    file(READ "${ROOT}/${folder}/README.md" notes)
    string(FIND "${notes}" "docs/DECISIONS.md#${anchor})" at)
    if(at EQUAL -1)
      list(APPEND faults "${folder}/README.md does not link its heading docs/DECISIONS.md#${anchor}")
    endif()
  endif()
endforeach()

# The behaviour index: the table of the section "## Behaviours". Semicolons
# and square brackets are masked so that each line stays one list element.
string(REPLACE ";" "<semicolon>" masked "${body}")
string(REPLACE "[" "<open>" masked "${masked}")
string(REPLACE "]" "<close>" masked "${masked}")
string(FIND "${masked}" "\n## Behaviours\n" start)
set(rows)
if(start EQUAL -1)
  list(APPEND faults "the map has no section \"Behaviours\"")
else()
  string(SUBSTRING "${masked}" ${start} -1 section)
  string(SUBSTRING "${section}" 1 -1 section)
  string(FIND "${section}" "\n## " end)
  string(SUBSTRING "${section}" 0 ${end} section)
  string(REGEX MATCHALL "\n\\| [^\n]*" rows "${section}")
endif()
set(count 0)
foreach(row IN LISTS rows)
  string(STRIP "${row}" row)
  if(row MATCHES "^\\| what happens \\|" OR row MATCHES "^\\|---")
    continue()
  endif()
  if(NOT row MATCHES "^\\| ([^|]+) \\| `([^`|]+)` \\| `([^`|]+)` \\|([^|]*)\\|$")
    list(APPEND faults "behaviour row not of the form | what | `file` | `function` | then |: ${row}")
    continue()
  endif()
  set(what "${CMAKE_MATCH_1}")
  set(then "${CMAKE_MATCH_4}")
  doc_check_function("${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${what}" faults)
  string(REGEX MATCHALL "`[^`]+` in `[^`]+`" pairs "${then}")
  foreach(pair IN LISTS pairs)
    string(REGEX MATCH "^`([^`]+)` in `([^`]+)`$" _ "${pair}")
    doc_check_function("${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}" "${what}" faults)
  endforeach()
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  list(APPEND faults "the behaviour index has no rows")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${DOC}, folders and behaviours:\n  ${text}")
endif()
list(LENGTH folders folder_count)
message(STATUS "${folder_count} source folders with notes and index rows; ${count} behaviours, every file there and defining its function")

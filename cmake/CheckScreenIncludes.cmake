cmake_minimum_required(VERSION 3.25)
# Holds the screens' module folders to their floor: a source of a module
# folder includes src/screens/chart, the script screens and the layers
# below, and a sibling module folder only where src/screens/README.md lists
# that include with its reason (one module opening another's screen);
# src/screens/chart includes no module folder at all. A listed include that
# is no longer made fails too, so the list cannot go stale. Run by CTest as
# "screen_folder_includes".
#   cmake -DROOT=<source tree> -P CheckScreenIncludes.cmake
set(modules personal records dictionary divination house selday)
file(STRINGS "${ROOT}/src/screens/README.md" rows REGEX "^\\| `[a-z]+/[A-Za-z0-9]+\\.(cpp|h)` \\| `[a-z]+/[A-Za-z0-9]+\\.h` \\|")
set(listed)
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| `([^`]+)` \\| `([^`]+)` \\|" _ "${row}")
  list(APPEND listed "${CMAKE_MATCH_1} -> ${CMAKE_MATCH_2}")
endforeach()
set(found)
set(faults)
foreach(folder IN LISTS modules ITEMS chart)
  file(GLOB sources "${ROOT}/src/screens/${folder}/*.cpp" "${ROOT}/src/screens/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"screens/[a-z]+/")
    get_filename_component(name "${source}" NAME)
    foreach(line IN LISTS includes)
      string(REGEX MATCH "screens/([a-z]+)/([^\"]+)" _ "${line}")
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL folder OR NOT target IN_LIST modules)
        continue()
      endif()
      set(pair "${folder}/${name} -> ${target}/${CMAKE_MATCH_2}")
      list(APPEND found "${pair}")
      if(folder STREQUAL "chart" OR NOT pair IN_LIST listed)
        list(APPEND faults "${pair}")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(pair IN LISTS listed)
  if(NOT pair IN_LIST found)
    list(APPEND faults "listed in src/screens/README.md but no longer included: ${pair}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Includes between the screens' module folders that src/screens/README.md does not list "
                      "(chart includes none):\n  ${report}")
endif()
list(LENGTH found count)
message(STATUS "includes between module folders: ${count}, each listed")

cmake_minimum_required(VERSION 3.25)
# Checks that no source but the program's clock (foundation/platform/VojClock)
# asks the system for the present moment or the machine's time zone, so that
# every "now" in the program and in the tests is the one a test can fix.
# Run by CTest as "clock_reads".
#   cmake -DROOT=<source tree> -P CheckClockReads.cmake
file(GLOB_RECURSE sources
     "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/app/*.cpp" "${ROOT}/app/*.h"
     "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tools/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h")
set(pattern "QDateTime::current|QDate::currentDate|QTime::currentTime|systemTimeZone|system_clock|[^a-z_]time\\(nullptr\\)|[^a-z_]localtime(_r)?\\(")
set(faults)
foreach(source IN LISTS sources)
  if(source MATCHES "/src/foundation/platform/VojClock\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" hits REGEX "${pattern}")
  foreach(hit IN LISTS hits)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(STRIP "${hit}" hit)
    list(APPEND faults "${name}: ${hit}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "These read the system's clock or zone past VojClock:\n  ${text}")
endif()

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
# A file's times and a date-time read from text come in the machine's zone
# unless the line takes them into another (a file's time as an instant is
# the same in every zone); an ISO text carries its own offset.
set(zone_pattern "(lastModified|lastRead|birthTime|metadataChangeTime)\\(\\)|fileTime\\(|QDateTime::fromString\\(")
set(zone_taken "toTimeZone\\(|toUTC\\(|toM?[Ss]ecsSinceEpoch\\(|Qt::ISODate")
set(faults)
foreach(source IN LISTS sources)
  if(source MATCHES "/src/foundation/platform/VojClock\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" hits REGEX "${pattern}")
  file(STRINGS "${source}" zone_hits REGEX "${zone_pattern}")
  foreach(hit IN LISTS zone_hits)
    if(NOT hit MATCHES "${zone_taken}")
      list(APPEND hits "${hit}")
    endif()
  endforeach()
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

cmake_minimum_required(VERSION 3.25)
# Checks that the script interpreter changes a value only through QVariant's
# own public calls (setValue, data(), which first make the variant the only
# holder of its value): reaching into a variant's storage (data_ptr) or
# casting away a value's const would change a value that other variants or
# texts still hold. Run by CTest as "script_value_storage".
#   cmake -DROOT=<source tree> -P CheckValueStorage.cmake
file(GLOB_RECURSE sources "${ROOT}/src/script/*.cpp" "${ROOT}/src/script/*.h")
set(faults)
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  if(text MATCHES "[^\n]*(data_ptr[ \t]*\\(|const_cast[ \t]*<)[^\n]*")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(STRIP "${CMAKE_MATCH_0}" line)
    list(APPEND faults "${name}: ${line}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "These reach into a value's storage (the first line of each file):\n  ${report}")
endif()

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
  file(STRINGS "${source}" hits REGEX "data_ptr[ \t]*\\(|const_cast[ \t]*<")
  foreach(hit IN LISTS hits)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(STRIP "${hit}" hit)
    list(APPEND faults "${name}: ${hit}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "These reach into a value's storage:\n  ${text}")
endif()

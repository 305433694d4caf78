# The character dictionary "VojWord.sqlite" and its documentation database
# "VojWordDoc.sqlite" are generated from Debian's Unihan and stroke data by
# tools/gen_word_db.py (about 20 MB, so they are not committed). The
# generator runs when one of its inputs changes, and rewrites the files only
# when an input's checksum differs from the manifest written beside them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(VOJ_WORD_DATA_DIR ${CMAKE_BINARY_DIR}/worddata)
set(VOJ_WORD_DATA_FILES
  ${VOJ_WORD_DATA_DIR}/VojWord.sqlite
  ${VOJ_WORD_DATA_DIR}/VojWordDoc.sqlite
  ${VOJ_WORD_DATA_DIR}/VojWord.manifest.json)

set(_word_inputs
  ${PROJECT_SOURCE_DIR}/tools/gen_word_db.py
  ${PROJECT_SOURCE_DIR}/tools/gen_stroke_counts.py
  ${PROJECT_SOURCE_DIR}/src/foundation/lang/ChineseVariantsData.inc
  /usr/share/unicode/CJKRadicals.txt
  /usr/share/rime-data/stroke.dict.yaml)
foreach(name DictionaryIndices DictionaryLikeData IRGSources OtherMappings RadicalStrokeCounts Readings Variants)
  if(EXISTS /usr/share/unicode/Unihan_${name}.txt)
    list(APPEND _word_inputs /usr/share/unicode/Unihan_${name}.txt)
  else()
    list(APPEND _word_inputs /usr/share/unicode/Unihan_${name}.txt.bz2)
  endif()
endforeach()
foreach(input IN LISTS _word_inputs)
  if(NOT EXISTS ${input})
    message(FATAL_ERROR "The character dictionary needs ${input}: install the packages of setup.sh "
                        "(unicode-data, rime-data-stroke)")
  endif()
endforeach()

add_custom_command(OUTPUT ${VOJ_WORD_DATA_FILES}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen_word_db.py ${VOJ_WORD_DATA_DIR}
  DEPENDS ${_word_inputs}
  COMMENT "Generating the character dictionary"
  VERBATIM)
add_custom_target(voj_word_data DEPENDS ${VOJ_WORD_DATA_FILES})

# The delivered data folders (data, lang, style, prog ...) and the generated
# dictionary stand beside a program that reads them, where the folder module
# looks for them: the program itself and the script runner.
function(voj_deliver_data target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data $<TARGET_FILE_DIR:${target}>
    COMMENT "Copying the delivered data folders beside ${target}")
  add_dependencies(${target} voj_word_data)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VOJ_WORD_DATA_FILES} $<TARGET_FILE_DIR:${target}>/data
    COMMENT "Copying the character dictionary beside ${target}")
endfunction()

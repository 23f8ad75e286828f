# Plants one wrong include at a time in a scratch copy of the sources and expects the layer check
# to refuse it and name the file; the untouched copy must pass.
# Input: LIST_FILE (the build's list of sources), CHECK (cmake/CheckSourceLayers.cmake), SCRATCH.
cmake_minimum_required(VERSION 3.25)
include(${LIST_FILE})

file(REMOVE_RECURSE "${SCRATCH}")
foreach(f IN LISTS CORE_FILES UI_FILES)
  get_filename_component(dir "${SCRATCH}/${f}" DIRECTORY)
  file(COPY "${SOURCE_ROOT}/${f}" DESTINATION "${dir}")
endforeach()
file(WRITE "${SCRATCH}/input.cmake"
     "set(SOURCE_ROOT \"${SCRATCH}\")\nset(QT_CORE_DIR \"${QT_CORE_DIR}\")\n"
     "set(CORE_FILES \"${CORE_FILES}\")\nset(UI_FILES \"${UI_FILES}\")\n")

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${SCRATCH}/input.cmake -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The unchanged sources fail the check:\n${text}")
endif()

# file | planted line | what the check must say
set(cases
  "frame/Records.cpp|#include \"catalog/DefText.h\"|frame/ includes \"catalog/DefText.h\" from catalog/, a layer above it"
  "platform/Codec.cpp|#include \"frame/Records.h\"|platform/ includes \"frame/Records.h\" from frame/, a layer above it"
  "catalog/DefText.cpp|#include \"logical/model/L_CAttrib.h\"|catalog/ includes \"logical/model/L_CAttrib.h\" from logical/"
  "logical/model/L_CAttrib.cpp|#include \"conceptual/model/K_CAttrib.h\"|logical/ includes \"conceptual/model/K_CAttrib.h\" from conceptual/"
  "conceptual/model/K_CAttrib.cpp|#include \"logical/model/L_CAttrib.h\"|only conceptual/transfer/ may include the logical model, not \"logical/model/L_CAttrib.h\""
  "conceptual/transfer/K_ERMTransfer.cpp|#include \"logical/script/L_ModelCheck.h\"|only conceptual/transfer/ may include the logical model, not \"logical/script/L_ModelCheck.h\""
  "frame/ui/DiagramView.cpp|#include \"app/ui/TFMain.h\"|frame/ includes \"app/ui/TFMain.h\" from app/"
  "logical/diagram/ui/L_PEntity.cpp|#include \"app/ui/TFMain.h\"|logical/ includes \"app/ui/TFMain.h\" from app/"
  "conceptual/diagram/ui/K_PEntity.cpp|#include \"logical/diagram/ui/TFMainLogisches.h\"|only conceptual/transfer/ may include the logical model"
  "logical/model/L_CAttrib.cpp|#include <QWidget>|core file includes <QWidget>, which is not a QtCore header"
  "frame/Records.cpp|#include \"frame/ui/DiagramView.h\"|core file includes \"frame/ui/DiagramView.h\" of the widget library"
)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 file)
  list(GET c 1 line)
  list(GET c 2 expected)
  if(NOT EXISTS "${SCRATCH}/${file}")
    message(FATAL_ERROR "The case's file ${file} is gone; pick another one")
  endif()
  file(READ "${SCRATCH}/${file}" original)
  file(APPEND "${SCRATCH}/${file}" "${line}\n")
  run_check(result text)
  file(WRITE "${SCRATCH}/${file}" "${original}")
  string(FIND "${text}" "${file}: ${expected}" at)
  if(result EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "Planting ${line} in ${file}: expected \"${file}: ${expected}\", got (${result}):\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")

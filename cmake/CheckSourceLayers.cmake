# Run as a build step (cmake -P) over the program's sources; fails the build on a broken layer.
#  - A core file includes Qt headers of QtCore only, and no file of the widget library.
#  - The folders form layers, each of which includes only from itself and the layers below it:
#      platform <- frame (the shared model kit) <- catalog <- logical <- conceptual <- app
#    Of the conceptual side only conceptual/transfer/ may include the logical side, and only the
#    logical model it fills; only app/ sees the windows of both sides.
# Checking every core file's own includes covers everything a core file pulls in, since each
# project header it reaches is checked in turn.
# Input (from LIST_FILE): SOURCE_ROOT, CORE_FILES, UI_FILES (paths below SOURCE_ROOT), QT_CORE_DIR.
cmake_minimum_required(VERSION 3.25)
include(${LIST_FILE})

set(LAYERS platform frame catalog logical conceptual app)

set(ui_set "")
foreach(f IN LISTS UI_FILES)
  string(APPEND ui_set "|${f}|")
endforeach()

set(problems "")
foreach(file IN LISTS CORE_FILES UI_FILES)
  list(FIND CORE_FILES "${file}" core_index)
  get_filename_component(file_dir "${file}" DIRECTORY)
  string(REGEX MATCH "^[^/]+" file_top "${file}")
  list(FIND LAYERS "${file_top}" file_rank)
  if(file_rank LESS 0)
    string(APPEND problems "  ${file}: lies in no layer folder (${LAYERS})\n")
  endif()
  file(STRINGS "${SOURCE_ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)" _ "${line}")
    set(kind "${CMAKE_MATCH_1}")
    set(inc "${CMAKE_MATCH_2}")
    if(kind STREQUAL "<")
      # A Qt header: <QFoo>, <QtModule/...>, <QtModule> or <qfoo.h>.
      if(core_index GREATER_EQUAL 0 AND (inc MATCHES "^Q[A-Za-z0-9_]*$" OR inc MATCHES "^Qt[A-Za-z]+/" OR inc MATCHES "^q[a-z0-9_]+\\.h$"))
        if(NOT (inc MATCHES "^QtCore(/|$)" OR EXISTS "${QT_CORE_DIR}/${inc}"))
          string(APPEND problems "  ${file}: core file includes <${inc}>, which is not a QtCore header\n")
        endif()
      endif()
      continue()
    endif()
    # A project file, found beside the including file or below the source root.
    if(EXISTS "${SOURCE_ROOT}/${file_dir}/${inc}")
      get_filename_component(target "${SOURCE_ROOT}/${file_dir}/${inc}" ABSOLUTE)
    else()
      get_filename_component(target "${SOURCE_ROOT}/${inc}" ABSOLUTE)
    endif()
    file(RELATIVE_PATH target "${SOURCE_ROOT}" "${target}")
    string(FIND "${ui_set}" "|${target}|" ui_index)
    if(core_index GREATER_EQUAL 0 AND ui_index GREATER_EQUAL 0)
      string(APPEND problems "  ${file}: core file includes \"${inc}\" of the widget library\n")
    endif()
    string(REGEX MATCH "^[^/]+" target_top "${target}")
    list(FIND LAYERS "${target_top}" target_rank)
    if(target_rank GREATER file_rank)
      string(APPEND problems "  ${file}: ${file_top}/ includes \"${inc}\" from ${target_top}/, a layer above it\n")
    elseif(file_top STREQUAL "conceptual" AND target_top STREQUAL "logical"
           AND NOT (file MATCHES "^conceptual/transfer/" AND target MATCHES "^logical/model/"))
      string(APPEND problems "  ${file}: only conceptual/transfer/ may include the logical model, not \"${inc}\"\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Source layers broken:\n${problems}"
          "quandrel_core uses QtCore only; a widget file belongs in a ui/ or dialogs/ folder (see CMakeLists.txt). "
          "Layers run platform <- frame <- catalog <- logical <- conceptual <- app.")
endif()

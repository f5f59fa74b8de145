# cmake -DLIST=<file> -DBINARY_DIR=<dir> -P CheckLibraryFolders.cmake
# Each line of LIST: <library>|<its folder>|<source>|<source>|...
# Fails when a library builds a file that lies outside its own folder; files
# generated in the build folder (moc, rcc) are left out.
file(STRINGS "${LIST}" lines)
set(failed "")
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(POP_FRONT fields library folder)
  foreach(source ${fields})
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${folder}")
    string(FIND "${path}" "${BINARY_DIR}/" in_build)
    string(FIND "${path}" "${folder}/" in_folder)
    if(NOT in_build EQUAL 0 AND NOT in_folder EQUAL 0)
      list(APPEND failed "${library} builds ${path}, outside ${folder}")
    endif()
  endforeach()
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "Library folders mixed:\n  ${text}")
endif()
message(STATUS "Every library builds the files of its own folder")

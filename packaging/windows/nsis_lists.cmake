# Writes the installer's two file lists from the folder the zip is made of:
# a File command for every file (with SetOutPath for its folder) and, for
# the uninstaller, a Delete for every file and an RMDir for every folder,
# deepest first, so that it removes exactly what was installed.
#   cmake -DSTAGE=<folder> -DINSTALL_LIST=<file> -DUNINSTALL_LIST=<file> -P nsis_lists.cmake
foreach(var STAGE INSTALL_LIST UNINSTALL_LIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "nsis_lists.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(folders "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${STAGE}/${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()

# NSIS writes paths with backslashes.
function(windows_path path out)
  string(REPLACE "/" "\\" converted "${path}")
  set(${out} "${converted}" PARENT_SCOPE)
endfunction()

set(install "")
set(current_folder "-")
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT folder STREQUAL current_folder)
    windows_path("${folder}" win_folder)
    if(folder STREQUAL "")
      string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install "SetOutPath \"$INSTDIR\\${win_folder}\"\n")
    endif()
    set(current_folder ${folder})
  endif()
  string(APPEND install "File \"${STAGE}/${file}\"\n")
endforeach()
string(APPEND install "SetOutPath \"$INSTDIR\"\n")

set(uninstall "")
foreach(file ${files})
  windows_path("${file}" win_file)
  string(APPEND uninstall "Delete \"$INSTDIR\\${win_file}\"\n")
endforeach()
# Deepest first: a folder's own folders are gone before it.
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  windows_path("${folder}" win_folder)
  string(APPEND uninstall "RMDir \"$INSTDIR\\${win_folder}\"\n")
endforeach()

file(WRITE ${INSTALL_LIST} "${install}")
file(WRITE ${UNINSTALL_LIST} "${uninstall}")

# Where `cmake --install` puts the program and its files (GNUInstallDirs).
#
# The program goes into <prefix>/games as `vorn`: Debian's policy keeps games
# in /usr/games (on every user's PATH) with their manual pages in section 6.
# Systems that keep every program in bin/, and Flatpak, which needs /app/bin,
# set VORN_INSTALL_PROGRAM_DIR=bin. Its pictures, the SOUND folder,
# readme.txt and whatsnew.txt go into <prefix>/share/vorn, the data folder.
#
# The program finds its data folder relative to its own folder
# (VORN_DATA_FROM_PROGRAM, "../share/vorn", handed to
# desktop/qt/program_data.cpp), so an installed tree still works when it is
# moved; both folders must therefore be relative to the prefix.
include(GNUInstallDirs)

# The program's reverse-DNS id: it names the desktop entry, the metainfo and
# the icon, and the program tells the desktop it is the one that entry
# starts.
set(VORN_APP_ID org.tarvelle.Vorn)

set(VORN_INSTALL_PROGRAM_DIR games CACHE STRING "Folder under the install prefix for the program (games or bin)")
set(VORN_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vorn)
foreach(dir VORN_INSTALL_PROGRAM_DIR VORN_INSTALL_DATA_DIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} is ${${dir}}: it must be relative to the install prefix")
  endif()
endforeach()
file(RELATIVE_PATH VORN_DATA_FROM_PROGRAM /prefix/${VORN_INSTALL_PROGRAM_DIR} /prefix/${VORN_INSTALL_DATA_DIR})

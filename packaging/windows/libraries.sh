# The libraries of the Windows edition and how each is configured: the
# CMake options tools/windows-toolchain builds them with, only what the
# program uses, so that the build is short. A digest of this file (with the
# toolchain file and the compiler's version) names the folder they are kept
# in, so a change here builds them again.

# Debian's source packages, in the order they are built.
windows_sources=(libjpeg-turbo libsdl2 libsdl2-mixer qt6-base)

# libjpeg-turbo: the static library alone, no SIMD (the program decodes a
# handful of small pictures once).
jpeg_options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JAVA=OFF)

# SDL2: audio, game controllers and events; no renderer, OpenGL or Vulkan.
sdl_options=(-DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL_RENDER=OFF -DSDL_OPENGL=OFF
  -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_FILE=ON)

# SDL2_mixer: WAV alone.
mixer_options=(-DBUILD_SHARED_LIBS=ON -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_VENDORED=OFF)

# Qt's qtbase: Core, Gui, Widgets, Concurrent and the windows platform
# plugin; its host tools (moc, rcc, uic) are those of Debian's qt6-base-dev.
# No tablet events: Debian's source leaves out the Wintab header the windows
# plugin needs for them.
qt_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_openssl=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_freetype=OFF -DFEATURE_direct2d=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_sql_sqlite=OFF -DFEATURE_imageformatplugin=ON
  -DFEATURE_tabletevent=OFF)

# The compiler's runtime the program ships with, and the Debian packages
# whose copyright files are its licences.
runtime_licences=(gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev)

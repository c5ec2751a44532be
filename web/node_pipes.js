// Linked before the code of each command-line program for node (--pre-js,
// web/CMakeLists.txt): files that are not regular files read as a native
// program reads them.
//
// Emscripten's NODERAWFS opens every file as seekable and reads it at the
// position it counts itself, which node refuses for a pipe, a FIFO or a
// terminal (ESPIPE): `vorn-trace.js /dev/stdin`, or a script given by a
// process substitution, would fail after reading nothing. Such a file is
// read from where it stands instead, as read(2) reads it.
Module['preRun'] = [
  function () {
    var open = FS.open;
    FS.open = function () {
      var stream = open.apply(this, arguments);
      if (stream.nfd !== undefined && !fs.fstatSync(stream.nfd).isFile()) stream.seekable = false;
      return stream;
    };
  },
];

// Data folders: where the program finds the files it reads, whatever folder
// it was started from.
//
// The program reads two kinds of files. The SOUND folder, readme.txt and
// whatsnew.txt it names relative to its working directory; the pictures are
// its own and lie with the program. A built program keeps all of them beside
// itself (the run directory of a build); an installed one keeps them in the
// data folder of its tree (<prefix>/share/vorn for <prefix>/games/vorn).
// These two places are the program's data folders. Both are found from the
// folder the program lies in, so a tree moved elsewhere works as well.
//
// A name is looked up by its first component: "./SOUND/NW.WAV" is read from
// the first place that has a "SOUND", so one set of sounds never mixes files
// from two places. Only whether that entry exists is looked at: nothing is
// opened, made or written here, and nothing is ever written into a data
// folder. Where no place has it, the path is the one the program used before
// it had data folders, so whatever is missing fails exactly as it did.
// Paths are joined as "<folder>/<name>", a leading "./" of the name dropped.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// Data folders, most wanted first.
using DataFolders = std::vector<std::string>;

// The data folders of a program lying in `program_folder`: that folder, then
// "<program_folder>/<installed_data>" with its "." and ".." taken out, where
// `installed_data` leads from the program's folder of an installed tree to
// its data folder ("../share/vorn"). ".." is taken out by name, so
// `program_folder` must have no symbolic links in it (as the folder the
// system reports for a running program has none). None when
// `program_folder` is empty.
DataFolders DataFoldersOf(const std::string& program_folder, const std::string& installed_data);

// Where to read `name`, a path relative to the working directory
// ("readme.txt", "./SOUND/NW.WAV"): `name` itself when the working directory
// has its first component, else in the first data folder that has it, else
// `name` itself.
std::string FindWorkingFile(const DataFolders& folders, const std::string& name);

// Where to read `name`, a file or folder of the program's own ("pictures"),
// never looked for in the working directory: in the first data folder that
// has it, else in the first data folder (beside the program); `name` itself
// when there are no data folders.
std::string FindProgramFile(const DataFolders& folders, const std::string& name);

}  // namespace vorn

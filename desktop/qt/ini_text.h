// IniText: the text of an INI settings file, read as QSettings reads it and
// edited one line at a time, so that a save keeps what the user wrote.
//
// QSettings stays the reader of the format (sections, quoting, escapes,
// lists, continued lines). Two things it does not do are done here, each as
// small as it can be:
//   - it takes only ';' for a comment and reports a file with a '#' comment
//     line as not INI, while people write both: a line whose first non-blank
//     character is '#' is handed to it as a ';' line;
//   - it writes a file whole from what it understood, dropping every comment
//     and escaping names ("Name With Space" becomes "Name%20With%20Space"):
//     WithTopLevelValue changes the one line of the setting instead.
// Top-level settings are the ones QSettings files under [General]: those
// before the first section and those in a section named General (in any
// letter case).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// Every key of an INI text as QSettings reads it ("Name" at the top level,
// "Section/Name" in a section), in QSettings' order, with its value.
using IniValues = QMap<QString, QVariant>;

// How much of a text QSettings understood.
enum class IniReading {
  kWhole,   // all of it is INI
  kNotIni,  // some part is not INI
  kNoCopy,  // it could not be handed to QSettings (no temporary file)
};

// Reads `text` as QSettings reads an INI file, '#' lines taken as comments,
// and fills `values` with whatever QSettings understood. QSettings reads
// only files: it is given a private temporary file in the system's
// temporary folder, removed again at once.
IniReading ParseIni(const QByteArray& text, IniValues& values);

// The text of the top-level value `name`: the key spelled exactly so, else
// the first other spelling in QSettings' order (a file edited by hand may
// hold several). False when there is none.
bool TopLevelText(const IniValues& values, std::string_view name, std::string& text);

// `values` as they are once the top-level value `name` is `value` and no
// other spelling of the name is left at the top level: what a save of it
// must give when read back.
IniValues WithTopLevelSetting(IniValues values, std::string_view name, int32_t value);

// `text` with the top-level setting `name` set to `value` as one line
// "name=value", every other line kept byte for byte: the first top-level
// line of the name in any letter case becomes that line (keeping a comment
// at its end, " ; why"), later ones are dropped; with none it goes after the last top-level setting, else just
// below a [General] header, else under a new [General] header before the
// first section (or at the end). New lines end as the file's first line
// does. A text QSettings reads otherwise than this line by line (a value
// continued onto the next line, an escaped name) may come out with other
// values: the caller checks with ParseIni.
QByteArray WithTopLevelValue(const QByteArray& text, std::string_view name, int32_t value);

// The same change written by QSettings: the whole text in QSettings' own
// layout, comments dropped and names escaped. False when QSettings cannot
// read the text in full or write it.
bool RewrittenWithTopLevelValue(const QByteArray& text, std::string_view name, int32_t value, QByteArray& rewritten);

}  // namespace vorn

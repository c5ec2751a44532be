#include "desktop/qt/ini_text.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryFile>
#include <vector>

#include "platform/settings_store.h"

namespace vorn {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the UTF-8 byte order mark at the start of `text`, which
// QSettings skips: 3 or 0.
qsizetype ByteOrderMark(const QByteArray& text) { return text.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

// `text` with every '#' that begins a line (after blanks) made a ';'.
QByteArray HashCommentsAsSemicolons(QByteArray text) {
  bool line_start = true;
  for (qsizetype i = ByteOrderMark(text); i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      line_start = true;
    } else if (line_start && !IsBlank(c)) {
      if (c == '#') text[i] = ';';
      line_start = false;
    }
  }
  return text;
}

// A private file in the system's temporary folder holding `text`, closed,
// under a name never used before: QSettings keeps what it read of a file by
// its name and would judge a file of a reused name unchanged. Empty when
// it cannot be made; the caller removes it.
QString TemporaryCopy(const QByteArray& text) {
  QTemporaryFile copy;
  copy.setAutoRemove(false);
  if (!copy.open()) return {};
  const QString name = copy.fileName();
  const bool written = copy.write(text) == text.size() && copy.flush();
  copy.close();
  if (written) return name;
  QFile::remove(name);
  return {};
}

// QSettings on a copy of `text`; false when it is not all INI.
bool ReadAll(const QSettings& settings, IniValues& values) {
  for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
  return settings.status() == QSettings::NoError;
}

bool IsTopLevel(const QString& key) { return !key.contains(QLatin1Char('/')); }

// One line of a text: its content [begin, end) and its ending [end, next).
struct Line {
  qsizetype begin;
  qsizetype end;
  qsizetype next;
};

std::vector<Line> SplitLines(const QByteArray& text) {
  std::vector<Line> lines;
  qsizetype begin = ByteOrderMark(text);
  while (begin < text.size()) {
    const qsizetype newline = text.indexOf('\n', begin);
    if (newline < 0) {
      lines.push_back({begin, text.size(), text.size()});
      break;
    }
    const qsizetype end = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
    lines.push_back({begin, end, newline + 1});
    begin = newline + 1;
  }
  return lines;
}

QByteArray Trimmed(const QByteArray& bytes) {
  qsizetype from = 0;
  qsizetype to = bytes.size();
  while (from < to && IsBlank(bytes[from])) ++from;
  while (to > from && IsBlank(bytes[to - 1])) --to;
  return bytes.mid(from, to - from);
}

// The comment at the end of a setting's line, from the blanks before its
// ';' on, which QSettings reads past outside quotes; empty when none.
QByteArray TrailingComment(const QByteArray& line) {
  bool quoted = false;
  for (qsizetype i = line.indexOf('=') + 1; i > 0 && i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] != ';' || quoted) continue;
    qsizetype from = i;
    while (IsBlank(line[from - 1])) --from;
    return line.mid(from);
  }
  return {};
}

// The section a header line names, when `content` is one.
bool SectionHeader(const QByteArray& content, QByteArray& section) {
  if (!content.startsWith('[')) return false;
  const qsizetype close = content.indexOf(']');
  section = Trimmed(content.mid(1, close < 0 ? -1 : close - 1));
  return true;
}

}  // namespace

IniReading ParseIni(const QByteArray& text, IniValues& values) {
  values.clear();
  if (text.isEmpty()) return IniReading::kWhole;
  const QString copy = TemporaryCopy(HashCommentsAsSemicolons(text));
  if (copy.isEmpty()) return IniReading::kNoCopy;
  auto remove_copy = qScopeGuard([&copy] { QFile::remove(copy); });
  return ReadAll(QSettings(copy, QSettings::IniFormat), values) ? IniReading::kWhole : IniReading::kNotIni;
}

bool TopLevelText(const IniValues& values, std::string_view name, std::string& text) {
  const IniValues::const_iterator none = values.end();
  IniValues::const_iterator found = none;
  for (auto it = values.begin(); it != none; ++it) {
    if (!IsTopLevel(it.key())) continue;
    const std::string spelling = it.key().toStdString();
    if (spelling == name) {
      found = it;
      break;
    }
    if (found == none && SameName(spelling, name)) found = it;
  }
  if (found == none) return false;
  text = found.value().toString().toStdString();
  return true;
}

IniValues WithTopLevelSetting(IniValues values, std::string_view name, int32_t value) {
  for (auto it = values.begin(); it != values.end();) {
    it = IsTopLevel(it.key()) && SameName(it.key().toStdString(), name) ? values.erase(it) : std::next(it);
  }
  values.insert(QString::fromUtf8(name.data(), qsizetype(name.size())), QString::number(value));
  return values;
}

QByteArray WithTopLevelValue(const QByteArray& text, std::string_view name, int32_t value) {
  const std::vector<Line> lines = SplitLines(text);
  QByteArray newline = "\n";
  if (!lines.empty() && lines.front().next > lines.front().end) {
    newline = text.mid(lines.front().end, lines.front().next - lines.front().end);
  }
  // Where the setting's lines are and where a new one may go.
  const qsizetype none = -1;
  qsizetype first_of_name = none;
  qsizetype last_setting = none;
  qsizetype general_header = none;
  qsizetype first_section = none;
  std::vector<bool> dropped(lines.size(), false);
  bool top_level = true;
  for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
    const Line& line = lines[size_t(i)];
    const QByteArray content = Trimmed(text.mid(line.begin, line.end - line.begin));
    QByteArray section;
    if (SectionHeader(content, section)) {
      top_level = section.compare("General", Qt::CaseInsensitive) == 0;
      if (first_section == none) first_section = i;
      if (top_level && general_header == none) general_header = i;
      continue;
    }
    const qsizetype equals = content.indexOf('=');
    if (!top_level || content.startsWith(';') || content.startsWith('#') || equals < 0) continue;
    last_setting = i;
    if (!SameName(Trimmed(content.left(equals)).toStdString(), name)) continue;
    if (first_of_name == none) {
      first_of_name = i;
    } else {
      dropped[size_t(i)] = true;
    }
  }

  const QByteArray setting = QByteArray(name.data(), qsizetype(name.size())) + '=' + QByteArray::number(value);
  qsizetype insert_after = first_of_name == none ? last_setting : none;
  if (first_of_name == none && insert_after == none) insert_after = general_header;
  const bool new_section = first_of_name == none && insert_after == none;
  QByteArray edited = text.left(ByteOrderMark(text));
  const auto add_new_section = [&] { edited += "[General]" + newline + setting + newline; };
  for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
    const Line& line = lines[size_t(i)];
    if (new_section && i == first_section) add_new_section();
    if (dropped[size_t(i)]) continue;
    const QByteArray ending = text.mid(line.end, line.next - line.end);
    if (i == first_of_name) {
      edited += setting + TrailingComment(text.mid(line.begin, line.end - line.begin)) + ending;
    } else {
      edited +=
          text.mid(line.begin, line.end - line.begin) + (i == insert_after && ending.isEmpty() ? newline : ending);
    }
    if (i == insert_after) edited += setting + newline;
  }
  if (new_section && first_section == none) {
    if (!edited.isEmpty() && !edited.endsWith('\n')) edited += newline;
    add_new_section();
  }
  return edited;
}

bool RewrittenWithTopLevelValue(const QByteArray& text, std::string_view name, int32_t value, QByteArray& rewritten) {
  const QString copy = TemporaryCopy(HashCommentsAsSemicolons(text));
  if (copy.isEmpty()) return false;
  auto remove_copy = qScopeGuard([&copy] { QFile::remove(copy); });
  {
    QSettings edit(copy, QSettings::IniFormat);
    IniValues ignored;
    if (!ReadAll(edit, ignored)) return false;
    const QString spelling = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (const QString& key : edit.childKeys()) {
      if (key != spelling && SameName(key.toStdString(), name)) edit.remove(key);
    }
    edit.setValue(spelling, QString::number(value));
    edit.sync();
    if (edit.status() != QSettings::NoError) return false;
  }
  QFile written(copy);
  if (!written.open(QIODevice::ReadOnly)) return false;
  rewritten = written.readAll();
  return written.error() == QFileDevice::NoError;
}

}  // namespace vorn

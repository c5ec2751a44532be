// SettingsStore: the per-user store of named integers.
//
// Names are plain words of ASCII letters and digits ("Key1", "HiScoreA"),
// matched without regard to letter case ("HiScoreA" written is "HiscoreA"
// read); the store never holds two spellings of one name, a write replaces
// any other spelling with its own. Values are signed 32-bit integers kept as
// decimal text. ReadInteger returns the default when the name is missing, its
// text is empty or its text is not a decimal integer that fits in 32 bits.
// WriteInteger replaces (or creates) the value and has it stored before it
// returns; a store that cannot be written keeps working in memory for the
// run, so a write never fails from the caller's point of view and the value
// written is what the next read in this run returns.
//
// Several running copies of the program may share a store. ReadInteger may
// answer from what this copy read or wrote before; RereadInteger reads the
// store as it is now, with what other copies have written since, and
// otherwise follows the same rules. A store that no other copy can reach
// (one held in memory) rereads as it reads.
//
// RaiseInteger keeps a best: it writes `value` unless the store holds, under
// the name, a number at least as high, comparing with the store as it is
// now (as a reread does) in one step with the write, so that no other
// copy's write can come between the two. A missing or unreadable value is
// below every value. It returns the higher of the two and whether it wrote;
// the write itself follows WriteInteger's rules.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// What RaiseInteger did: the best now (the stored number or the value
// offered, whichever is higher) and whether the value offered was written.
struct RaisedInteger {
  int32_t best;
  bool written;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int32_t ReadInteger(std::string_view name, int32_t default_value) = 0;
  virtual int32_t RereadInteger(std::string_view name, int32_t default_value) = 0;
  virtual void WriteInteger(std::string_view name, int32_t value) = 0;
  virtual RaisedInteger RaiseInteger(std::string_view name, int32_t value) = 0;
};

// RaiseInteger's decision, for a store that has read the text stored under
// the name now (nullopt: none): keeps a stored number at least `value`,
// else `value` is to be written.
RaisedInteger RaiseOver(std::optional<std::string_view> stored_text, int32_t value);

// Parses the stored text of a value: optional surrounding blanks (spaces and
// tabs), an optional sign and decimal digits that fit in 32 bits. Anything
// else (empty text, hex, trailing letters, a value beyond the int32 range)
// is not a number: returns false and leaves `value` untouched.
bool ParseStoredInteger(std::string_view text, int32_t& value);

// True when two names are the same regardless of ASCII letter case.
bool SameName(std::string_view a, std::string_view b);

// Orders names regardless of ASCII letter case.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// A store held in memory only: for tests and headless runs, and the overlay
// of the file store. Holds text, as the real store does, so that hand-made
// values ("abc", "") can be put in.
class MemorySettingsStore : public SettingsStore {
 public:
  int32_t ReadInteger(std::string_view name, int32_t default_value) override;
  int32_t RereadInteger(std::string_view name, int32_t default_value) override {
    return ReadInteger(name, default_value);
  }
  void WriteInteger(std::string_view name, int32_t value) override;
  RaisedInteger RaiseInteger(std::string_view name, int32_t value) override;

  // Puts raw text under a name (as a user editing the file would), replacing
  // any other spelling of the name.
  void PutText(std::string_view name, std::string text);
  // The raw text of a name, or false when it is missing.
  bool GetText(std::string_view name, std::string& text) const;
  // Every value under the spelling it was last put with.
  const std::map<std::string, std::string, NameLess>& Values() const { return values_; }

 private:
  std::map<std::string, std::string, NameLess> values_;
};

}  // namespace vorn

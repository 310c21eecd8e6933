#pragma once
// The content sources' format (content/README.md): checks, line ends, GBK, numbered strings.
// Plain C++ with iconv, so the packer needs nothing else at build time.

#include <map>
#include <stdexcept>
#include <string>

namespace packer {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Refuses a byte-order mark, CR, tab and NUL.
void checkSourceText(const std::string& text, const std::string& where);
std::string lfToCrLf(const std::string& text);
// Throws when a character has no GBK form.
std::string utf8ToGbk(const std::string& utf8, const std::string& where);
// A text item's stored bytes: GBK with CR LF.
std::string textItemBytes(const std::string& source, const std::string& where);
// Refuses an item name that is not ASCII letters and digits (callers ask for items by such names).
void checkItemName(const std::string& name, const std::string& where);
// Adds the entries of one strings file (UTF-8, LF line ends) to strings.
void parseStrings(const std::string& text, const std::string& file, std::map<int, std::string>& strings);

}  // namespace packer

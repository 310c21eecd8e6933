/*
 * Turns UTF-8 content sources into the form the program stores, throwing Failure on input it can't
 * represent. A text item is checked, given CR LF line ends and converted to GBK in one pass. A
 * strings file is checked, split into lines and gathered under its "@number" headers, and its
 * entries stay UTF-8. The only state that outlives a call is the caller's map of strings, so one
 * map passed for several files also reveals numbers repeated between them.
 */
#include "content/packer/SourceFormat.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace packer {

namespace {

// An LF closes a line and text after the last LF forms one more, so "a\n\nb\n" gives "a", "" and
// "b", with no empty line at the end.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Expands the escapes of a body line: \s space, \z nothing, \\ backslash, \@ at sign.
std::string unescapeLine(const std::string& line, const std::string& where) {
  // Tests the raw line, before expansion: a line ending in the escape \s ends in "s" here and
  // passes, yet still yields its space.
  if (!line.empty() && (line.back() == ' ')) {
    throw Failure(where + ": trailing space (write it as \\s)");
  }
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) throw Failure(where + ": lone backslash at line end");
    switch (line[++i]) {
      case 's': out += ' '; break;
      // Adds nothing, but keeps the raw line non-empty, so parseStrings does not drop it as a
      // trailing blank line.
      case 'z': break;
      case '\\': out += '\\'; break;
      case '@': out += '@'; break;
      default: throw Failure(where + ": unknown escape \\" + std::string(1, line[i]));
    }
  }
  return out;
}

bool isHeader(const std::string& line, int& number) {
  // A lone "@" or a line such as "@12a" is no header and counts as ordinary text. A body line made
  // only of "@" and digits needs \@ in front to stay text.
  if (line.size() < 2 || line[0] != '@') return false;
  for (size_t i = 1; i < line.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  }
  // Numbered strings are 16-bit: a larger number is a mistake, not text.
  if (line.size() > 6 || std::stol(line.substr(1)) > 65535) {
    // The length test comes first and leaves stol at most five digits, so it can't overflow:
    // "@70000" passes the length test and is refused by value.
    throw Failure("string number out of range: " + line);
  }
  const long value = std::stol(line.substr(1));
  number = static_cast<int>(value);
  return true;
}

}  // namespace

std::string utf8ToGbk(const std::string& utf8, const std::string& where) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw Failure("iconv has no CP936");
  // A GBK character takes at most two bytes and a UTF-8 one at least one, so twice the input
  // length holds the whole result and a single iconv call is enough.
  std::string out(utf8.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  // Closed before the result is examined, so the failure path releases the descriptor too.
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) {
    // iconv stops at the character it can't convert and leaves inLeft counting from there: 10
    // bytes with 4 left reports byte 6.
    throw Failure(where + ": character without a GBK form at byte " + std::to_string(utf8.size() - inLeft));
  }
  out.resize(out.size() - outLeft);
  return out;
}

void checkSourceText(const std::string& text, const std::string& where) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) throw Failure(where + ": byte-order mark");
  for (char c : text) {
    if (c == '\r') throw Failure(where + ": CR in a source (sources use LF only)");
    if (c == '\t') throw Failure(where + ": tab character");
    if (c == '\0') throw Failure(where + ": NUL byte");
  }
}

std::string lfToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void parseStrings(const std::string& text, const std::string& file, std::map<int, std::string>& strings) {
  checkSourceText(text, file);
  std::vector<std::string> lines = splitLines(text);
  int current = -1;
  std::vector<std::pair<std::string, std::string>> body;  // raw line, expanded line
  auto flush = [&] {
    // Nothing has been collected before the first header.
    if (current < 0) return;
    // Empty lines between entries belong to no string; an escaped "\z" line is not empty.
    while (!body.empty() && body.back().first.empty()) body.pop_back();
    std::string joined;
    for (size_t i = 0; i < body.size(); ++i) {
      if (i > 0) joined += "\r\n";
      joined += body[i].second;
    }
    if (joined.empty()) throw Failure(file + ": string " + std::to_string(current) + " is empty");
    // emplace leaves an existing entry alone and reports false, which also catches a number taken
    // from an earlier file.
    if (!strings.emplace(current, joined).second) {
      throw Failure(file + ": string " + std::to_string(current) + " defined twice");
    }
    body.clear();
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string where = file + ":" + std::to_string(i + 1);
    int number = 0;
    if (isHeader(lines[i], number)) {
      // Must run before current changes, because flush stores the collected body under the old
      // number.
      flush();
      current = number;
    } else if (current < 0) {
      // Lines starting with "#" are comments only up here; after the first header they are string
      // text.
      if (!lines[i].empty() && lines[i][0] != '#') {
        throw Failure(where + ": text before the first @number header");
      }
    } else {
      body.emplace_back(lines[i], unescapeLine(lines[i], where));
    }
  }
  // No header follows the last string, so it is stored here.
  flush();
}

std::string textItemBytes(const std::string& source, const std::string& where) {
  checkSourceText(source, where);
  // CRs go in before conversion, so a byte position in a failure message counts them: a bad
  // character opening the line after "ab" is at byte 4, not 3.
  return utf8ToGbk(lfToCrLf(source), where);
}

void checkItemName(const std::string& name, const std::string& where) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  if (!plain) throw Failure(where + ": an item name is ASCII letters and digits only");
}

}  // namespace packer

// Packs the readable content sources into one generated C++ file that is compiled into the
// program: pictures as their bytes, text items as GBK with CR LF, numbered strings as UTF-16.
// Usage: packer DATA_DIR OUTPUT.cpp
//
// Source layout (see content/README.md):
//   pictures/NAME.jpg   named picture items
//   texts/NAME.txt      named text items, UTF-8 with LF line ends
//   strings/*.txt       numbered strings in the "@number" format, UTF-8 with LF line ends

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("cannot read " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string utf8ToGbk(const std::string& utf8, const std::string& where) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw Failure("iconv has no CP936");
  std::string out(utf8.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) {
    throw Failure(where + ": character without a GBK form at byte " +
                  std::to_string(utf8.size() - inLeft));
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
      case 'z': break;
      case '\\': out += '\\'; break;
      case '@': out += '@'; break;
      default: throw Failure(where + ": unknown escape \\" + std::string(1, line[i]));
    }
  }
  return out;
}

bool isHeader(const std::string& line, int& number) {
  if (line.size() < 2 || line[0] != '@') return false;
  for (size_t i = 1; i < line.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  }
  long value = std::stol(line.substr(1));
  if (value < 0 || value > 65535) return false;
  number = static_cast<int>(value);
  return true;
}

// Parses one strings file into number -> UTF-8 text with CR LF line breaks.
void parseStrings(const fs::path& path, std::map<int, std::string>& strings) {
  const std::string text = readFile(path);
  const std::string file = path.filename().string();
  checkSourceText(text, file);
  std::vector<std::string> lines = splitLines(text);
  int current = -1;
  std::vector<std::pair<std::string, std::string>> body;  // raw line, expanded line
  auto flush = [&] {
    if (current < 0) return;
    // Empty lines between entries belong to no string; an escaped "\z" line is not empty.
    while (!body.empty() && body.back().first.empty()) body.pop_back();
    std::string joined;
    for (size_t i = 0; i < body.size(); ++i) {
      if (i > 0) joined += "\r\n";
      joined += body[i].second;
    }
    if (joined.empty()) throw Failure(file + ": string " + std::to_string(current) + " is empty");
    if (!strings.emplace(current, joined).second) {
      throw Failure(file + ": string " + std::to_string(current) + " defined twice");
    }
    body.clear();
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string where = file + ":" + std::to_string(i + 1);
    int number = 0;
    if (isHeader(lines[i], number)) {
      flush();
      current = number;
    } else if (current < 0) {
      if (!lines[i].empty() && lines[i][0] != '#') {
        throw Failure(where + ": text before the first @number header");
      }
    } else {
      body.emplace_back(lines[i], unescapeLine(lines[i], where));
    }
  }
  flush();
}

// Writes bytes as a C string literal in 3-digit octal escapes where needed.
void writeBytesLiteral(std::ostream& out, const std::string& bytes) {
  out << '"';
  int column = 0;
  for (unsigned char c : bytes) {
    if (column >= 96) {
      out << "\"\n  \"";
      column = 0;
    }
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out << static_cast<char>(c);
      column += 1;
    } else {
      const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)),
                             static_cast<char>('0' + ((c >> 3) & 7)),
                             static_cast<char>('0' + (c & 7)), 0};
      out << digits;
      column += 4;
    }
  }
  out << '"';
}

// Writes UTF-8 text as a u"" literal: the compiler turns it into UTF-16.
void writeUtf16Literal(std::ostream& out, const std::string& utf8) {
  out << "u\"";
  for (char c : utf8) {
    switch (c) {
      case '\r': out << "\\r"; break;
      case '\n': out << "\\n\"\n  u\""; break;
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '?': out << "\\?"; break;
      default: out << c;
    }
  }
  out << '"';
}

size_t utf16Length(const std::string& utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

void pack(const fs::path& data, const fs::path& output) {
  std::map<std::string, std::string> items;  // upper-case name -> bytes
  auto addItem = [&](const std::string& name, std::string bytes) {
    if (!items.emplace(upper(name), std::move(bytes)).second) {
      throw Failure("item " + upper(name) + " defined twice");
    }
  };
  for (const auto& path : filesIn(data / "pictures", ".jpg")) {
    addItem(path.stem().string(), readFile(path));
  }
  for (const auto& path : filesIn(data / "texts", ".txt")) {
    std::string text = readFile(path);
    checkSourceText(text, path.filename().string());
    addItem(path.stem().string(), utf8ToGbk(lfToCrLf(text), path.filename().string()));
  }
  std::map<int, std::string> strings;
  for (const auto& path : filesIn(data / "strings", ".txt")) parseStrings(path, strings);
  for (const auto& [number, text] : strings) {
    utf8ToGbk(text, "string " + std::to_string(number));  // every character must have a GBK form
  }

  std::ostringstream out;
  out << "// Generated by the content packer from content/data. Do not edit.\n"
         "#include \"content/ContentData.h\"\n\nnamespace content_data {\nnamespace {\n";
  size_t index = 0;
  for (const auto& [name, bytes] : items) {
    out << "const char item" << index++ << "[] =\n  ";
    writeBytesLiteral(out, bytes);
    out << ";\n";
  }
  for (const auto& [number, text] : strings) {
    out << "const char16_t string" << number << "[] =\n  ";
    writeUtf16Literal(out, text);
    out << ";\n";
  }
  out << "}  // namespace\n\nconst Item kItems[] = {\n";
  index = 0;
  for (const auto& [name, bytes] : items) {
    out << "  {\"" << name << "\", item" << index++ << ", " << bytes.size() << "},\n";
  }
  if (items.empty()) out << "  {\"\", nullptr, 0},\n";
  out << "};\nconst std::size_t kItemCount = " << items.size() << ";\n\n";
  out << "const NumberedString kStrings[] = {\n";
  for (const auto& [number, text] : strings) {
    out << "  {" << number << ", string" << number << ", " << utf16Length(text) << "},\n";
  }
  if (strings.empty()) out << "  {0, nullptr, 0},\n";
  out << "};\nconst std::size_t kStringCount = " << strings.size() << ";\n\n}  // namespace content_data\n";

  fs::create_directories(output.parent_path());
  const fs::path temporary = output.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << out.str();
    if (!file) throw Failure("cannot write " + temporary.string());
  }
  fs::rename(temporary, output);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: packer DATA_DIR OUTPUT.cpp\n";
    return 2;
  }
  try {
    pack(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "packer: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

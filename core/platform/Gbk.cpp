#include "core/platform/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>

namespace {

// One open conversion; the program has a single GUI thread, tests may use others.
class Converter final {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts input; on a sequence it cannot take, writes replacement and skips skipLength(...) bytes.
  template <typename SkipLength>
  QByteArray run(const QByteArray& input, const QByteArray& replacement, SkipLength skipLength) {
    QByteArray output;
    if (!valid()) return output;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    output.resize(input.size() * 2 + 8);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char* out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    while (inLeft > 0) {
      if (iconv(m_cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        const qsizetype used = out - output.data();
        output.resize(output.size() * 2);
        out = output.data() + used;
        outLeft = static_cast<size_t>(output.size() - used);
        continue;
      }
      // EILSEQ or EINVAL: replace the offending sequence and go on after it.
      const size_t skip = std::min(inLeft, skipLength(static_cast<unsigned char>(*in)));
      in += skip;
      inLeft -= skip;
      const qsizetype used = out - output.data();
      if (outLeft < static_cast<size_t>(replacement.size())) {
        output.resize(output.size() * 2 + replacement.size());
        out = output.data() + used;
        outLeft = static_cast<size_t>(output.size() - used);
      }
      std::copy(replacement.begin(), replacement.end(), out);
      out += replacement.size();
      outLeft -= static_cast<size_t>(replacement.size());
    }
    output.resize(out - output.data());
    return output;
  }

 private:
  iconv_t m_cd;
};

size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

QByteArray toGbk(const QString& text) {
  if (text.isEmpty()) return {};
  thread_local Converter converter("CP936", "UTF-8");
  return converter.run(text.toUtf8(), "?", utf8SequenceLength);
}

QString fromGbk(const QByteArray& bytes) { return fromCodePage(bytes, 936); }

// The text and its round trip through GBK part where a character had no GBK form ('?' for it).
qsizetype firstWithoutGbk(const QString& text) {
  const QString back = fromGbk(toGbk(text));
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < text.size() && j < back.size() && text[i] == back[j]) {
    ++i;
    ++j;
  }
  return i < text.size() ? i : -1;
}

QString fromCodePage(const QByteArray& bytes, int codePage) {
  if (bytes.isEmpty()) return {};
  thread_local std::map<int, std::unique_ptr<Converter>> converters;
  std::unique_ptr<Converter>& converter = converters[codePage];
  if (!converter) {
    converter = std::make_unique<Converter>("UTF-8", ("CP" + std::to_string(codePage)).c_str());
  }
  if (!converter->valid()) return QString::fromLatin1(bytes);
  // A lead byte starts a pair; skip it alone so the next byte gets its own chance.
  return QString::fromUtf8(converter->run(bytes, "\xEF\xBF\xBD", [](unsigned char) { return size_t{1}; }));
}

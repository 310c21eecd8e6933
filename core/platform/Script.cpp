#include "core/platform/Script.h"

#include <opencc.h>

#include <array>
#include <memory>

namespace {

TextScript gCurrent = TextScript::Simplified;

// One converter a script, opened when first needed and kept for the run.
class Converter final {
 public:
  explicit Converter(const char* config) : m_handle(opencc_open(config)) {}
  ~Converter() {
    if (valid()) opencc_close(m_handle);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return m_handle != reinterpret_cast<opencc_t>(-1); }
  QString convert(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    char* converted = opencc_convert_utf8(m_handle, utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!converted) return text;
    QString result = QString::fromUtf8(converted);
    opencc_convert_utf8_free(converted);
    return result;
  }

 private:
  opencc_t m_handle;
};

const Converter* converterFor(TextScript script) {
  static std::array<std::unique_ptr<Converter>, 3> converters;
  auto& converter = converters[static_cast<int>(script)];
  if (!converter)
    converter = std::make_unique<Converter>(script == TextScript::HongKong ? "s2hk.json" : "s2twp.json");
  return converter->valid() ? converter.get() : nullptr;
}

}  // namespace

TextScript textScriptFromSetting(int value) {
  switch (value) {
    case 1: return TextScript::HongKong;
    case 2: return TextScript::Taiwan;
    default: return TextScript::Simplified;
  }
}

QString toScript(const QString& text, TextScript script) {
  if (script == TextScript::Simplified || text.isEmpty()) return text;
  const Converter* converter = converterFor(script);
  return converter ? converter->convert(text) : text;
}

TextScript currentScript() { return gCurrent; }

void setCurrentScript(TextScript script) { gCurrent = script; }

QString inCurrentScript(const QString& text) { return toScript(text, gCurrent); }

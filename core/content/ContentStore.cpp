/*
 * Serves named items and numbered strings from two maps, either the tables compiled into the
 * program or entries given by the caller. Item look-ups all go through openItem, so pictures and
 * text lines share its name matching and its exception for an unknown name. Strings are kept as
 * UTF-16 and converted to GBK at each look-up. content() chooses the store anew on each call.
 */
#include "core/content/ContentStore.h"

#include "core/content/ContentData.h"
#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "core/platform/JpegPicture.h"

#include <QBuffer>

namespace {

// Built on the first call and kept until the program ends, so references to it stay valid.
const ContentStore& builtinStore() {
  static const ContentStore store = [] {
    std::map<QByteArray, QByteArray> items;
    for (std::size_t i = 0; i < content_data::kItemCount; ++i) {
      const auto& item = content_data::kItems[i];
      // The bytes are wrapped, not copied, so the compiled arrays must outlive the store.
      items.emplace(QByteArray(item.name),
                    QByteArray::fromRawData(item.bytes, static_cast<qsizetype>(item.size)));
    }
    std::map<int, QString> strings;
    for (std::size_t i = 0; i < content_data::kStringCount; ++i) {
      const auto& entry = content_data::kStrings[i];
      // Also wrapped in place; the length counts UTF-16 units, so a character outside the basic
      // plane counts as two.
      strings.emplace(entry.number, QString::fromRawData(reinterpret_cast<const QChar*>(entry.text),
                                                         static_cast<qsizetype>(entry.length)));
    }
    return ContentStore(std::move(items), std::move(strings));
  }();
  return store;
}

}  // namespace

ContentStore::ContentStore(std::map<QByteArray, QByteArray> items, std::map<int, QString> strings)
    : m_items(std::move(items)), m_strings(std::move(strings)) {}

std::unique_ptr<QIODevice> ContentStore::openItem(const QString& name) const {
  // Keys must be upper case: "logo" is looked up as "LOGO", and a key stored in lower case would
  // never be found.
  const auto found = m_items.find(name.toLatin1().toUpper());
  if (found == m_items.end()) throw ResourceNotFound(name);
  auto stream = std::make_unique<QBuffer>();
  // QBuffer refuses new data once open, so this comes before open().
  stream->setData(found->second);
  stream->open(QIODevice::ReadOnly);
  return stream;
}

void ContentStore::loadItemPicture(const QString& name, JpegPicture& picture) const {
  const auto stream = openItem(name);
  picture.loadFromStream(*stream);
}

void ContentStore::loadItemLines(const QString& name, QList<QByteArray>& lines) const {
  const auto stream = openItem(name);
  lines = splitLines(stream->readAll());
}

QByteArray ContentStore::loadNumberedString(int number) const {
  const auto found = m_strings.find(number);
  return found == m_strings.end() ? QByteArray() : toGbk(found->second);
}

QList<QByteArray> ContentStore::itemNames() const {
  QList<QByteArray> names;
  for (const auto& [name, bytes] : m_items) names.append(name);
  return names;
}

QList<int> ContentStore::stringNumbers() const {
  QList<int> numbers;
  for (const auto& [number, text] : m_strings) numbers.append(number);
  return numbers;
}

QList<QByteArray> splitLines(const QByteArray& text) {
  QList<QByteArray> lines;
  qsizetype position = 0;
  const qsizetype size = text.size();
  while (position < size) {
    qsizetype end = position;
    while (end < size && text[end] != '\0' && text[end] != '\n' && text[end] != '\r') ++end;
    lines.append(text.mid(position, end - position));
    if (end >= size || text[end] == '\0') break;
    // Takes CR LF as one line end; without this step "a\r\nb" would give an empty line between "a"
    // and "b".
    if (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ++end;
    position = end + 1;
    // A NUL right after a line end ends the text too, without another empty line.
    if (position < size && text[position] == '\0') break;
  }
  return lines;
}

const ContentStore& content() {
  // Read on each call, so a changed override shows at the next call, while a reference obtained
  // earlier still names the old store.
  const ContentStore* store = contentStoreOverride();
  return store ? *store : builtinStore();
}

const ContentStore& builtInContent() { return builtinStore(); }

// Returns the pointer itself by reference so that callers can assign it; null selects the built-in
// store.
const ContentStore*& contentStoreOverride() {
  static const ContentStore* store = nullptr;
  return store;
}

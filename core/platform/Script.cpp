/*
 * Converts Simplified Chinese to the Hong Kong or Taiwan script through OpenCC, and folds any
 * script back to Simplified for searching. toScript and scriptPieces get a Converter for the
 * script and use; it is built once from OpenCC's configuration and our tables, and holds both a
 * ready OpenCC converter and the separate dictionaries, from which pieces tells which table
 * decided. When OpenCC can't be opened, text comes back unconverted and the lists come back empty.
 * The current script, the converters and the folding cache are shared by all callers without a
 * lock, so calls belong on one thread at a time.
 */
#include "core/platform/Script.h"

#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Exception.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/MaxMatchSegmentation.hpp>
#include <opencc/Segments.hpp>
#include <opencc/TextDict.hpp>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

// Until setCurrentScript is called, the two shorthand functions give text back unchanged.
TextScript gCurrent = TextScript::Simplified;

// Our tables, compiled in as resources; each line "key value # why".
const char kPhrasesTable[] = ":/script/phrases.txt";
// Read in three ways: as a dictionary of its own for pieces, merged with OpenCC's characters for
// the conversion, and for the list of oneToMany.
const char kCharactersTable[] = ":/script/characters.txt";
const char kHongKongWordsTable[] = ":/script/hongkong-words.txt";
const char kTaiwanWordsTable[] = ":/script/taiwan-words.txt";
const char kTaiwanFormsTable[] = ":/script/taiwan-forms.txt";
// The tables scriptTableFaults goes through; a new table is checked only once it stands here.
const char* const kTables[] = {kPhrasesTable, kCharactersTable, kHongKongWordsTable, kTaiwanWordsTable,
                               kTaiwanFormsTable};

struct TableLine {
  int number = 0;
  QString key;
  QString value;
  QString reason;
  bool wellFormed = false;
};

// Badly formed lines are returned too, marked as such, so that scriptTableFaults can name them;
// those who build dictionaries must test wellFormed. A file that can't be opened gives the same
// empty list as an empty one.
QList<TableLine> readTable(const char* resource) {
  QFile file(QString::fromLatin1(resource));
  QList<TableLine> lines;
  if (!file.open(QIODevice::ReadOnly)) return lines;
  // "甲 乙 # why" gives key, value and reason, and "甲 乙" an empty reason. "甲 乙 丙" doesn't match,
  // since only a # may follow the value.
  static const QRegularExpression entry(QStringLiteral("^(\\S+)\\s+(\\S+)(?:\\s+#\\s*(.*))?$"));
  int number = 0;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    // Counted before blank lines and remarks are skipped, so the number is the line's true place
    // in the file.
    ++number;
    const QString text = QString::fromUtf8(raw).trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
    TableLine line;
    line.number = number;
    const QRegularExpressionMatch match = entry.match(text);
    if (match.hasMatch()) {
      line.key = match.captured(1);
      line.value = match.captured(2);
      line.reason = match.captured(3).trimmed();
      // "甲 #why" matches the pattern with "#why" as its value, though the value is really absent;
      // this test turns it down.
      line.wellFormed = !line.key.startsWith(QLatin1Char('#')) && !line.value.startsWith(QLatin1Char('#'));
    }
    lines.append(line);
  }
  return lines;
}

// One of our tables as OpenCC asks it: its entries in OpenCC's trie, and before the trie a look at
// the text's next character, since ours are few and most characters start none of them.
class FirstCharacterGate final : public opencc::Dict {
 public:
  // The lexicon must be sorted already, as dictOf does, because TextDict searches it in order.
  explicit FirstCharacterGate(const opencc::LexiconPtr& lexicon)
      : m_trie(opencc::MarisaDict::NewFromDict(opencc::TextDict(lexicon))) {
    for (const auto& entry : *lexicon)
      m_firsts.insert(firstCharacter(entry->Key().c_str(), entry->Key().size()));
  }

  size_t KeyMaxLength() const override { return m_trie->KeyMaxLength(); }
  opencc::Optional<const opencc::DictEntry*> Match(const char* word, size_t len) const override {
    // A miss here is the trie's own answer: no key starts with this character, so nothing could
    // match.
    if (!starts(word, len)) return opencc::Optional<const opencc::DictEntry*>::Null();
    return m_trie->Match(word, len);
  }
  opencc::Optional<const opencc::DictEntry*> MatchPrefix(const char* word, size_t len) const override {
    if (!starts(word, len)) return opencc::Optional<const opencc::DictEntry*>::Null();
    return m_trie->MatchPrefix(word, len);
  }
  std::vector<const opencc::DictEntry*> MatchAllPrefixes(const char* word, size_t len) const override {
    if (!starts(word, len)) return {};
    return m_trie->MatchAllPrefixes(word, len);
  }
  opencc::LexiconPtr GetLexicon() const override { return m_trie->GetLexicon(); }

 private:
  // The first character's UTF-8 bytes, packed into one number.
  static uint32_t firstCharacter(const char* word, size_t len) {
    // The lead byte tells the length: 中 is E4 B8 AD, three bytes, packed as 0xE4B8AD. Reading
    // stops at len if the text ends sooner.
    const auto lead = static_cast<unsigned char>(word[0]);
    const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t packed = 0;
    for (size_t i = 0; i < bytes && i < len; ++i) packed = packed << 8 | static_cast<unsigned char>(word[i]);
    return packed;
  }
  bool starts(const char* word, size_t len) const {
    // The length is tested first because firstCharacter reads word[0] unconditionally.
    return len > 0 && m_firsts.count(firstCharacter(word, len)) > 0;
  }

  opencc::MarisaDictPtr m_trie;
  std::unordered_set<uint32_t> m_firsts;
};

// Null when the table has no usable entry; add() then leaves the dictionary out. Of a key given
// twice the first line counts, as in charactersOverOpenCC.
opencc::DictPtr dictOf(const char* resource) {
  auto lexicon = std::make_shared<opencc::Lexicon>();
  QSet<QString> seen;
  for (const TableLine& line : readTable(resource)) {
    if (!line.wellFormed || seen.contains(line.key)) continue;
    seen.insert(line.key);
    lexicon->Add(opencc::DictEntryFactory::New(line.key.toStdString(), line.value.toStdString()));
  }
  if (lexicon->Length() == 0) return nullptr;
  lexicon->Sort();
  return std::make_shared<FirstCharacterGate>(lexicon);
}

// One conversion: the dictionaries of its first step in the order they are asked (ours before
// OpenCC's phrases, OpenCC's phrases before our characters, OpenCC's characters last), and the
// steps after it (Taiwan's vocabulary for the words only, then the place's character forms).
class Converter final {
 public:
  // An OpenCC exception, such as for a missing configuration, leaves the object invalid instead of
  // reaching the caller.
  Converter(TextScript script, ScriptUse use) {
    try {
      build(script, use);
    } catch (const opencc::Exception&) {
      m_converter.reset();
    }
  }

  // Must be asked before convert or pieces, which use m_converter without a test; converterFor
  // does so.
  bool valid() const { return m_converter != nullptr; }

  QString convert(const QString& text) const {
    return QString::fromStdString(m_converter->Convert(text.toStdString()));
  }

  // Walks the first step by hand, because OpenCC's converter gives the text without saying which
  // dictionary chose. The text is cut by the converter's own segmentation, and within a segment
  // the first dictionary with a match wins, even if a later one has a longer match.
  QList<ScriptPiece> pieces(const QString& text) const {
    QList<ScriptPiece> result;
    const opencc::SegmentsPtr segments = m_converter->GetSegmentation()->Segment(text.toStdString());
    for (size_t i = 0; i < segments->Length(); ++i) {
      const std::string segment = segments->At(i);
      // Counts UTF-8 bytes, not characters.
      for (size_t at = 0; at < segment.size();) {
        ScriptPiece piece;
        std::string key;
        std::string value;
        for (const auto& [dict, table] : m_first) {
          const opencc::Optional<const opencc::DictEntry*> found =
              dict->MatchPrefix(segment.c_str() + at, segment.size() - at);
          if (found.IsNull()) continue;
          key = found.Get()->Key();
          value = found.Get()->GetDefault();
          piece.table = table;
          break;
        }
        // No dictionary knows the character: it passes as it is, with table None. A surrogate pair
        // is taken whole, since half of one has no UTF-8 form. The key is then not empty, so the
        // loop moves on.
        if (key.empty()) {
          const QString rest = QString::fromStdString(segment.substr(at));
          key = rest.left(rest.at(0).isHighSurrogate() ? 2 : 1).toStdString();
          value = key;
        }
        // The later steps work on the first step's result, and also on a character no dictionary
        // knew.
        for (const opencc::ConversionPtr& step : m_rest) value = step->Convert(value);
        piece.simplified = QString::fromStdString(key);
        piece.shown = QString::fromStdString(value);
        result.append(piece);
        // Advances by the length of the source; the value may be longer or shorter.
        at += key.size();
      }
    }
    return result;
  }

  // Relies on the first step of s2t.json being a group with the character dictionary last.
  // OpenCC's exceptions are left to oneToManyCharacters.
  static QString oneToMany() {
    QString characters;
    opencc::Config config;
    const opencc::ConverterPtr base = config.NewFromFile("s2t.json");
    const auto group = std::dynamic_pointer_cast<opencc::DictGroup>(
        base->GetConversionChain()->GetConversions().front()->GetDict());
    for (const auto& entry : *group->GetDicts().back()->GetLexicon()) {
      // 发, for one, may become 發 or 髮.
      if (entry->NumValues() > 1) characters += QString::fromStdString(entry->Key());
    }
    for (const TableLine& line : readTable(kCharactersTable)) {
      // A line without a key adds nothing, since every string contains the empty one.
      if (!characters.contains(line.key)) characters += line.key;
    }
    return characters;
  }

 private:
  // m_converter is set at the very end, so an early return or an exception leaves the Converter
  // invalid. The order of the add calls is the order of precedence.
  void build(TextScript script, ScriptUse use) {
    opencc::Config config;
    const bool taiwan = script == TextScript::Taiwan;
    const opencc::ConverterPtr base = config.NewFromFile(taiwan ? "s2twp.json" : "s2hk.json");
    // s2hk: OpenCC's phrases and characters, then Hong Kong's forms; s2twp: the same, then
    // Taiwan's vocabulary, then Taiwan's forms.
    const std::list<opencc::ConversionPtr> steps = base->GetConversionChain()->GetConversions();
    const auto openccFirst = std::dynamic_pointer_cast<opencc::DictGroup>(steps.front()->GetDict());
    // The code below takes dictionaries and steps by position. If OpenCC's configuration has
    // another shape, it gives up here and the text stays Simplified, rather than using the wrong
    // dictionary.
    if (!openccFirst || openccFirst->GetDicts().size() != 2 || steps.size() != (taiwan ? 3u : 2u)) return;
    const opencc::DictPtr openccPhrases = openccFirst->GetDicts().front();
    const opencc::DictPtr openccCharacters = openccFirst->GetDicts().back();

    if (use == ScriptUse::Words)
      add(dictOf(taiwan ? kTaiwanWordsTable : kHongKongWordsTable), ScriptTable::OurPlaceWords);
    add(dictOf(kPhrasesTable), ScriptTable::OurPhrases);
    add(openccPhrases, ScriptTable::OpenCCPhrases);
    // Marks where phrases end and single characters begin. It is measured because add() skips
    // missing tables: with all present it is 3 for Words and 2 for Text.
    const size_t cutAt = m_first.size();
    add(dictOf(kCharactersTable), ScriptTable::OurCharacters);
    add(openccCharacters, ScriptTable::OpenCCCharacters);

    // Two lists: the first converts, the second only decides where the text is cut. Characters
    // stay out of the second, as cutting needs the longer entries.
    std::list<opencc::DictPtr> all;
    std::list<opencc::DictPtr> cutting;
    for (size_t i = 0; i < cutAt; ++i) {
      all.push_back(m_first[i].first);
      cutting.push_back(m_first[i].first);
    }
    // Our characters and OpenCC's are all single characters, so one dictionary of both, ours in
    // place of OpenCC's, answers as the two in turn would, with one look-up instead of two.
    all.push_back(charactersOverOpenCC(openccCharacters));
    // The text is cut at our words and phrases as well as OpenCC's, so that each is converted whole.
    const auto segmentation =
        std::make_shared<opencc::MaxMatchSegmentation>(std::make_shared<opencc::DictGroup>(cutting));
    std::list<opencc::ConversionPtr> chain{
        std::make_shared<opencc::Conversion>(std::make_shared<opencc::DictGroup>(all))};
    // The first step is skipped because the group built above replaces it.
    auto step = std::next(steps.begin());
    if (taiwan && use == ScriptUse::Text) ++step;  // past Taiwan's vocabulary
    // Each step goes into both lists, so that pieces applies the same later steps as convert. A
    // step added to one alone would make the checker show something else than the program.
    for (; step != steps.end(); ++step) {
      chain.push_back(*step);
      m_rest.push_back(*step);
    }
    // Taiwan's standard forms where OpenCC's Taiwan variants keep another (賬 for 帳), last.
    if (const opencc::DictPtr forms = taiwan ? dictOf(kTaiwanFormsTable) : nullptr) {
      const auto step = std::make_shared<opencc::Conversion>(forms);
      chain.push_back(step);
      m_rest.push_back(step);
    }
    m_converter = std::make_shared<opencc::Converter>(taiwan ? "taiwan" : "hongkong", segmentation,
                                                      std::make_shared<opencc::ConversionChain>(chain));
  }

  // Merges the two so that every key occurs once. An entry we don't override is copied with all
  // its values; one we do gets our single value.
  static opencc::DictPtr charactersOverOpenCC(const opencc::DictPtr& openccCharacters) {
    std::map<std::string, std::string> ours;
    for (const TableLine& line : readTable(kCharactersTable)) {
      // emplace keeps the first of two equal keys.
      if (line.wellFormed) ours.emplace(line.key.toStdString(), line.value.toStdString());
    }
    auto lexicon = std::make_shared<opencc::Lexicon>();
    for (const auto& entry : *openccCharacters->GetLexicon()) {
      const auto mine = ours.find(entry->Key());
      lexicon->Add(mine == ours.end() ? opencc::DictEntryFactory::New(entry.get())
                                      : opencc::DictEntryFactory::New(mine->first, mine->second));
      // What is left in the map after the loop are the characters OpenCC doesn't have, added
      // below.
      if (mine != ours.end()) ours.erase(mine);
    }
    for (const auto& [key, value] : ours) lexicon->Add(opencc::DictEntryFactory::New(key, value));
    // Our extra characters were appended at the end, out of order, and the dictionary needs sorted
    // entries.
    lexicon->Sort();
    return opencc::MarisaDict::NewFromDict(opencc::TextDict(lexicon));
  }

  void add(const opencc::DictPtr& dict, ScriptTable table) {
    if (dict) m_first.emplace_back(dict, table);
  }

  // The first step's dictionaries in order of precedence, each with the name pieces reports for
  // it.
  std::vector<std::pair<opencc::DictPtr, ScriptTable>> m_first;
  // The steps after the first, the same objects the converter's chain holds.
  std::list<opencc::ConversionPtr> m_rest;
  opencc::ConverterPtr m_converter;
};

// One converter a script and use, opened when first needed and kept for the run.
const Converter* converterFor(TextScript script, ScriptUse use) {
  static std::map<std::pair<TextScript, ScriptUse>, std::unique_ptr<Converter>> converters;
  auto& converter = converters[{script, use}];
  // A Converter that failed to build is kept as well, so missing data is not looked for again at
  // each call; the answer stays null.
  if (!converter) converter = std::make_unique<Converter>(script, use);
  return converter->valid() ? converter.get() : nullptr;
}

// OpenCC's own conversion from Traditional back to Simplified (tw2s.json, hk2s.json), or none
// where OpenCC or its data is missing.
opencc::ConverterPtr toSimplified(const char* config) {
  try {
    return opencc::Config().NewFromFile(config);
  } catch (const opencc::Exception&) {
    return nullptr;
  }
}

// One character in its Simplified form: Taiwan and Hong Kong variants first, then Traditional.
// A conversion that gives more or less than one character keeps the character as it is.
QChar foldedCharacter(QChar c) {
  // Opened at the first call and kept, null included.
  static const opencc::ConverterPtr fromTaiwan = toSimplified("tw2s.json");
  static const opencc::ConverterPtr fromHongKong = toSimplified("hk2s.json");
  QString folded(c);
  // The second converter gets the first one's result, so a character may be changed by both.
  for (const opencc::ConverterPtr& converter : {fromTaiwan, fromHongKong}) {
    if (!converter) continue;
    const QString next = QString::fromStdString(converter->Convert(folded.toStdString()));
    // Size is in UTF-16 units, so a form outside the basic plane, which takes two, is refused as
    // well. scriptFolded depends on one unit for one.
    if (next.size() == 1) folded = next;
  }
  // Case goes too, so the full-width Ａ and ａ fold to the same character.
  return folded.front().toCaseFolded();
}

}  // namespace

TextScript textScriptFromSetting(int value) {
  switch (value) {
    case 1: return TextScript::HongKong;
    case 2: return TextScript::Taiwan;
    default: return TextScript::Simplified;
  }
}

QString toScript(const QString& text, TextScript script, ScriptUse use) {
  // Returns before converterFor, so a program that stays in Simplified doesn't open OpenCC at all.
  if (script == TextScript::Simplified || text.isEmpty()) return text;
  const Converter* converter = converterFor(script, use);
  return converter ? converter->convert(text) : text;
}

TextScript currentScript() { return gCurrent; }

void setCurrentScript(TextScript script) { gCurrent = script; }

QString inCurrentScript(const QString& text) { return toScript(text, gCurrent); }

QString textInCurrentScript(const QString& text) { return toScript(text, gCurrent, ScriptUse::Text); }

QList<ScriptPiece> scriptPieces(const QString& text, TextScript script, ScriptUse use) {
  // An empty list can mean Simplified, an empty text or that OpenCC couldn't be opened.
  if (script == TextScript::Simplified || text.isEmpty()) return {};
  const Converter* converter = converterFor(script, use);
  return converter ? converter->pieces(text) : QList<ScriptPiece>{};
}

QString oneToManyCharacters() {
  try {
    return Converter::oneToMany();
  } catch (const opencc::Exception&) {
    return {};
  }
}

QStringList scriptTableFaults() {
  QStringList faults;
  for (const char* table : kTables) {
    const QString name = QString::fromLatin1(table).section(QLatin1Char('/'), -1);
    QHash<QString, int> firstLine;
    const QList<TableLine> lines = readTable(table);
    // readTable answers alike for a missing and an empty table, so existence is asked separately;
    // an empty table is no fault.
    if (lines.isEmpty() && !QFile::exists(QString::fromLatin1(table)))
      faults << name + QStringLiteral(": missing");
    // A line gets one fault at most, the first that applies. One without a reason is not
    // remembered as a key, so a later line with the same key is not called a repeat of it.
    for (const TableLine& line : lines) {
      const QString where = QStringLiteral("%1:%2: ").arg(name).arg(line.number);
      if (!line.wellFormed) {
        faults << where + QStringLiteral("not an entry");
      } else if (line.reason.isEmpty()) {
        faults << where + QStringLiteral("no reason given for ") + line.key;
      } else if (firstLine.contains(line.key)) {
        faults << where + line.key +
                      QStringLiteral(" given before on line %1").arg(firstLine.value(line.key));
      } else {
        firstLine.insert(line.key, line.number);
      }
    }
  }
  return faults;
}

QString scriptFolded(const QString& text) {
  // Each character is converted once a run: the texts hold a few thousand different ones.
  static QHash<QChar, QChar> folded;
  // One unit out for each unit in keeps positions equal: "Abc後" gives "abc后".
  QString result(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // ASCII needs no conversion, and half a surrogate pair can't be converted alone; characters
    // outside the basic plane therefore keep the script they were written in.
    if (c.unicode() < 0x80 || c.isSurrogate()) {
      result[i] = c.toCaseFolded();
      continue;
    }
    auto found = folded.constFind(c);
    if (found == folded.constEnd()) found = folded.insert(c, foldedCharacter(c));
    result[i] = *found;
  }
  return result;
}

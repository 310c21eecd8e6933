/*
 * Answers what the store should hold from constant tables and from the catalogue's string ranges.
 * The lookups scan these tables and return nothing for a name or number they don't know.
 * contentParts() joins pictures, text items and string ranges into one list of parts.
 * unknownEntries() compares the store with all parts together, while missingEntries() looks at one
 * part at a time, so a part can be tested by itself. The lists of names and the lookups of facts
 * draw on the same tables, so an entry added to a table reaches both.
 */
#include "Inventory.h"

#include "core/divination/QianSystems.h"

#include <QSet>

#include <algorithm>

namespace {

struct FixedPicture {
  const char* name;
  int bytes;
  int width;
  int height;
  bool exif;
};

// The system pictures and the two frames of the lot tube: name, bytes, width, height, Exif.
const FixedPicture kFixedPictures[] = {
    {"GUANDI", 38054, 354, 398, false},  {"HDX", 28888, 357, 398, true},
    {"GUANYIN", 40618, 357, 399, false}, {"MAZU", 22174, 358, 398, true},
    {"ZHUGE", 42204, 494, 380, true},    {"TONGYONG", 16632, 324, 361, false},
    {"QIAN1", 6188, 189, 209, false},    {"QIAN2", 6296, 179, 205, false},
};

// No leading zero: image 7 is T7, not T07.
QByteArray tuiBeiPictureName(int image) { return "T" + QByteArray::number(image); }

// Image n of the 推背图: widths by group, heights and sizes within the bounds that its extremes
// (T49 lowest, T55 highest, T25 smallest, T10 largest) set; T60 is fixed whole.
PictureFacts tuiBeiPictureFacts(int image) {
  // Images 1 to 51 are 176 wide, image 52 is 163 and images 53 to 60 are 168. The remaining values
  // start as the widest bounds: height 167 to 225, size 3943 to 19903 bytes.
  PictureFacts facts{image <= 51 ? 176 : image == 52 ? 163 : 168, 167, 225, 3943, 19903, false};
  // Moving one bound onto the other makes the value exact: T49 gets 167 to 167. The next three
  // lines do the same for the other extremes.
  if (image == 49) facts.maxHeight = 167;
  if (image == 55) facts.minHeight = 225;
  if (image == 25) facts.maxBytes = 3943;
  if (image == 10) facts.minBytes = 19903;
  // T60 keeps the width 168 from above; its height and size each become a single value.
  if (image == 60) {
    facts.minHeight = facts.maxHeight = 198;
    facts.minBytes = facts.maxBytes = 8479;
  }
  return facts;
}

// The table is built on the first call, so callers get it complete whatever the order in which the
// static objects of other files are set up.
const QList<std::pair<int, QString>>& blankStrings() {
  static const QString kNewParagraphAndIndent = QStringLiteral("\r\n\r\n    ");
  static const QList<std::pair<int, QString>> kBlank = {
      {2001, QStringLiteral(" ")},    {2181, QStringLiteral("  ")},   {2715, kNewParagraphAndIndent},
      {2749, kNewParagraphAndIndent}, {2783, kNewParagraphAndIndent}, {2789, kNewParagraphAndIndent},
      {2833, kNewParagraphAndIndent},
  };
  return kBlank;
}

QString numberRange(int first, int last) {
  // A run of one is written as “2605”, a longer one as “2605–2608”.
  return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

}  // namespace

QList<QByteArray> pictureNames() {
  QList<QByteArray> names;
  for (const FixedPicture& picture : kFixedPictures) names.append(picture.name);
  for (int image = 1; image <= kTuiBeiImages; ++image) names.append(tuiBeiPictureName(image));
  return names;
}

std::optional<PictureFacts> pictureFactsOf(const QByteArray& name) {
  for (const FixedPicture& p : kFixedPictures) {
    // One known height and size fill both bounds, which checkPicture reads as an exact demand.
    if (name == p.name) return PictureFacts{p.width, p.height, p.height, p.bytes, p.bytes, p.exif};
  }
  // Compares with generated names and doesn't parse the number, so T0, T01 and T61 all find
  // nothing.
  for (int image = 1; image <= kTuiBeiImages; ++image) {
    if (name == tuiBeiPictureName(image)) return tuiBeiPictureFacts(image);
  }
  return std::nullopt;
}

QList<QByteArray> systemPictureNames() {
  QList<QByteArray> names;
  for (const QianSystem& system : kQianSystems) {
    // The catalogue's spelling is brought to the upper case of the store before duplicates are
    // dropped; systems that share a picture then give one name, in catalogue order.
    const QByteArray name = QByteArray(system.pictureItem).toUpper();
    if (!names.contains(name)) names.append(name);
  }
  return names;
}

const QList<TextItemFacts>& textItems() {
  static const QList<TextItemFacts> kItems = {
      {"QIANKUN", 2046, 39, false}, {"CHANG", 1362, 72, false},   {"SHAOBING", 4483, 39, false},
      {"MEIHUA", 822, 31, true},    {"TOUTIAN", 7218, 52, false}, {"MAQIANKE", 2675, 97, true},
      {"ZAZHAN", 7765, 329, true},
  };
  return kItems;
}

std::optional<TextItemFacts> textItemFactsOf(const QByteArray& name) {
  for (const TextItemFacts& item : textItems()) {
    if (name == item.name) return item;
  }
  return std::nullopt;
}

std::optional<QString> blankStringText(int number) {
  for (const auto& [blank, text] : blankStrings()) {
    if (blank == number) return text;
  }
  return std::nullopt;
}

QList<int> blankStringNumbers() {
  QList<int> numbers;
  for (const auto& entry : blankStrings()) numbers.append(entry.first);
  return numbers;
}

QList<ContentPart> contentParts() {
  QList<ContentPart> parts = {{QStringLiteral("pictures"), pictureNames()}};
  // Each text item is a part of its own. Its string range keeps the defaults 0 to -1, which means
  // no strings.
  for (const TextItemFacts& item : textItems()) parts.append({QString::fromLatin1(item.name), {item.name}});
  for (const QianSystem& system : kQianSystems) {
    // The last number belongs to the range, hence the -1. In the same way 推背图, with 60 images from
    // 2601, ends at 2660.
    const int last = system.firstString + system.lotCount() * system.stringsPerLot - 1;
    parts.append({system.caption(), {}, system.firstString, last});
  }
  parts.append({QStringLiteral("推背图"), {}, kTuiBeiFirstString, kTuiBeiFirstString + kTuiBeiImages - 1});
  return parts;
}

QStringList unknownEntries(const QList<QByteArray>& names, const QList<int>& numbers) {
  QSet<QByteArray> knownNames;
  QList<std::pair<int, int>> ranges;
  for (const ContentPart& part : contentParts()) {
    for (const QByteArray& name : part.items) knownNames.insert(name);
    // Leaves out parts without strings, whose last number lies below the first.
    if (part.lastString >= part.firstString) ranges.append({part.firstString, part.lastString});
  }
  QStringList problems;
  for (const QByteArray& name : names) {
    if (!knownNames.contains(name)) {
      problems.append(QStringLiteral("item %1: not an item of the store").arg(QString::fromLatin1(name)));
    }
  }
  for (int number : numbers) {
    // Both ends count as inside, in keeping with how contentParts() sets lastString.
    const bool inRange = std::any_of(ranges.begin(), ranges.end(), [number](const auto& range) {
      return number >= range.first && number <= range.second;
    });
    if (!inRange) problems.append(QStringLiteral("string %1: outside every range of strings").arg(number));
  }
  return problems;
}

QStringList missingEntries(const ContentPart& part, const QList<QByteArray>& names,
                           const QList<int>& numbers) {
  QStringList problems;
  QStringList missingNames;
  for (const QByteArray& name : part.items) {
    if (!names.contains(name)) missingNames.append(QString::fromLatin1(name));
  }
  if (!missingNames.isEmpty()) {
    problems.append(
        QStringLiteral("%1: missing item(s) %2").arg(part.name, missingNames.join(QStringLiteral(", "))));
  }
  // A set, since the loop below asks once for every number of the range.
  const QSet<int> present(numbers.begin(), numbers.end());
  // -1 means that no run of missing numbers is open.
  int runStart = -1;
  // Goes one number past the end to close a run that reaches it. If 2658 to 2660 are missing, the
  // pass for 2661 counts as not missing and reports “2658–2660”. A part without strings makes one
  // pass, for 0, and reports nothing.
  for (int number = part.firstString; number <= part.lastString + 1; ++number) {
    const bool missing = number <= part.lastString && !present.contains(number);
    if (missing && runStart < 0) runStart = number;
    if (!missing && runStart >= 0) {
      problems.append(
          QStringLiteral("%1: missing string(s) %2").arg(part.name, numberRange(runStart, number - 1)));
      runStart = -1;
    }
  }
  return problems;
}

// Lists, for a reader of Traditional Chinese to go through, every choice the conversion makes over
// the content store's texts in both Traditional scripts: each piece with a character OpenCC has more
// than one form for, and each piece that a phrase table turns otherwise than its characters alone.
//   scriptcheck                  every occurrence, one a line: script, where, piece, table, context
//   scriptcheck --summary        the same grouped: each distinct choice once, with its count and
//                                where it first comes
//   scriptcheck --words FILE     the same for the lines of FILE (UTF-8) as window words, with
//                                Taiwan's vocabulary
//   scriptcheck --show FILE      each line of FILE as a text in Hong Kong's and Taiwan's script
//   scriptcheck --show-words FILE  the same as window words
// The tables to mend are core/platform/script/*.txt.

#include "core/content/ContentStore.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <tuple>

namespace {

struct Text {
  QString where;
  QString text;
};

QList<Text> storeTexts() {
  QList<Text> texts;
  const ContentStore& store = content();
  for (int number : store.stringNumbers()) {
    texts.append({QStringLiteral("string %1").arg(number), fromGbk(store.loadNumberedString(number))});
  }
  for (const QByteArray& name : store.itemNames()) {
    const QByteArray bytes = store.openItem(QString::fromLatin1(name))->readAll();
    if (bytes.startsWith("\xFF\xD8")) continue;  // a picture
    texts.append({QStringLiteral("item %1").arg(QString::fromLatin1(name)), fromGbk(bytes)});
  }
  return texts;
}

QList<Text> fileLines(const QString& path) {
  QList<Text> texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  int number = 0;
  for (const QByteArray& line : file.readAll().split('\n')) {
    ++number;
    if (!line.trimmed().isEmpty())
      texts.append({QStringLiteral("line %1").arg(number), QString::fromUtf8(line)});
  }
  return texts;
}

const char* tableName(ScriptTable table) {
  switch (table) {
    case ScriptTable::OurPlaceWords: return "our place words";
    case ScriptTable::OurPhrases: return "our phrases";
    case ScriptTable::OpenCCPhrases: return "OpenCC phrases";
    case ScriptTable::OurCharacters: return "our characters";
    case ScriptTable::OpenCCCharacters: return "OpenCC characters";
    case ScriptTable::None: break;
  }
  return "none";
}

struct Choice {
  QString script;
  QString where;
  ScriptPiece piece;
  QString context;
};

class Checker final {
 public:
  explicit Checker(ScriptUse use) : m_use(use), m_oneToMany(oneToManyCharacters()) {}

  QList<Choice> choices(const QList<Text>& texts) {
    QList<Choice> found;
    for (const auto& [script, name] :
         {std::pair{TextScript::HongKong, "hongkong"}, std::pair{TextScript::Taiwan, "taiwan"}}) {
      for (const Text& text : texts) {
        const QStringList lines =
            QString(text.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
        for (int l = 0; l < lines.size(); ++l) {
          const QList<ScriptPiece> pieces = scriptPieces(lines[l], script, m_use);
          qsizetype at = 0;
          for (const ScriptPiece& piece : pieces) {
            if (isChoice(piece, script)) {
              const QString context = lines[l].mid(qMax<qsizetype>(0, at - 10), at < 10 ? at : 10) +
                                      QStringLiteral("【") + piece.simplified + QStringLiteral("】") +
                                      lines[l].mid(at + piece.simplified.size(), 10);
              found.append({QString::fromLatin1(name), text.where + QStringLiteral(" line %1").arg(l + 1),
                            piece, context});
            }
            at += piece.simplified.size();
          }
        }
      }
    }
    return found;
  }

 private:
  bool isChoice(const ScriptPiece& piece, TextScript script) {
    for (const QChar c : piece.simplified) {
      if (m_oneToMany.contains(c)) return true;
    }
    // A phrase that turns a character otherwise than the character alone does.
    QString alone;
    for (const QChar c : piece.simplified) alone += defaultOf(c, script);
    return alone != piece.shown;
  }

  QString defaultOf(QChar c, TextScript script) {
    const auto key = std::pair{c, script};
    auto it = m_defaults.find(key);
    if (it == m_defaults.end())
      it = m_defaults.emplace(key, toScript(QString(c), script, ScriptUse::Text)).first;
    return it->second;
  }

  ScriptUse m_use;
  QString m_oneToMany;
  std::map<std::pair<QChar, TextScript>, QString> m_defaults;
};

void printAll(const QList<Choice>& choices, QTextStream& out) {
  for (const Choice& choice : choices) {
    out << choice.script << '\t' << choice.where << '\t' << choice.piece.simplified << "→"
        << choice.piece.shown << '\t' << tableName(choice.piece.table) << '\t' << choice.context << '\n';
  }
}

void printSummary(const QList<Choice>& choices, QTextStream& out) {
  using Key = std::tuple<QString, QString, QString, int>;
  std::map<Key, std::pair<int, const Choice*>> groups;
  for (const Choice& choice : choices) {
    auto& group =
        groups[Key{choice.piece.simplified, choice.piece.shown, choice.script, int(choice.piece.table)}];
    if (group.first++ == 0) group.second = &choice;
  }
  for (const auto& [key, group] : groups) {
    const Choice& first = *group.second;
    out << first.piece.simplified << "→" << first.piece.shown << '\t' << first.script << '\t'
        << tableName(first.piece.table) << '\t' << group.first << "×\t" << first.where << '\t'
        << first.context << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  if (args.isEmpty() || args == QStringList{QStringLiteral("--summary")}) {
    const QList<Choice> choices = Checker(ScriptUse::Text).choices(storeTexts());
    args.isEmpty() ? printAll(choices, out) : printSummary(choices, out);
    return 0;
  }
  if (args.size() == 2 && args[0] == QStringLiteral("--words")) {
    printAll(Checker(ScriptUse::Words).choices(fileLines(args[1])), out);
    return 0;
  }
  if (args.size() == 2 &&
      (args[0] == QStringLiteral("--show") || args[0] == QStringLiteral("--show-words"))) {
    const ScriptUse use = args[0] == QStringLiteral("--show") ? ScriptUse::Text : ScriptUse::Words;
    for (const Text& line : fileLines(args[1])) {
      out << line.text << '\t' << toScript(line.text, TextScript::HongKong, use) << '\t'
          << toScript(line.text, TextScript::Taiwan, use) << '\n';
    }
    return 0;
  }
  std::fputs("usage: scriptcheck [--summary] | --words FILE | --show FILE | --show-words FILE\n", stderr);
  return 2;
}

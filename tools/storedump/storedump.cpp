// Shows what the program sees of its content store.
//   storedump string N    the numbered string's GBK bytes, exactly as a look-up returns them
//   storedump item NAME   the named item's bytes
//   storedump list        every item's name and byte count, every string's number and length
//   storedump --script hongkong|taiwan string N | item NAME
//                         the string or text item as the windows show it in that script, in
//                         UTF-8; a picture item as shown there (lettered in Traditional where it
//                         carries words)

#include "core/content/ContentStore.h"
#include "core/content/ShownPictures.h"
#include "core/platform/Errors.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

void writeBytes(const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

int list() {
  const ContentStore& store = content();
  for (const QByteArray& name : store.itemNames()) {
    std::printf("item %s %lld\n", name.constData(),
                static_cast<long long>(store.openItem(QString::fromLatin1(name))->size()));
  }
  for (int number : store.stringNumbers()) {
    const QByteArray gbk = store.loadNumberedString(number);
    std::printf("string %d %lld chars %lld bytes\n", number, static_cast<long long>(fromGbk(gbk).size()),
                static_cast<long long>(gbk.size()));
  }
  return 0;
}

// What the windows show of a string or an item in a Traditional script.
int showInScript(TextScript script, const char* kind, const char* what) {
  const ContentStore& store = content();
  if (std::strcmp(kind, "string") == 0) {
    bool isNumber = false;
    const int number = QString::fromLocal8Bit(what).toInt(&isNumber);
    if (!isNumber) {
      std::cerr << "storedump: not a string number: " << what << '\n';
      return 2;
    }
    writeBytes(toScript(fromGbk(store.loadNumberedString(number)), script, ScriptUse::Text).toUtf8());
    return 0;
  }
  const QString name = QString::fromLatin1(what);
  const QByteArray bytes = store.openItem(name)->readAll();
  if (bytes.startsWith("\xFF\xD8")) {
    writeBytes(shownPictureBytes(store, name, script));
  } else {
    writeBytes(toScript(fromGbk(bytes), script, ScriptUse::Text).toUtf8());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  try {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) return list();
    if (argc == 5 && std::strcmp(argv[1], "--script") == 0 &&
        (std::strcmp(argv[3], "string") == 0 || std::strcmp(argv[3], "item") == 0)) {
      if (std::strcmp(argv[2], "hongkong") == 0) return showInScript(TextScript::HongKong, argv[3], argv[4]);
      if (std::strcmp(argv[2], "taiwan") == 0) return showInScript(TextScript::Taiwan, argv[3], argv[4]);
    }
    if (argc == 3 && std::strcmp(argv[1], "string") == 0) {
      bool isNumber = false;
      const int number = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
      if (!isNumber) {
        std::cerr << "storedump: not a string number: " << argv[2] << '\n';
        return 2;
      }
      writeBytes(content().loadNumberedString(number));
      return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "item") == 0) {
      writeBytes(content().openItem(QString::fromLatin1(argv[2]))->readAll());
      return 0;
    }
  } catch (const Exception& error) {
    std::cerr << "storedump: " << error.what() << '\n';
    return 1;
  }
  std::cerr
      << "usage: storedump string N | item NAME | list | --script hongkong|taiwan string N | item NAME\n";
  return 2;
}

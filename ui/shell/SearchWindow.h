#pragma once
// 全文搜索: words typed find every line of every lot, 推背图 text and prophecy text that holds them,
// each shown with where it lies and the words marked; Simplified and Traditional forms find each
// other. Opening a line asks for it where it belongs: the pane, the 推背图 viewer or the prophecy
// window. The window keeps its size and place between runs.

#include "core/content/TextSearch.h"

#include <QList>
#include <QWidget>

#include <memory>

class IniFile;
class QLabel;
class QModelIndex;
class QLineEdit;
class QTreeView;
class SearchResults;
class WindowPlace;

class SearchWindow final : public QWidget {
  Q_OBJECT

 public:
  // The most lines a search lists.
  static constexpr int kMostShown = 500;

  SearchWindow(IniFile& settings, QWidget* parent);
  ~SearchWindow() override;

 signals:
  // A found line was opened: where it lies, and the line.
  void placeAsked(const TextPlace& place, int line);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void search();
  void openResult(const QModelIndex& index);
  void showCount();

  IniFile& m_settings;
  WindowPlace* m_place;
  QLineEdit* m_words;
  QTreeView* m_list;
  QLabel* m_count;
  SearchResults* m_results;
  std::unique_ptr<TextSearch> m_texts;  // read when the window is first shown
  int m_total = 0;
  bool m_placed = false;
};

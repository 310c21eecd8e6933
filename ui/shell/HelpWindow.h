#pragma once
// The help's pages in a window of the program's own, for a desktop that has no viewer for the
// help document: the contents on the left, the page on the right with its links, and back,
// forward and home above. Pages and contents are shown in the current script.

#include <QWidget>

class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
struct HelpTopic;

class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  // folder: the pages' folder, with firstPage in it.
  HelpWindow(const QString& folder, const QString& firstPage, QWidget* parent = nullptr);

  // Shows the contents and the page again, in the current script.
  void showInScript();

 private:
  void createContents();
  void createPages();
  QToolBar* createToolBar();
  void fillContents();
  void addTopic(const HelpTopic& topic, QTreeWidgetItem* parent);
  void onTopicChosen(QTreeWidgetItem* item);
  void selectTopic(const QUrl& shown);

  QString m_folder;
  QString m_firstPage;
  QTreeWidget* m_contents = nullptr;
  QTextBrowser* m_pages = nullptr;
};

/*
 * Shows a folder of help pages beside a tree of their headings and keeps the two in step. A chosen
 * entry becomes a URL for the browser, and the browser's sourceChanged signal selects the matching
 * entry, so links and the history buttons move the tree as well. Each entry carries its target,
 * which serves both for opening the page and for finding the entry again. A change of script
 * rebuilds the tree and loads the page anew, since both are converted only when they are filled.
 */
#include "ui/shell/HelpWindow.h"

#include "core/platform/Fonts.h"
#include "core/platform/Script.h"
#include "core/shell/HelpContents.h"
#include "ui/platform/ShownScript.h"

#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Where an entry keeps its target: a page's file name, with "#" and a heading's anchor when it
// points inside the page.
constexpr int kTargetRole = Qt::UserRole;

// A text browser that reads the help's pages in their charset and shows them in the current
// script; style sheets load as usual.
class HelpBrowser final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    // A relative name is taken from the page now shown, so links between pages and their style
    // sheets are found beside it.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (type == QTextDocument::HtmlResource && url.isLocalFile()) {
      const QString page = readHelpPage(url.toLocalFile());
      // An empty result, as for a page that could not be read, falls through to Qt's own loading.
      if (!page.isEmpty()) return inCurrentScript(page);
    }
    return QTextBrowser::loadResource(type, url);
  }
};

}  // namespace

HelpWindow::HelpWindow(const QString& folder, const QString& firstPage, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(folder), m_firstPage(firstPage) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("澄心问道 帮助"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
  setFont(windowFont());
  // The tree and the browser come before the tool bar, whose actions are connected to m_pages.
  createContents();
  createPages();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(createToolBar());
  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_contents);
  splitter->addWidget(m_pages);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({230, 670});
  layout->addWidget(splitter, 1);
  resize(900, 640);
  // The first source set is also where the home action returns to. The tree is still empty at this
  // point, so the entry for the page is selected by showInScript below.
  m_pages->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(m_firstPage)));
  showInScript();
}

void HelpWindow::showInScript() {
  showWindowInScript(this);
  // Filling the tree discards its items and with them the selection, so selectTopic has to come
  // last.
  fillContents();
  m_pages->reload();
  selectTopic(m_pages->source());
}

void HelpWindow::createContents() {
  m_contents = new QTreeWidget(this);
  m_contents->setObjectName(QStringLiteral("helpContents"));
  m_contents->setHeaderHidden(true);
  m_contents->setColumnCount(1);
  m_contents->setMinimumWidth(120);
  m_contents->setFont(songFont(14));  // the windows' 12 pixels crowd a list of headings
  // Both signals are needed: itemClicked answers the mouse, itemActivated the keyboard. Where the
  // desktop activates on a single click both may come for one click, and both lead to the same
  // page.
  connect(m_contents, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { onTopicChosen(item); });
  connect(m_contents, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { onTopicChosen(item); });
}

void HelpWindow::createPages() {
  m_pages = new HelpBrowser(this);
  m_pages->setObjectName(QStringLiteral("helpPages"));
  // Links to web addresses go to the desktop's browser instead of replacing the help page.
  m_pages->setOpenExternalLinks(true);
  connect(m_pages, &QTextBrowser::sourceChanged, this, [this](const QUrl& shown) { selectTopic(shown); });
}

QToolBar* HelpWindow::createToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("helpToolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* back = bar->addAction(QStringLiteral("后退"), m_pages, &QTextBrowser::backward);
  back->setObjectName(QStringLiteral("helpBackAction"));
  QAction* forward = bar->addAction(QStringLiteral("前进"), m_pages, &QTextBrowser::forward);
  forward->setObjectName(QStringLiteral("helpForwardAction"));
  QAction* home = bar->addAction(QStringLiteral("首页"), m_pages, &QTextBrowser::home);
  home->setObjectName(QStringLiteral("helpHomeAction"));
  // There is no history yet; from here on the browser's signals switch the two actions.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(m_pages, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(m_pages, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  return bar;
}

void HelpWindow::fillContents() {
  const QSignalBlocker quiet(m_contents);
  m_contents->clear();
  for (const HelpTopic& topic : helpContents(m_folder, m_firstPage)) addTopic(topic, nullptr);
  m_contents->expandAll();
}

void HelpWindow::addTopic(const HelpTopic& topic, QTreeWidgetItem* parent) {
  // The constructor appends the item to its parent, or to the tree at top level, and that parent
  // then owns it.
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
  item->setText(0, inCurrentScript(topic.title));
  // Only the title is converted to the current script. The target stays as it was read, because it
  // must still match file names and anchors.
  item->setData(0, kTargetRole, topic.target);
  // Some Song faces come with no leading of their own.
  item->setSizeHint(0, QSize(0, m_contents->fontMetrics().height() + 8));
  for (const HelpTopic& child : topic.children) addTopic(child, item);
}

void HelpWindow::onTopicChosen(QTreeWidgetItem* item) {
  // The slash at the end matters: resolving replaces whatever follows the last slash. From
  // "/help/" the target "a.html#b" gives "/help/a.html#b", but from "/help" it would give
  // "/a.html#b".
  m_pages->setSource(
      QUrl::fromLocalFile(m_folder + u'/').resolved(QUrl(item->data(0, kTargetRole).toString())));
}

// The entry of the page shown, or of its heading when the page was opened at one.
void HelpWindow::selectTopic(const QUrl& shown) {
  // Pages are compared by file name alone, without their folder. A page "a.html" opened at "b" is
  // looked for as "a.html#b" first.
  const QString page = QFileInfo(shown.toLocalFile()).fileName();
  const QString heading = shown.hasFragment() ? page + u'#' + shown.fragment() : QString();
  QTreeWidgetItem* best = nullptr;
  for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
    const QString target = (*it)->data(0, kTargetRole).toString();
    if (target == heading) {
      best = *it;
      break;
    }
    // The first entry for the page itself is only a fallback, so the search goes on in case the
    // heading has an entry further down.
    if (target == page && !best) best = *it;
  }
  const QSignalBlocker quiet(m_contents);
  // When nothing matches, best is null and no entry is current.
  m_contents->setCurrentItem(best);
}

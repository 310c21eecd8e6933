#pragma once
// The reading pane's document layout: paragraphs one below the other, each wrapped to the page
// width, for documents of any length.
//
// Qt's own document layout keeps positions in fixed point (1/64 pixel in an int) and its lazy
// layout in a text edit never finishes once a document is taller than 8,388,607 pixels: a few
// megabytes of text in the narrow pane of a first start are. Here a paragraph's place is a
// floating-point number, what is drawn or asked for is laid out at once and the rest in short
// slices between events, so the window answers while a long document is laid out.
//
// Tables and frames are laid out as their paragraphs in order, without borders.

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTextLayout>
#include <QTextOption>

class QTextBlock;
class QTextBlockFormat;
class QTextLine;

// What the screen and the printer share: how a paragraph's lines are wrapped and spaced.

// The paragraph's margins, indents included, in device pixels (scaling: device dots per pixel).
struct ParagraphMargins {
  qreal left = 0;
  qreal right = 0;
  qreal top = 0;
  qreal bottom = 0;
  qreal firstLineIndent = 0;
};
ParagraphMargins paragraphMargins(const QTextBlock& block, qreal scaling);

class TextFlowLayout final : public QAbstractTextDocumentLayout {
  Q_OBJECT
  // Set by the text edit by name, as on Qt's own layout.
  Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)

 public:
  explicit TextFlowLayout(QTextDocument* document);

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override;
  // While the layout runs, the height laid out so far.
  QSizeF documentSize() const override;
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

  int cursorWidth() const { return m_cursorWidth; }
  void setCursorWidth(int width) { m_cursorWidth = width; }
  // Whether every paragraph is laid out and placed.
  bool isComplete() const;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct TextArea {
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    qreal width = 0;  // of the lines; none when the page has no width
    bool wraps = false;
  };

  // How far placing a paragraph may go: until the clock passes the budget (none when negative) or
  // its lines reach below y.
  struct Limit {
    const QElapsedTimer& clock;
    qint64 budget;
    qreal y;
  };

  TextArea textArea() const;
  qreal scaling() const;
  // Only a page with a width is laid out: the text edit gives it its viewport's.
  bool isReady() const;
  // Lays out and places paragraphs until block number `block` is placed (or, when it is the one
  // being broken, has some lines), until the placed ones reach below y, or until the budget of
  // nanoseconds is spent: -1, the largest qreal and -1 for none.
  void advance(int block, qreal y, qint64 budget) const;
  // Places the next paragraph; false when it is only partly broken into lines.
  bool placeNext(const QTextBlock& block, const TextArea& area, qreal scale, const Limit& limit) const;
  void finishPlacing(const ParagraphMargins& margins, qreal height) const;
  // The height of a laid-out paragraph, from its last line.
  qreal placedHeight(const QTextBlock& block, qreal scale) const;
  qreal shownHeight(const QTextBlock& block) const;
  int shownBlocks() const { return m_placed + (m_breaking ? 1 : 0); }
  // The last shown paragraph whose top is at or above y.
  int blockAt(qreal y) const;
  void drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block) const;
  void drawLines(QPainter* painter, const QTextLayout& text,
                 const QList<QTextLayout::FormatRange>& selections, const QRectF& clip, qreal width) const;
  void drawListMarker(QPainter* painter, const QTextBlock& block) const;
  void startBackground() const;
  void reportSize(bool force) const;

  int m_cursorWidth = 1;
  int m_blockCount = 1;
  // Paragraphs [0, m_placed) are laid out at the current width and placed; the next one's top
  // margin begins at m_placedBottom, below a paragraph whose bottom margin is m_lastBottomMargin.
  mutable int m_placed = 0;
  mutable qreal m_placedBottom = 0;
  mutable qreal m_lastBottomMargin = 0;
  // Paragraphs [m_placed, m_keptUntil) that still have lines hold them at the current width:
  // placing them again only moves them.
  mutable int m_keptUntil = 0;
  // Paragraph m_placed is being broken into lines over several slices (a very long one): its top,
  // its first character, and the height of the lines it has so far.
  mutable bool m_breaking = false;
  mutable qreal m_breakingTop = 0;
  mutable int m_breakingPosition = 0;
  mutable int m_breakingLength = 0;
  mutable qreal m_breakingHeight = 0;
  mutable qreal m_breakingReach = 0;
  // The height when the document was last laid out whole.
  mutable qreal m_completeHeight = 0;
  mutable qreal m_widest = 0;
  mutable QBasicTimer m_timer;
  mutable QElapsedTimer m_sinceReport;
  mutable QSizeF m_reportedSize;
};

// The text option a paragraph is laid out with: the document's, with the paragraph's direction,
// tabs and alignment; wrapped unless the paragraph or the page says otherwise.
QTextOption paragraphOption(const QTextBlock& block, bool wraps);

// How far a line stands below the one before it, how far down it reaches, and how much higher
// than its place it is drawn (for a fixed line height).
struct LineSpacing {
  qreal advance = 0;
  qreal reach = 0;
  qreal raise = 0;
};
LineSpacing lineSpacing(const QTextBlockFormat& format, const QTextLine& line, qreal scaling);

// The width a line of the paragraph has: the text area less the margins, and on the first line
// its indent; and where in the text area the line begins.
qreal lineWidth(const ParagraphMargins& margins, qreal areaWidth, bool firstLine);
qreal lineLeft(const ParagraphMargins& margins, bool firstLine, bool rightToLeft);

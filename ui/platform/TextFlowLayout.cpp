/*
 * Lays out a text document paragraph by paragraph from the top, and only as far as somebody asks.
 * Drawing, hit tests and block rectangles call advance() for what they need, and a timer carries
 * on with the rest in short slices. Line positions live in each block's QTextLayout, while the
 * members record how far placing has come and whether a paragraph is half broken. An edit rewinds
 * that mark to the first changed paragraph; later ones that still have their lines are only moved.
 */
#include "ui/platform/TextFlowLayout.h"

#include "ui/platform/InlineImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// How long one slice of the background layout runs before the window answers again.
constexpr qint64 kSliceNanoseconds = 8'000'000;
// How often the growing height is told to the text edit while the background runs.
constexpr qint64 kReportNanoseconds = 100'000'000;
// Lines are placed inside their paragraph in Qt's fixed point, which ends at 33.5 million pixels:
// the lines of a paragraph taller than this (tens of megabytes in the narrow pane) end here.
constexpr qreal kTallestParagraph = 32'000'000;
// A paragraph longer than this is drawn line by line: Qt's drawing of a whole layout takes the
// paragraph apart again at every paint.
constexpr int kLongParagraph = 16384;
// Lines broken between two looks at the clock.
constexpr int kLinesPerCheck = 32;
// The width of a line on a page without width: as long as Qt's lines may be.
constexpr qreal kUnwrappedWidth = 8'000'000;
// Stands for no limit in y: advance() then stops only at a block number, at the clock or at the
// end of the document.
constexpr qreal kNowhere = std::numeric_limits<qreal>::max();
// Qt's device-independent pixels per inch.
constexpr qreal kDefaultDpi = 96;

// A negative budget means no time limit, which is what callers pass when they cannot go on without
// the lines.
bool overBudget(const QElapsedTimer& clock, qint64 budget) {
  return budget >= 0 && clock.nsecsElapsed() > budget;
}

}  // namespace

// The paragraph's indent and its list's indent add up, and the sum goes to the side where reading
// starts. With a paragraph indent of 0, a list indent of 1, an indent width of 40 and a scaling of
// 1.25, the text moves in by 50 pixels: on the left for left-to-right text, on the right
// otherwise.
ParagraphMargins paragraphMargins(const QTextBlock& block, qreal scaling) {
  const QTextBlockFormat format = block.blockFormat();
  qreal indent = format.indent();
  if (const QTextList* list = block.textList()) indent += list->format().indent();
  const qreal indentWidth = indent * block.document()->indentWidth() * scaling;
  const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
  ParagraphMargins margins;
  margins.left = format.leftMargin() * scaling + (rightToLeft ? 0 : indentWidth);
  margins.right = format.rightMargin() * scaling + (rightToLeft ? indentWidth : 0);
  margins.top = format.topMargin() * scaling;
  margins.bottom = format.bottomMargin() * scaling;
  margins.firstLineIndent = format.textIndent() * scaling;
  return margins;
}

QTextOption paragraphOption(const QTextBlock& block, bool wraps) {
  const QTextBlockFormat format = block.blockFormat();
  QTextOption option = block.document()->defaultTextOption();
  const Qt::LayoutDirection direction = block.textDirection();
  option.setTextDirection(direction);
  option.setTabs(format.tabPositions());
  // The document's default alignment holds unless the paragraph sets one itself. visualAlignment
  // then swaps left and right for right-to-left text, unless the alignment is marked absolute.
  const Qt::Alignment alignment =
      format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : option.alignment();
  option.setAlignment(QStyle::visualAlignment(direction, alignment));
  // ManualWrap breaks only at line separators inside the paragraph, whatever the line width.
  if (!wraps || format.nonBreakableLines()) option.setWrapMode(QTextOption::ManualWrap);
  return option;
}

LineSpacing lineSpacing(const QTextBlockFormat& format, const QTextLine& line, qreal scaling) {
  // Lines stand whole pixels apart, as in Qt's own layout, so that text looks the same in both.
  const qreal whole = std::ceil(line.ascent() + line.descent() + line.leading());
  LineSpacing spacing;
  // advance is the distance to the next line, from the height rounded up; reach is how far down
  // this line itself extends, from its exact height. placeNext keeps both, so a last line that
  // reaches lower than its advance is not cut off.
  spacing.advance = format.lineHeight(whole, scaling);
  spacing.reach = format.lineHeight(line.height(), scaling);
  if (format.lineHeightType() == QTextBlockFormat::FixedHeight) {
    // raise is subtracted from the line's y. This one puts the baseline four fifths down the fixed
    // height: with an ascent of 16, no leading and a height of 30, raise is 16 - 24 = -8, so the
    // line moves down 8 and its baseline stands at 24.
    spacing.raise = line.ascent() + std::max<qreal>(line.leading(), 0) - spacing.advance * 4 / 5;
  } else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight) {
    spacing.raise = line.height() - spacing.advance;
  }
  return spacing;
}

qreal lineWidth(const ParagraphMargins& margins, qreal areaWidth, bool firstLine) {
  const qreal indent = firstLine ? margins.firstLineIndent : 0;
  // Margins wider than the area give a width of zero, never a negative one.
  return std::max<qreal>(0, areaWidth - margins.left - margins.right - indent);
}

qreal lineLeft(const ParagraphMargins& margins, bool firstLine, bool rightToLeft) {
  // Right-to-left text starts on the right, where lineWidth has already taken the first-line
  // indent off, so the left edge stays put.
  return margins.left + (firstLine && !rightToLeft ? margins.firstLineIndent : 0);
}

TextFlowLayout::TextFlowLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {
  registerInlineImages(*this);
  // documentChanged compares later counts with this one to learn how many paragraphs came or went.
  m_blockCount = document->blockCount();
}

TextFlowLayout::TextArea TextFlowLayout::textArea() const {
  const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
  const qreal edge = frame.border() + frame.padding();
  TextArea area;
  area.left = frame.leftMargin() + edge;
  area.right = frame.rightMargin() + edge;
  area.top = frame.topMargin() + edge;
  area.bottom = frame.bottomMargin() + edge;
  const qreal page = document()->pageSize().width();
  area.wraps = page > 0;
  area.width = area.wraps ? std::max<qreal>(0, page - area.left - area.right) : kUnwrappedWidth;
  return area;
}

qreal TextFlowLayout::scaling() const {
  const QPaintDevice* device = paintDevice();
  // A device of 120 dots per inch gives a scaling of 1.25; without a device, sizes stay as they
  // are.
  return device ? device->logicalDpiY() / kDefaultDpi : 1;
}

bool TextFlowLayout::isComplete() const { return m_placed >= m_blockCount; }

bool TextFlowLayout::isReady() const { return document()->pageSize().width() > 0; }

// Places paragraphs until the asked one has lines, the placed part reaches beyond y, or the budget
// is spent. It is const because Qt's const queries call it, so the progress it changes is mutable
// state. Whatever is left over goes to the timer.
void TextFlowLayout::advance(int block, qreal y, qint64 budget) const {
  if (isComplete() || !isReady()) return;
  const TextArea area = textArea();
  const qreal scale = scaling();
  QElapsedTimer clock;
  clock.start();
  for (QTextBlock next = document()->findBlockByNumber(m_placed); next.isValid(); next = next.next()) {
    // A half-broken paragraph is enough for a caller that asked for it, as its top and first lines
    // are known.
    if (block >= 0 && (m_placed > block || (m_placed == block && m_breaking))) break;
    const qreal reached = m_breaking ? m_breakingTop + m_breakingHeight : m_placedBottom;
    if (reached > y) break;
    if (overBudget(clock, budget)) break;
    // The paragraph asked for needs only its first lines; those before it need all of theirs.
    const qint64 allowed = m_placed == block ? kSliceNanoseconds : budget;
    if (!placeNext(next, area, scale, {clock, allowed, y})) break;
  }
  if (!isComplete()) startBackground();
}

// Places one paragraph or carries on with the half-broken one. True means it is finished and
// m_placed has moved on; false means it was interrupted, with m_breaking still set so that the
// next call resumes after the last line made.
bool TextFlowLayout::placeNext(const QTextBlock& block, const TextArea& area, qreal scale,
                               const Limit& limit) const {
  QTextLayout* text = block.layout();
  const ParagraphMargins margins = paragraphMargins(block, scale);
  if (!m_breaking) {
    if (!block.isVisible()) {
      // A hidden paragraph takes no height and leaves the last bottom margin alone, so its
      // neighbours space themselves as if it were absent. It still gets a position, because
      // blockAt searches the tops of all shown blocks.
      text->setPosition(QPointF(area.left, m_placedBottom));
      ++m_placed;
      m_keptUntil = std::max(m_keptUntil, m_placed);
      return true;
    }
    // Neighbouring margins overlap instead of adding up: a bottom margin of 12 followed by a top
    // margin of 8 leaves a gap of 12, not 20.
    m_breakingTop =
        m_placedBottom + (m_placed == 0 ? margins.top : std::max(margins.top, m_lastBottomMargin));
    text->setPosition(QPointF(area.left, m_breakingTop));
    // Lines are positioned relative to their paragraph, so a kept one only needs its new top. The
    // line count is checked too, since a paragraph inside the kept range may be new or have had
    // its lines cleared.
    if (m_placed < m_keptUntil && text->lineCount() > 0) {
      finishPlacing(margins, placedHeight(block, scale));
      return true;
    }
    text->setTextOption(paragraphOption(block, area.wraps));
    // The layout stays open from here to endLayout(), possibly over several calls. Position and
    // length are noted because documentChanged runs when the text has already changed and must
    // compare the edit with the old place.
    text->beginLayout();
    m_breaking = true;
    m_breakingPosition = block.position();
    m_breakingLength = block.length();
    m_breakingHeight = 0;
    m_breakingReach = 0;
  }
  const QTextBlockFormat format = block.blockFormat();
  const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
  for (int count = 1; m_breakingHeight < kTallestParagraph; ++count) {
    QTextLine line = text->createLine();
    if (!line.isValid()) break;
    const bool first = line.lineNumber() == 0;
    line.setLeadingIncluded(true);
    line.setLineWidth(lineWidth(margins, area.width, first));
    const LineSpacing spacing = lineSpacing(format, line, scale);
    line.setPosition(QPointF(lineLeft(margins, first, rightToLeft), m_breakingHeight - spacing.raise));
    m_breakingReach = std::max(m_breakingReach, m_breakingHeight + spacing.reach);
    m_breakingHeight += spacing.advance;
    // Without a page width, documentSize takes its width from this widest line.
    m_widest = std::max(m_widest, line.x() + line.naturalTextWidth() + margins.right);
    if (count % kLinesPerCheck == 0 &&
        (overBudget(limit.clock, limit.budget) || m_breakingTop + m_breakingHeight > limit.y)) {
      return false;
    }
  }
  text->endLayout();
  m_breaking = false;
  finishPlacing(margins, std::max(m_breakingReach, m_breakingHeight));
  return true;
}

// Moves the progress mark past a paragraph, freshly broken or merely moved. m_breakingTop must
// already hold its top in both cases.
void TextFlowLayout::finishPlacing(const ParagraphMargins& margins, qreal height) const {
  m_placedBottom = m_breakingTop + height;
  m_lastBottomMargin = margins.bottom;
  ++m_placed;
  m_keptUntil = std::max(m_keptUntil, m_placed);
  // The frame's bottom edge is not included; documentSize adds it.
  if (isComplete()) m_completeHeight = m_placedBottom + m_lastBottomMargin;
}

qreal TextFlowLayout::placedHeight(const QTextBlock& block, qreal scale) const {
  const QTextLayout* text = block.layout();
  if (text->lineCount() == 0) return 0;
  const QTextLine last = text->lineAt(text->lineCount() - 1);
  const LineSpacing spacing = lineSpacing(block.blockFormat(), last, scale);
  // Undoes the raise to find where the last line's slot begins, then adds that line's extent. A
  // last line at y 40 with no raise, an advance of 20 and a reach of 18 gives 60, so no height has
  // to be stored for each paragraph.
  return last.y() + spacing.raise + std::max(spacing.advance, spacing.reach);
}

qreal TextFlowLayout::shownHeight(const QTextBlock& block) const {
  // A paragraph still being broken counts with the lines it has so far.
  return m_breaking && block.blockNumber() == m_placed ? m_breakingHeight : placedHeight(block, scaling());
}

// Finds the last shown paragraph whose top is at or above y by halving the range, which relies on
// tops never decreasing. With tops 0, 50 and 90, y 60 gives paragraph 1; a y above them all gives
// 0.
int TextFlowLayout::blockAt(qreal y) const {
  int low = 0;
  int high = shownBlocks() - 1;
  while (low < high) {
    // Rounded up, so that low moves on when only two candidates remain; rounding down would loop
    // forever.
    const int middle = (low + high + 1) / 2;
    if (document()->findBlockByNumber(middle).layout()->position().y() <= y) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return std::max(0, low);
}

void TextFlowLayout::draw(QPainter* painter, const PaintContext& context) {
  const bool clipped = context.clip.isValid();
  // No time limit: the lines inside the clip must exist before they are painted. Without a clip
  // this places the whole document.
  advance(-1, clipped ? context.clip.bottom() : kNowhere, -1);
  const int shown = shownBlocks();
  if (shown == 0) return;
  const qreal top = clipped ? context.clip.top() : -kNowhere;
  const qreal bottom = clipped ? context.clip.bottom() : kNowhere;
  for (QTextBlock block = document()->findBlockByNumber(blockAt(top));
       block.isValid() && block.blockNumber() < shown; block = block.next()) {
    if (block.layout()->position().y() > bottom) break;
    drawBlock(painter, context, block);
  }
}

void TextFlowLayout::drawBlock(QPainter* painter, const PaintContext& context,
                               const QTextBlock& block) const {
  QTextLayout* text = block.layout();
  if (!block.isVisible() || text->lineCount() == 0) return;
  const QPointF origin = text->position();
  const QRectF rect(origin, QSizeF(textArea().width, shownHeight(block)));
  if (context.clip.isValid() && rect.bottom() < context.clip.top()) return;
  const QTextBlockFormat format = block.blockFormat();
  if (format.background().style() != Qt::NoBrush) painter->fillRect(rect, format.background());

  const int start = block.position();
  const int end = start + block.length();
  QList<QTextLayout::FormatRange> selections;
  for (const Selection& selection : context.selections) {
    const int from = std::max(selection.cursor.selectionStart(), start);
    // The block length counts the paragraph separator, so a selection that continues below ends
    // one past the text. For a block at 10 with 5 characters, a selection from 12 to 30 becomes
    // start 2, length 4, and its end at 6 tells drawLines that it goes on.
    const int to = std::min(selection.cursor.selectionEnd(), end);
    const bool wholeLine = selection.format.boolProperty(QTextFormat::FullWidthSelection);
    // An empty selection matters only when it marks a whole line, as a current-line highlight
    // does.
    if (to < from || (to == from && !wholeLine)) continue;
    if (wholeLine && selection.cursor.position() >= start && selection.cursor.position() < end) {
      const QTextLine line = text->lineForTextPosition(selection.cursor.position() - start);
      if (!line.isValid()) continue;
      selections.append({line.textStart(), line.textLength(), selection.format});
      continue;
    }
    selections.append({from - start, to - from, selection.format});
  }

  // Drawn from the paragraph's own top: Qt turns the place a layout is drawn at into fixed point,
  // which a paragraph far down a long document is beyond.
  painter->save();
  painter->translate(0, origin.y());
  painter->setPen(context.palette.color(QPalette::Text));
  // The position is only borrowed for drawing and is put back below; leaving early in between
  // would mislead blockAt and hitTest, which read it.
  text->setPosition(QPointF(origin.x(), 0));
  const QRectF clip = context.clip.isValid() ? context.clip.translated(0, -origin.y()) : QRectF();
  // A paragraph still being broken is drawn line by line too: drawing a layout whole ends it.
  if ((m_breaking && block.blockNumber() == m_placed) || block.length() > kLongParagraph) {
    drawLines(painter, *text, selections, clip, rect.width());
  } else {
    text->draw(painter, QPointF(), selections, clip);
  }
  const int cursor = context.cursorPosition;
  // The end is excluded because it is the next paragraph's first position, so the cursor is drawn
  // in one paragraph only.
  if (cursor >= start && cursor < end) text->drawCursor(painter, QPointF(), cursor - start, m_cursorWidth);
  text->setPosition(origin);
  painter->restore();

  if (block.textList()) drawListMarker(painter, block);
  if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
    const qreal width =
        format.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).value(rect.width());
    // A length of 1 is the separator alone: an empty paragraph carries its rule through the
    // middle, one with text at its lower edge.
    const qreal y = block.length() == 1 ? rect.center().y() : rect.bottom();
    painter->save();
    painter->setPen(context.palette.color(QPalette::Dark));
    painter->drawLine(QLineF(rect.center().x() - width / 2, y, rect.center().x() + width / 2, y));
    painter->restore();
  }
}

void TextFlowLayout::drawLines(QPainter* painter, const QTextLayout& text,
                               const QList<QTextLayout::FormatRange>& selections, const QRectF& clip,
                               qreal width) const {
  int first = 0;
  if (clip.isValid()) {
    // Looks for the last line starting at or above the clip's top, so that a long paragraph does
    // not visit the lines scrolled away above.
    int last = text.lineCount() - 1;
    while (first < last) {
      const int middle = (first + last + 1) / 2;
      if (text.lineAt(middle).y() <= clip.top()) {
        first = middle;
      } else {
        last = middle - 1;
      }
    }
  }
  for (int i = first; i < text.lineCount(); ++i) {
    const QTextLine line = text.lineAt(i);
    if (clip.isValid() && line.y() > clip.bottom()) break;
    const int lineStart = line.textStart();
    const int lineEnd = lineStart + line.textLength();
    QList<std::pair<QRectF, QTextCharFormat>> marked;
    for (const QTextLayout::FormatRange& range : selections) {
      const int rangeEnd = range.start + range.length;
      const bool onward = rangeEnd > lineEnd;  // the selection goes on to the next line
      if (rangeEnd < lineStart || range.start > lineEnd || (range.start == lineEnd && !onward)) continue;
      qreal left = line.cursorToX(std::max(range.start, lineStart));
      // A selection that goes on fills the line to its right edge, including the empty part after
      // the text.
      qreal right = onward ? line.x() + line.width() : line.cursorToX(rangeEnd);
      if (range.format.boolProperty(QTextFormat::FullWidthSelection)) {
        left = 0;
        right = width;
      }
      marked.append(
          {QRectF(std::min(left, right), line.y(), std::abs(right - left), line.height()), range.format});
    }
    // Backgrounds come first, or they would cover the text.
    for (const auto& [area, format] : marked) painter->fillRect(area, format.background());
    line.draw(painter, QPointF());
    // Selected text once more in the selection's colour, where it has none of its own.
    for (const auto& [area, format] : marked) {
      if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
      painter->save();
      painter->setClipRect(area, Qt::IntersectClip);
      painter->setPen(format.foreground().color());
      line.draw(painter, QPointF());
      painter->restore();
    }
  }
}

// A list item's number or bullet, before its first line.
void TextFlowLayout::drawListMarker(QPainter* painter, const QTextBlock& block) const {
  const QTextLayout* text = block.layout();
  const QTextLine first = text->lineAt(0);
  const QTextList* list = block.textList();
  const QFont font = block.charFormat().font();
  const QFontMetricsF metrics(font, paintDevice());
  const qreal right = text->position().x() + first.x() - metrics.horizontalAdvance(u' ');
  const qreal baseline = text->position().y() + first.y() + first.ascent();
  painter->save();
  painter->setFont(font);
  const QBrush colour = block.charFormat().foreground();
  painter->setPen(colour.style() == Qt::NoBrush ? painter->pen().color() : colour.color());
  const QString number = list->itemText(block);
  if (!number.isEmpty()) {
    // Numbers end one space before the text; a bullet is sized from the x-height and centred on
    // half of it. With an x-height of 10 it is 6 wide and runs from 12 to 6 pixels left of that
    // edge, and from 8 to 2 above the baseline.
    painter->drawText(QPointF(right - metrics.horizontalAdvance(number), baseline), number);
  } else {
    const qreal size = metrics.xHeight() * 0.6;
    const QRectF mark(right - size * 2, baseline - metrics.xHeight() / 2 - size / 2, size, size);
    painter->setRenderHint(QPainter::Antialiasing);
    switch (list->format().style()) {
      case QTextListFormat::ListCircle:
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(mark);
        break;
      case QTextListFormat::ListSquare: painter->fillRect(mark, painter->pen().color()); break;
      default:
        painter->setBrush(painter->pen().color());
        painter->drawEllipse(mark);
        break;
    }
  }
  painter->restore();
}

int TextFlowLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  advance(-1, point.y(), -1);
  if (shownBlocks() == 0) return accuracy == Qt::ExactHit ? -1 : 0;
  QTextBlock block = document()->findBlockByNumber(blockAt(point.y()));
  // Paragraphs without lines, such as hidden ones, cannot take a position, so the nearest one
  // above that has lines is used.
  while (block.isValid() && block.layout()->lineCount() == 0 && block.blockNumber() > 0)
    block = block.previous();
  const QTextLayout* text = block.layout();
  if (text->lineCount() == 0) return accuracy == Qt::ExactHit ? -1 : block.position();
  const QPointF local = point - text->position();
  int low = 0;
  int high = text->lineCount() - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    // A point above the first line falls to the first, one below the last line to the last; only
    // an exact hit is refused for lying off the text.
    if (text->lineAt(middle).y() <= local.y()) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  const QTextLine line = text->lineAt(low);
  if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(local)) return -1;
  const int position = block.position() + line.xToCursor(local.x());
  return std::clamp(position, 0, document()->rootFrame()->lastPosition());
}

int TextFlowLayout::pageCount() const {
  const qreal page = document()->pageSize().height();
  // A started page counts whole: a height of 2500 on pages of 1000 gives 3. Without a page height
  // there is one page.
  return page > 0 ? std::max(1, static_cast<int>(std::ceil(documentSize().height() / page))) : 1;
}

QSizeF TextFlowLayout::documentSize() const {
  const TextArea area = textArea();
  const qreal width = area.wraps ? document()->pageSize().width() : area.left + m_widest + area.right;
  if (isComplete()) return {width, m_completeHeight + area.bottom};
  const qreal reached = (m_breaking ? m_breakingTop + m_breakingHeight : m_placedBottom) + area.bottom;
  // While what follows only moves, the height it had stands.
  const bool restKept = m_keptUntil >= m_blockCount && !m_breaking;
  return {width, restKept ? std::max(reached, m_completeHeight + area.bottom) : reached};
}

QRectF TextFlowLayout::frameBoundingRect(QTextFrame* frame) const {
  if (frame == document()->rootFrame()) return {QPointF(0, 0), documentSize()};
  const QRectF first = blockBoundingRect(document()->findBlock(frame->firstPosition()));
  const QRectF last = blockBoundingRect(document()->findBlock(frame->lastPosition()));
  return first.united(last);
}

QRectF TextFlowLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return {};
  // Everything above must be placed first, without a time limit, as the top depends on it. The
  // asked paragraph may be unfinished, and then its height covers only the lines so far.
  advance(block.blockNumber(), kNowhere, -1);
  if (block.blockNumber() >= shownBlocks()) return {};
  return {block.layout()->position(), QSizeF(textArea().width, shownHeight(block))};
}

void TextFlowLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  const int count = document()->blockCount();
  const int delta = count - m_blockCount;
  m_blockCount = count;
  // A paragraph being broken carries on when the change lies after it; otherwise its lines start
  // again when it is reached.
  if (m_breaking && from < m_breakingPosition + m_breakingLength) {
    if (from + charsRemoved < m_breakingPosition) {
      // The edit lies wholly before the half-broken paragraph, which has shifted with the text:
      // begun at 500, with 3 characters removed and 10 added before it, it is now found at 507.
      // Its open layout has to be cleared there, since the loop below clears only from the edited
      // place.
      QTextBlock moved = document()->findBlock(m_breakingPosition + charsAdded - charsRemoved);
      if (moved.isValid()) moved.clearLayout();
    }
    m_breaking = false;
  }
  const QTextBlock first = document()->findBlock(from);
  const QTextBlock last = document()->findBlock(std::max(0, from + charsAdded - 1));
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    block.clearLayout();
    if (block == last) break;
  }
  // When the whole text counts as added, or no paragraph is found at the change, nothing is kept
  // and placing starts over.
  if ((charsRemoved == 0 && charsAdded == document()->characterCount()) || !first.isValid()) {
    m_placed = 0;
    m_keptUntil = 0;
    m_breaking = false;
    m_widest = 0;
  } else {
    const int changed = first.blockNumber();
    // The kept range shifts with the paragraph count but never ends before the change: with 100
    // kept and 2 inserted at paragraph 40 it becomes 102; with 50 kept and 20 removed there it
    // becomes 40, not 30.
    if (m_keptUntil > changed) m_keptUntil = std::max(changed, m_keptUntil + delta);
    if (m_placed > changed || (m_placed == changed && m_breaking)) {
      m_placed = changed;
      m_breaking = false;
    }
  }
  if (m_placed == 0) {
    m_placedBottom = textArea().top;
    m_lastBottomMargin = 0;
  } else {
    // Placing resumes below the last untouched paragraph, so its bottom and bottom margin are read
    // back from its layout.
    const QTextBlock before = document()->findBlockByNumber(m_placed - 1);
    m_placedBottom = before.layout()->position().y() + placedHeight(before, scaling());
    m_lastBottomMargin = paragraphMargins(before, scaling()).bottom;
  }
  if (!isReady()) return;
  startBackground();
  reportSize(true);
  // What lies above the resumed place has not moved, so only the part from there down is
  // repainted.
  emit update(QRectF(0, m_placed == 0 ? 0 : m_placedBottom, INT_MAX, INT_MAX));
}

void TextFlowLayout::startBackground() const {
  // A timer of 0 fires once the event loop has handled what is waiting, so input comes between the
  // slices.
  if (!m_timer.isActive() && isReady()) m_timer.start(0, const_cast<TextFlowLayout*>(this));
}

void TextFlowLayout::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timer.timerId()) {
    QAbstractTextDocumentLayout::timerEvent(event);
    return;
  }
  advance(-1, kNowhere, kSliceNanoseconds);
  // The last report is forced, or the final height could be held back by the reporting interval
  // with no later tick to tell it.
  reportSize(isComplete());
  if (isComplete()) m_timer.stop();
}

void TextFlowLayout::reportSize(bool force) const {
  if (!force && m_sinceReport.isValid() && m_sinceReport.nsecsElapsed() < kReportNanoseconds) return;
  m_sinceReport.start();
  const QSizeF size = documentSize();
  if (size == m_reportedSize) return;
  m_reportedSize = size;
  emit const_cast<TextFlowLayout*>(this)->documentSizeChanged(size);
}

/*
 * Draws or measures text in which "!" codes change font, colour, size and level along the line.
 * Several entry points hand text without a "!" straight to the canvas; the rest goes through a
 * TMarkupRenderer made for one call. Its Run splits the text into visual lines, has MeasurePiece
 * scan a line without drawing where its width or rise is needed, and then scans it again for
 * output. The canvas's Font and Brush are the working state during the call and are put back at
 * its end. The last functions derive message level colours.
 */
#include "core/drawing/markup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "core/values/no_value.h"

namespace hqz {

namespace {

// As a right or bottom edge it means no limit.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinLevelFontSize = 7;
// A size argument of any magnitude must not overflow the canvas's arithmetic.
constexpr int kMaxFontSize = 1000;

// Positions are kept in 64 bits and narrowed here, so extreme coordinates stop at the int limits
// instead of wrapping.
int ClampInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), kMaxInt)); }

int64_t Round64(double v) {
  // Only a NaN differs from itself. It and values beyond the 64-bit range have no defined integer
  // conversion, hence this test and the clamp.
  if (!(v == v)) return 0;
  return static_cast<int64_t>(RoundHalfEven(std::clamp(v, -4e18, 4e18)));
}

// strchr also finds the terminating zero, so a zero byte in the text would pass as a code without
// the first test.
bool IsSimpleCode(char c) { return c != '\0' && std::strchr("+-=BISU^_bcfgilpsu~", c) != nullptr; }
bool IsArgumentCode(char c) { return c != '\0' && std::strchr("CFGLP", c) != nullptr; }

// A decimal integer with an optional sign, in the 32-bit range and not the
// integer no value; nothing else.
bool ParseMarkupInt(std::string_view s, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // Stops long digit strings before v can overflow. 2147483648 itself gets through, as a minus
    // sign may bring it into range; the check after the loop rejects the positive one.
    if (v > int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  if (static_cast<int32_t>(v) == kNoValueInt) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool IsBlank(std::string_view s) {
  // Unsigned, since letters above 127 would be negative in a signed char and count as blank. An
  // empty string is blank too.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// F and L accept any text that is not blank; the other argument codes need an integer. Scan and
// FindBreak both ask here, so they agree on where a code ends.
bool ArgumentValid(char code, std::string_view arg) {
  if (code == 'F' || code == 'L') return !IsBlank(arg);
  int32_t unused;
  return ParseMarkupInt(arg, unused);
}

// Only CR LF separates lines. There is at least one line even for empty text, and a final CR LF
// adds an empty one. The views point into text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

// Serves one call: it keeps references to the caller's canvas and rectangle. st_ holds all that
// codes change, so copying it out and back undoes a trial scan.
class TMarkupRenderer {
 public:
  TMarkupRenderer(TCanvas& canvas, TRect& rect, unsigned flags, double lineSpacing)
      : c_(canvas),
        rect_(rect),
        calc_(flags & DT_CALCRECT),
        wrap_(flags & DT_WORDBREAK),
        prefix_(!(flags & DT_NOPREFIX)),
        spacing_(lineSpacing),
        baseFont_(canvas.Font),
        baseBrush_(canvas.Brush) {}

  // Runs on an exception from the canvas as well, so the caller's font and brush come back either
  // way.
  ~TMarkupRenderer() {
    c_.Font = baseFont_;
    c_.Brush = baseBrush_;
  }

  int Run(std::string_view text, uint8_t alignment);

 private:
  // Everything that codes change, and the geometry of the current line.
  struct TState {
    TFont Font;
    TBrush Brush;
    int S = 0;  // nominal size in points
    int N = 0;  // level: above 0 raised, below 0 lowered
    // Set by "^" and ended by "_" or "~". It lifts the minimum font size and changes the vertical
    // offsets in SetLevelFont.
    bool Symbol = false;
    int64_t X = 0;
    int64_t B = 0;  // top of normal text of the current line
    int64_t Y = 0;  // top of the current run
    // How far the line's highest text reaches above B.
    int64_t Rise = 0;
    // Lowest bottom of all lines so far, from which the next line is placed.
    int64_t Lowest = 0;
    // Highest top reached by output; raised text on the first line can take it above the
    // rectangle.
    int64_t MinTop = 0;
    // Set during trial scans: no text is drawn, and neither MinTop nor the canvas brush changes.
    bool Measuring = false;
  };

  // One visual line: [from, End) is drawn, the next starts at Next.
  struct TPiece {
    size_t End = 0;
    size_t Next = 0;
    int64_t Width = 0;
    int64_t Rise = 0;
  };

  void Apply() {
    c_.Font = st_.Font;
    if (!st_.Measuring) c_.Brush = st_.Brush;
  }
  void SetLevelFont();
  void DrawRun(size_t from, size_t to);
  void Scan(size_t from, size_t to);
  void ApplySimpleCode(char code);
  void ApplyArgumentCode(char code, std::string_view arg);
  size_t FindBreak(size_t from) const;
  TPiece MeasurePiece(size_t from);

  TCanvas& c_;
  TRect& rect_;
  const bool calc_;
  const bool wrap_;
  const bool prefix_;
  const double spacing_;
  const TFont baseFont_;
  const TBrush baseBrush_;
  int64_t h_ = 0;  // height of "Wy" in the base font
  TState st_;
  std::string_view line_;
};

void TMarkupRenderer::SetLevelFont() {
  const int absN = st_.N < 0 ? -st_.N : st_.N;
  // Each level takes a fifth off the size: 10 points give 8 at level 1, and 6.4 at level 2, which
  // rounds to 6 and is lifted to 7.
  int size = ClampInt(Round64(std::pow(0.8, absN) * st_.S));
  if (!st_.Symbol && size < kMinLevelFontSize) size = kMinLevelFontSize;
  st_.Font.Size = std::clamp(size, 1, kMaxFontSize);
  // The text heights read below depend on this font being on the canvas already.
  Apply();

  // With a base height of 20, level 1 is raised by 3 and level 2 by 5.55, rounded to 6. Lowered
  // text moves twice as far, so level -1 goes down by 6.
  const double up = (1 - std::pow(0.85, absN)) * static_cast<double>(h_);
  // Offsets are rounded on their own so that a line's rise does not depend on
  // where the line lies.
  if (!st_.Symbol) {
    if (st_.N == 0)
      st_.Y = st_.B;
    else if (st_.N > 0)
      st_.Y = st_.B - Round64(up);
    else
      st_.Y = st_.B + Round64(2 * up);
  } else {
    // Raised and lowered symbols sit a fifth of their font size higher than normal text. At level
    // 0 the height beyond the base font's is moved above the line instead.
    const double shift = 0.2 * st_.Font.Size;
    if (st_.N == 0)
      st_.Y = st_.B - (c_.TextHeight("D") - h_);
    else if (st_.N > 0)
      st_.Y = st_.B - Round64(up + shift);
    else
      st_.Y = st_.B + Round64(2 * up - shift);
  }
  // Spacing stretches only the bottom, so it moves the following lines and not the text of this
  // one.
  const int64_t lineHeight = Round64(c_.TextHeight("Wy") * spacing_);
  st_.Rise = std::max(st_.Rise, st_.B - st_.Y);
  st_.Lowest = std::max(st_.Lowest, st_.Y + lineHeight);
  if (!st_.Measuring) st_.MinTop = std::min(st_.MinTop, st_.Y);
}

void TMarkupRenderer::DrawRun(size_t from, size_t to) {
  if (to <= from) return;
  const std::string_view run = line_.substr(from, to - from);
  if (!calc_ && !st_.Measuring) c_.TextOut(ClampInt(st_.X), ClampInt(st_.Y), run);
  // Advances even when nothing is drawn; this is how widths are measured, by the same steps as in
  // drawing.
  st_.X += c_.TextWidth(run);
}

void TMarkupRenderer::ApplySimpleCode(char code) {
  switch (code) {
    case '+': ++st_.N; break;
    case '-': --st_.N; break;
    case '=': st_.N = 0; break;
    case 'B': st_.Font.Set(fsBold, true); break;
    case 'b': st_.Font.Set(fsBold, false); break;
    case 'I': st_.Font.Set(fsItalic, true); break;
    case 'i': st_.Font.Set(fsItalic, false); break;
    case 'U': st_.Font.Set(fsUnderline, true); break;
    case 'u': st_.Font.Set(fsUnderline, false); break;
    case 'S': st_.Font.Set(fsStrikeOut, true); break;
    case 's': st_.Font.Set(fsStrikeOut, false); break;
    case 'c':
    case 'l': st_.Font.Color = baseFont_.Color; break;
    // Restores the style along with the colour, so a clear brush becomes clear again after "G"
    // made it solid.
    case 'g': st_.Brush = baseBrush_; break;
    case 'f':
      st_.Font.Name = baseFont_.Name;
      st_.Font.Charset = baseFont_.Charset;
      break;
    case 'p': st_.S = baseFont_.Size; break;
    case '^':
      st_.Symbol = true;
      st_.Font.Name = "Symbol";
      st_.Font.Charset = SYMBOL_CHARSET;
      break;
    // Resets size and level too, while "~" below keeps both: raised text stays raised after "~".
    case '_':
      st_.Font = baseFont_;
      st_.S = baseFont_.Size;
      st_.N = 0;
      st_.Symbol = false;
      break;
    case '~':
      st_.Font = baseFont_;
      st_.Symbol = false;
      break;
    default: break;
  }
  // Run after every code, since the base font copied above carries its own size, and the level
  // decides both size and position.
  SetLevelFont();
}

void TMarkupRenderer::ApplyArgumentCode(char code, std::string_view arg) {
  int32_t value = 0;
  // The result can be ignored because Scan passes on only arguments that ArgumentValid accepted.
  if (code == 'C' || code == 'G' || code == 'P') ParseMarkupInt(arg, value);
  switch (code) {
    case 'C': st_.Font.Color = value; break;
    case 'G': st_.Brush = {value, TBrushStyle::bsSolid}; break;
    case 'P': st_.S = value; break;
    case 'F': st_.Font.Name = std::string(arg); break;
    case 'L': st_.Font.Color = baseFont_.Color; break;
    default: break;
  }
  SetLevelFont();
}

// Draws (or measures) line_[from, to) run by run.
void TMarkupRenderer::Scan(size_t from, size_t to) {
  // Text from run up to i is pending: it must be drawn before a code changes the font, and run
  // then moves past the code.
  size_t run = from;
  size_t i = from;
  while (i < to) {
    const char ch = line_[i];
    if (ch == '!' && i + 1 < to) {
      const char code = line_[i + 1];
      if (code == '!') {
        // Draws up to and including the first "!" and skips the second, so "a!!b" comes out as
        // "a!" and "b".
        DrawRun(run, i + 1);
        i += 2;
        run = i;
      } else if (IsSimpleCode(code)) {
        DrawRun(run, i);
        ApplySimpleCode(code);
        i += 2;
        run = i;
      } else if (IsArgumentCode(code)) {
        DrawRun(run, i);
        // The end mark is sought only before to, so an argument never reaches into the next visual
        // line. Cutting from 0 keeps end an index into line_.
        const size_t end = line_.substr(0, to).find(kMarkupArgEnd, i + 2);
        const std::string_view arg =
            end == std::string_view::npos ? std::string_view() : line_.substr(i + 2, end - i - 2);
        if (end != std::string_view::npos && ArgumentValid(code, arg)) {
          ApplyArgumentCode(code, arg);
          i = end + 1;
        } else {
          // Without a valid argument only the "!" and its letter vanish; what follows is drawn as
          // text.
          i += 2;
        }
        run = i;
      } else {
        // An unknown code stays in the pending run, so both characters are drawn as they stand.
        i += 2;
      }
    } else if (ch == '&' && prefix_ && i + 1 < to) {
      DrawRun(run, i);
      if (line_[i + 1] == '&') {
        // Starts the next run at the second "&", so "&&" shows one.
        run = i + 1;
      } else {
        // Remembered so that an accelerator inside underlined text does not end the underlining.
        const bool underlined = st_.Font.Has(fsUnderline);
        st_.Font.Set(fsUnderline, true);
        Apply();
        DrawRun(i + 1, i + 2);
        st_.Font.Set(fsUnderline, underlined);
        Apply();
        run = i + 2;
      }
      i += 2;
    } else {
      ++i;
    }
  }
  // Flushes what is pending. A "!" or "&" as the last character has nothing to act on and is drawn
  // here.
  DrawRun(run, to);
}

// The next blank at which a line may break, or the line's end. Blanks inside
// a valid code argument or after an accelerator "&" are no break.
size_t TMarkupRenderer::FindBreak(size_t i) const {
  // Steps over codes as Scan does, so that a line is not cut in the middle of one.
  while (i < line_.size()) {
    const char ch = line_[i];
    if (ch == ' ') return i;
    if (ch == '!' && i + 1 < line_.size()) {
      const char code = line_[i + 1];
      if (IsArgumentCode(code)) {
        const size_t end = line_.find(kMarkupArgEnd, i + 2);
        if (end != std::string_view::npos && ArgumentValid(code, line_.substr(i + 2, end - i - 2)))
          i = end + 1;
        else
          i += 2;
      } else {
        // After "!" a blank is no code, so only the "!" is skipped and the next round finds the
        // break.
        i += code == ' ' ? 1 : 2;
      }
    } else if (ch == '&' && prefix_ && i + 1 < line_.size()) {
      i += 2;
    } else {
      ++i;
    }
  }
  return line_.size();
}

// Measures the visual line that starts at from, leaving the state as found.
TMarkupRenderer::TPiece TMarkupRenderer::MeasurePiece(size_t from) {
  // A trial scan applies the codes it meets; without this copy they would take effect before the
  // text is drawn.
  const TState saved = st_;
  st_.Measuring = true;
  st_.X = 0;
  // With the line's top at 0, the rise found does not depend on where the line will lie.
  st_.B = 0;
  st_.Rise = 0;
  // Recomputes Y for the new B and counts the rise of a level carried over from earlier text.
  SetLevelFont();

  const size_t n = line_.size();
  TPiece piece{n, n, 0, 0};
  if (!wrap_) {
    Scan(from, n);
    piece.Width = st_.X;
    piece.Rise = st_.Rise;
  } else {
    // Each candidate line is measured from its start, runs as they will be
    // drawn: a canvas may measure words apart a little wider or narrower than
    // together, and a line broken by the one measure but drawn by the other
    // would stick out of its rectangle, or a measured width used again as the
    // limit would break the text into more lines.
    const int64_t limit = static_cast<int64_t>(rect_.Right) - rect_.Left;
    // Taken after SetLevelFont, so each longer candidate starts with the same font, level and
    // rise.
    const TState start = st_;
    size_t pos = from;
    for (;;) {
      const size_t wordEnd = FindBreak(pos);
      st_ = start;
      // Restoring st_ does not touch the canvas, which still has the font the last scan ended
      // with.
      Apply();
      Scan(from, wordEnd);
      // A word wider than the line stands alone; its blank is consumed.
      if (st_.X > limit && pos > from) break;
      // The longest candidate that fits so far. With a limit of 50 and 8 per character, "aaa bbb"
      // is 56 wide, so the piece stays "aaa" with End 3, and the next line starts at 4, past the
      // blank.
      piece = {wordEnd, std::min(wordEnd + 1, n), st_.X, st_.Rise};
      if (st_.X > limit || wordEnd >= n) break;
      pos = wordEnd + 1;
    }
  }
  st_ = saved;
  // Puts the restored font and brush back on the canvas, as the trial changed its font.
  Apply();
  return piece;
}

int TMarkupRenderer::Run(std::string_view text, uint8_t alignment) {
  st_.Font = c_.Font;
  st_.Brush = c_.Brush;
  st_.S = baseFont_.Size;
  // Must be read before any code changes the font, since offsets at all levels are fractions of
  // this height.
  h_ = c_.TextHeight("Wy");
  st_.B = st_.Y = st_.Lowest = st_.MinTop = rect_.Top;
  int64_t widest = rect_.Left;
  // Alignment places lines inside the rectangle; a measured extent is the
  // text's own, so measuring ignores it.
  if (calc_) alignment = kMarkupAlignLeft;

  bool firstPiece = true;
  for (std::string_view line : SplitLines(text)) {
    // An empty line is handled as a single blank and so still takes up the height of the current
    // font.
    line_ = line.empty() ? std::string_view(" ") : line;
    size_t pos = 0;
    do {
      TPiece piece{line_.size(), line_.size(), 0, 0};
      // A first line that is left-aligned and unwrapped needs neither its width nor its rise, so
      // it is not measured.
      if (wrap_ || alignment != kMarkupAlignLeft || !firstPiece) piece = MeasurePiece(pos);
      // The first line starts at the rectangle's top; each later one below the
      // lowest bottom so far, moved down far enough for its own raised text.
      st_.B = firstPiece ? rect_.Top : st_.Lowest + piece.Rise;
      st_.X = rect_.Left;
      // Moves Y to the new line. Font, colours and level are not reset, so codes stay in force
      // across line breaks.
      SetLevelFont();
      if (alignment == kMarkupAlignRight)
        st_.X = rect_.Right - piece.Width;
      else if (alignment != kMarkupAlignLeft)
        st_.X = rect_.Left + Round64((static_cast<double>(rect_.Right) - rect_.Left - piece.Width) / 2);
      Scan(pos, piece.End);
      widest = std::max(widest, st_.X);
      firstPiece = false;
      // Next lies beyond pos even when the piece is empty because of a leading blank, so the loop
      // advances.
      pos = piece.Next;
    } while (wrap_ && pos < line_.size());
  }
  // The rectangle is changed only now, since its Right served as the wrapping limit and its Top as
  // the start. Left stays as given.
  if (calc_) {
    rect_.Top = ClampInt(st_.MinTop);
    rect_.Bottom = ClampInt(st_.Lowest);
    rect_.Right = ClampInt(widest);
  }
  return ClampInt(st_.Lowest - st_.MinTop);
}

// Any "!" counts, even one that forms no code; the renderer then draws it as text.
bool HasMarkup(std::string_view text) { return text.find('!') != std::string_view::npos; }

std::string_view Head(std::string_view text, int count) {
  // A negative count takes the whole text, and one beyond the end is cut to the length.
  return count < 0 ? text : text.substr(0, std::min(text.size(), static_cast<size_t>(count)));
}

// Colours of the message levels 0..8.
constexpr std::array<TColor, 9> kLevelColors = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFF93FF, 0x0000FF,
                                                0xFFFFFF, 0x00FFFF, 0xFF93FF, 0x0000FF};

}  // namespace

int DrawMarkupTextRect(TCanvas& canvas, std::string_view text, TRect& rect, uint8_t alignment, unsigned flags,
                       double lineSpacing) {
  // A local object, so the canvas has its font and brush back when this returns.
  TMarkupRenderer renderer(canvas, rect, flags, lineSpacing);
  return renderer.Run(text, alignment);
}

void MarkupTextOut(TCanvas& canvas, int x, int y, std::string_view text) {
  if (!HasMarkup(text)) return canvas.TextOut(x, y, text);
  TRect rect{x, y, kMaxInt, kMaxInt};
  DrawMarkupTextRect(canvas, text, rect, kMarkupAlignLeft, 0, 1.0);
}

void MarkupExtTextOut(TCanvas& canvas, int x, int y, unsigned options, const TRect* rect, std::string_view text,
                      int count) {
  const std::string_view head = Head(text, count);
  if (!HasMarkup(head)) return canvas.ExtTextOut(x, y, options, rect, head);
  TRect box{x, y, kMaxInt, kMaxInt};
  if (rect) {
    if (options & ETO_OPAQUE) {
      // The fill needs a solid brush even if the current one is clear; the old brush returns
      // before the text, whose cells depend on it.
      const TBrush brush = canvas.Brush;
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.FillRect(*rect);
      canvas.Brush = brush;
    }
    box = *rect;
    box.Left = x;
    box.Top = y;
  }
  DrawMarkupTextRect(canvas, head, box, kMarkupAlignLeft, 0, 1.0);
}

int MarkupDrawText(TCanvas& canvas, std::string_view text, int count, TRect& rect, unsigned format) {
  const std::string_view head = Head(text, count);
  if (!HasMarkup(head)) return canvas.DrawText(head, rect, format);
  // DT_RIGHT wins when DT_CENTER is given as well.
  const uint8_t alignment = (format & DT_RIGHT)    ? kMarkupAlignRight
                            : (format & DT_CENTER) ? kMarkupAlignCenter
                                                   : kMarkupAlignLeft;
  return DrawMarkupTextRect(canvas, head, rect, alignment, format, 1.0);
}

void MarkupTextRect(TCanvas& canvas, const TRect& rect, int x, int y, std::string_view text, unsigned flags) {
  if (!HasMarkup(text)) return canvas.TextRect(rect, x, y, text);
  TRect box = rect;
  box.Left = x;
  box.Top = y;
  DrawMarkupTextRect(canvas, text, box, kMarkupAlignLeft, flags, 1.0);
}

void DrawMarkupTextCentered(TCanvas& canvas, std::string_view text, const TRect& rect, unsigned flags,
                            uint8_t alignment) {
  // The first of two passes: it measures the text, wrapped at the rectangle's width if flags ask
  // for it, to find the block's size.
  TRect extent{0, 0, rect.Width(), 0};
  DrawMarkupTextRect(canvas, text, extent, kMarkupAlignLeft, flags | DT_CALCRECT, 1.0);
  const int64_t width = static_cast<int64_t>(extent.Right) - extent.Left;
  const int64_t height = static_cast<int64_t>(extent.Bottom) - extent.Top;
  TRect box;
  // In a rectangle from 0 to 100, a text 40 wide gets a box from 30 to 70. The alignment then
  // places lines within that box, not within the whole rectangle.
  box.Left = ClampInt(rect.Left + Round64((static_cast<double>(rect.Right) - rect.Left - width) / 2));
  box.Top = ClampInt(rect.Top + Round64((static_cast<double>(rect.Bottom) - rect.Top - height) / 2));
  box.Right = ClampInt(box.Left + width);
  box.Bottom = kMaxInt;
  DrawMarkupTextRect(canvas, text, box, alignment, flags, 1.0);
}

int MarkupTextWidth(TCanvas& canvas, std::string_view text) {
  if (!HasMarkup(text)) return canvas.TextWidth(text);
  TRect rect{0, 0, kMaxInt, 0};
  DrawMarkupTextRect(canvas, text, rect, kMarkupAlignLeft, DT_CALCRECT, 1.0);
  return rect.Right - rect.Left;
}

int MarkupTextHeight(TCanvas& canvas, std::string_view text) {
  if (!HasMarkup(text)) return canvas.TextHeight(text);
  TRect rect{0, 0, kMaxInt, 0};
  DrawMarkupTextRect(canvas, text, rect, kMarkupAlignLeft, DT_CALCRECT, 1.0);
  // Subtracted in 64 bits because raised text can make Top negative.
  return ClampInt(static_cast<int64_t>(rect.Bottom) - rect.Top);
}

void MarkupTextCalcRect(TCanvas& canvas, std::string_view text, bool wrap, TRect& rect, int maxWidth) {
  // Whatever the caller had in rect is overwritten; maxWidth matters as a limit only when
  // wrapping.
  rect = {0, 0, maxWidth, 0};
  // With DT_NOPREFIX an "&" is measured as an ordinary character.
  const unsigned flags = DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : 0u);
  if (!HasMarkup(text))
    canvas.DrawText(text, rect, flags);
  else
    DrawMarkupTextRect(canvas, text, rect, kMarkupAlignLeft, flags, 1.0);
}

TSize MarkupTextExtent(TCanvas& canvas, std::string_view text, int maxWidth, bool wrap) {
  TRect rect;
  MarkupTextCalcRect(canvas, text, wrap, rect, maxWidth);
  return {rect.Right - rect.Left, ClampInt(static_cast<int64_t>(rect.Bottom) - rect.Top)};
}

TColor ErrorLevelColor(int errorLevel) {
  if (errorLevel < 0) return clNone;
  // Slot 0 is skipped, so level 3 reads slot 4, red; levels from 7 up share the last slot.
  return kLevelColors[static_cast<size_t>(std::min(errorLevel + 1, 8))];
}

TColor ErrorLevelLightColor(int errorLevel) {
  const TColor color = ErrorLevelColor(errorLevel);
  if (color == clNone) return clNone;
  // A step of 150 would turn 0xFF93FF into plain white, as its green is already 147; 50 gives 197
  // and keeps the tint.
  const int step = color == 0xFF93FF ? 50 : 150;
  return ShiftColor(color, step, step, step);
}

// The top bit is ignored and the rest is the level plus one: both 0x04 and 0x84 give 3.
int ErrorLevelOfByte(uint8_t level) { return level == 0 ? kNoValueInt : (level & 0x7F) - 1; }

// Byte 0 becomes level -1 and so clNone, without a case of its own.
TColor ErrorLevelColorOfByte(uint8_t level) { return ErrorLevelColor((level & 0x7F) - 1); }

TColor ErrorLevelLightColorOfByte(uint8_t level) {
  const TColor color = ErrorLevelColorOfByte(level);
  if (color == clNone) return clNone;
  return ShiftColor(color, 150, 150, 150);
}

TColor ShiftColor(TColor color, int red, int green, int blue) {
  const TColor rgb = ColorToRGB(color);
  auto channel = [](int value, int offset) {
    // Added in 64 bits, so an extreme offset ends at 0 or 255 instead of overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + offset, 0, 255));
  };
  return RGB(channel(GetRValue(rgb), red), channel(GetGValue(rgb), green), channel(GetBValue(rgb), blue));
}

TColor ShiftSysColor(int sysColorIndex, int red, int green, int blue) {
  return ShiftColor(SysColorRGB(sysColorIndex), red, green, blue);
}

// Keeps only the 24 colour bits, so clNone comes out as white.
TColor NearestScreenColor(TColor color) { return ColorToRGB(color) & 0xFFFFFF; }

}  // namespace hqz

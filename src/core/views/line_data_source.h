#pragma once
// The one source from which every line-oriented view reads its content: table
// windows, error lists, the print engine and the exports ask it for the number
// of lines, each line's text, how a line is painted, how many print lines a
// row takes and how a line splits into cells. Views never own a source; they
// hold a reference and ask. A line handed over cell by cell for export is a
// TCustomLineData of TCustomCelData cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/comparer.h"
#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/objects/properties.h"

namespace hqz {

class TGraphic;
class TCustomLineData;
// The painting context of a table window, defined by the table model.
struct TPaintLineData;

// Cell kinds.
inline constexpr uint8_t ckBody = 0;
inline constexpr uint8_t ckHeader = 1;
inline constexpr uint8_t ckBlank = 3;   // drawn hatched, without text
inline constexpr uint8_t ckOfLine = 4;  // stored only: the kind of the owning line

// Cell alignments.
inline constexpr uint8_t caLeft = 0;
inline constexpr uint8_t caRight = 1;
inline constexpr uint8_t caCenter = 2;

// The frame of a cell; the export applies the four sides to its own cells in
// this order. The colour clNone and the width -1 stand for the page layout's.
struct TCelBorders {
  bool AllBorders = false;
  bool Left = true;
  bool Top = true;
  bool Right = false;
  bool Bottom = true;
  TColor LineColor = clNone;
  int32_t LineWidth = -1;
  friend bool operator==(const TCelBorders&, const TCelBorders&) = default;
};

// One cell of an exported line. The base answers "a plain text cell in the
// output's font"; descendants answer from their field or store the values.
class TCustomCelData {
 public:
  TCustomCelData() = default;
  virtual ~TCustomCelData() = default;
  TCustomCelData(const TCustomCelData&) = delete;
  TCustomCelData& operator=(const TCustomCelData&) = delete;

  // The owning line (not owned); set when the cell is added to it.
  TCustomLineData* Line = nullptr;
  TCelBorders Borders;
  uint8_t Kind = ckOfLine;

  // The stored kind; ckOfLine gives 1 on a header line and 0 on a body line
  // (and 0 for a cell that belongs to no line yet).
  virtual uint8_t GetKind() const;
  virtual uint8_t GetDisplayStyle() const { return 0; }
  // From the value kind's low seven bits: numbers right, Booleans centred.
  virtual uint8_t GetAlignment() const;
  // Characters.
  virtual int32_t GetDisplayLength() const { return 0; }
  // Decimal places of a number.
  virtual uint8_t GetNumFp() const { return 0; }
  // 0 text, 2 picture (the picture display styles).
  virtual uint8_t GetContentKind() const;
  // -1: the output's size.
  virtual int32_t GetFontSize() const { return -1; }
  // Empty: the output's font.
  virtual std::string GetFontName() const { return {}; }
  // Empty: the output's style.
  virtual TFontStyles GetFontStyle() const { return 0; }
  virtual TColor GetFontColor() const { return clWindowText; }
  // Silver for a header cell, the window colour otherwise.
  virtual TColor GetBackgroundColor() const;
  virtual void GetBorders(TCelBorders& borders) const = 0;
  virtual std::string GetText() const { return {}; }
  virtual std::string GetDisplayText() const { return GetText(); }
  // 1: a text.
  virtual uint8_t GetValueKind() const { return 1; }
  virtual uint8_t GetTextValueKind() const { return 1; }
  // An empty value (none).
  virtual void GetValue(TPropValue& value) const { value = TPropValue(); }
  virtual void GetDisplayValue(TPropValue& value) const { value = TPropValue(); }
  // The text is empty or only blanks.
  virtual bool IsEmpty() const;
  virtual void SetAlignment(uint8_t) {}
  virtual void SetDisplayLength(int32_t) {}
  virtual void SetBackgroundColor(TColor) {}
  virtual void SetText(const std::string&) {}
  // The cell's picture (not owned: it belongs to the cell's source) and its
  // size; the base has none: false, null, (1, 0x80000000).
  virtual bool GetGraphic(TGraphic*& graphic, TSize& size) const;
};

// One exported line: its cells (owned) and how it prints.
class TCustomLineData {
 public:
  TCustomLineData() = default;
  virtual ~TCustomLineData() { Clear(); }
  TCustomLineData(const TCustomLineData&) = delete;
  TCustomLineData& operator=(const TCustomLineData&) = delete;

  // 1 for a header line, 0 for a body line.
  uint8_t IsHeader = 0;
  // The line it was made for; of a header line the header line number (0 the
  // captions, 1 the units).
  int32_t Index = 0;
  int32_t RowPrnLines = 1;
  int32_t MinPrnLines = 1;

  // A new cell of the line's own class, added with AddCell; the base makes none.
  virtual TCustomCelData* NewCell() { return nullptr; }
  // Appends the cell, which the line owns from now on, and makes the line its owner.
  TCustomCelData* AddCell(std::unique_ptr<TCustomCelData> cell);
  // Frees every cell.
  void Clear() { cells_.clear(); }
  int32_t CellCount() const { return static_cast<int32_t>(cells_.size()); }
  // ERangeError outside 0..CellCount-1.
  TCustomCelData& Cells(int32_t i) const;

 private:
  std::vector<std::unique_ptr<TCustomCelData>> cells_;
};

class TLinesDataSource : public TCompare {
  HQZ_CLASS(TLinesDataSource)
 public:
  // (Sender, var Count)
  using TGetCountEvent = std::function<void(TLinesDataSource& sender, int32_t& count)>;
  // (Sender, Index, var Count)
  using TGetMinPrnLinesEvent = std::function<void(TLinesDataSource& sender, int32_t index, int32_t& count)>;
  // (Sender, Index, cXChar, LineHeight, FreeLines, BodyWidth, var aCount)
  using TGetRowPrnLinesEvent =
      std::function<void(TLinesDataSource& sender, int32_t index, int32_t cXChar, int32_t lineHeight, int32_t freeLines,
                         int32_t bodyWidth, int32_t& count)>;

  TGetCountEvent OnGetCount;
  TGetMinPrnLinesEvent OnGetMinPrnLines;
  TGetRowPrnLinesEvent OnGetRowPrnLinesNo;

  // The line last selected by SetCurrentLine.
  int32_t CurrentLine() const { return currentLine_; }
  // Set by a descendant while it runs a row insertion or deletion handler;
  // views are not refreshed meanwhile.
  bool Busy() const { return (flags_ & kBusyFlag) != 0; }
  void SetBusy(bool busy) { flags_ = busy ? (flags_ | kBusyFlag) : (flags_ & ~kBusyFlag); }
  // Width of a line in characters, kept by descendants in Prepare.
  int32_t LineWidth = 0;

  // Body lines: the count OnGetCount gives (preset 0), else 0.
  virtual int32_t GetCount();
  // Header lines shown above the body.
  virtual int32_t GetHeaderCount() { return 0; }
  // Header lines defined, shown or not.
  virtual int32_t GetHeaderLineCount() { return GetHeaderCount(); }
  // Selects the line when 0 <= Index < Count; false leaves CurrentLine alone.
  virtual bool SetCurrentLine(int32_t index, int32_t count);
  // Print lines that must still be free on a page for the row to start there:
  // what OnGetMinPrnLines gives (preset 1), else 1.
  virtual int32_t GetMinPrnLines(int32_t index);
  // Print lines the row takes: what OnGetRowPrnLinesNo gives (preset 1), else 1.
  virtual int32_t GetRowPrnLinesNo(int32_t index, int32_t cXChar, int32_t lineHeight, int32_t freeLines,
                                   int32_t bodyWidth);
  virtual std::string GetLine(int32_t) { return {}; }
  virtual std::string GetHeaderLine(int32_t) { return {}; }
  // Paints line Row into Rect; Style holds the caller's option bits.
  virtual void DrawLine(int32_t, TCanvas&, uint16_t, const TRect&, TPaintLineData*) {}
  // The line cell by cell for export. The object belongs to the source (one
  // instance may serve every call) and is valid until the next call; none here.
  virtual TCustomLineData* GetLineData(int32_t, int32_t, bool, int32_t, int32_t, int32_t) { return nullptr; }
  // Recomputes the derived layout before painting or printing.
  virtual void Prepare() {}

 private:
  static constexpr uint8_t kBusyFlag = 1;
  int32_t currentLine_ = 0;
  uint8_t flags_ = 0;
};

}  // namespace hqz

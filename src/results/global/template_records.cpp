/*
 * Builds the rows of a generated table from template text. Generate splits the text into lines and
 * cells, ParseCell resolves each reference through the caller's resolver, and each kept line
 * becomes a record of read-only, unstored string fields. Row fields hold no text: they call
 * CellText whenever they are asked for it, so a changed value shows without generating again. They
 * keep plain pointers to the resolved fields, which must therefore outlive the records or be
 * dropped with Clear first. ReadTemplateFile stands apart and only supplies the text.
 */
#include "results/global/template_records.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/base/codepage.h"
#include "core/input/value_entry.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// Empty parts are kept, so "a||b" gives three cells and a blank cell still holds its column. An
// empty text gives one empty part, never none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// A cell of a row: literal text, or a reference to a field's value, caption or units.
struct TCell {
  std::string Text;
  TCustomQKField* Field = nullptr;
  char Part = 0;  // 0 the value, 'C' the caption, 'U' the units
  bool Reference = false;
};

TCell ParseCell(const std::string& raw, const TTemplateFieldResolver& resolve) {
  TCell cell;
  const std::string text = TrimStr(raw);
  // The braces must enclose the whole trimmed cell: "x {A.B.C}" stays literal text.
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
    cell.Text = text;
    return cell;
  }
  std::string name = text.substr(1, text.size() - 2);
  const size_t colon = name.find(':');
  if (colon != std::string::npos) {
    const std::string part = name.substr(colon + 1);
    // Any other suffix is cut off as well but leaves Part at 0, so "{A.B.C:X}" shows the value.
    if (part == "C" || part == "U") cell.Part = part[0];
    name.resize(colon);
  }
  cell.Reference = true;
  cell.Text = name;
  cell.Field = resolve ? resolve(name) : nullptr;
  return cell;
}

std::string CellText(const TCell& cell) {
  // Without a field, Text is either the literal or the unresolved name, already stripped of its
  // suffix.
  if (!cell.Field) return cell.Text;
  switch (cell.Part) {
    case 'C':
      return cell.Field->GetCaption();
    case 'U':
      return cell.Field->GetUnits();
    default:
      return cell.Field->GetDisplayText();
  }
}

}  // namespace

TTemplateRecords::TTemplateRecords() = default;
TTemplateRecords::~TTemplateRecords() = default;

void TTemplateRecords::Clear() { records_.clear(); }

TQKDBRecord* TTemplateRecords::Record(int32_t index) const {
  return index >= 0 && index < Count() ? records_[static_cast<size_t>(index)].get() : nullptr;
}

void TTemplateRecords::Generate(const std::string& text, const TTemplateFieldResolver& resolve) {
  Clear();
  std::vector<std::string> lines;
  for (std::string line : Split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // "#" is looked for in the untrimmed line, so an indented "#" starts an ordinary row. The
    // blank test must come first, as front() needs a non-empty string.
    if (TrimStr(line).empty() || line.front() == '#') continue;
    lines.push_back(line);
  }
  for (size_t l = 0; l < lines.size(); ++l) {
    // The lines are gathered beforehand so that the last one left after skipping is known here.
    // Its cells are taken literally, never as references.
    const bool layout = l + 1 == lines.size();
    std::vector<TCell> cells;
    bool anyReference = false, anyShown = false;
    for (const std::string& raw : Split(lines[l], '|')) {
      TCell cell = layout ? TCell{TrimStr(raw)} : ParseCell(raw, resolve);
      if (cell.Reference) {
        anyReference = true;
        // A reference without a field counts as shown, so a mistyped name stays on screen instead
        // of hiding its row.
        anyShown = anyShown || !cell.Field || cell.Field->GetVisible();
      }
      cells.push_back(std::move(cell));
    }
    // Lines of literal text only are kept, and so is the layout line, which has no references;
    // LayoutRecord relies on that.
    if (anyReference && !anyShown) continue;
    auto record = std::make_unique<TQKDBRecord>();
    // The number is the line's, not the record's index: if the second line is dropped, the records
    // are R_Line1 and R_Line3.
    record->SetName("R_Line" + std::to_string(l + 1));
    for (size_t c = 0; c < cells.size(); ++c) {
      auto* field = record->CreateComponent<TEventStringField>("PF_Cell" + std::to_string(c + 1));
      field->SetRequired(false);
      field->SetReadOnly(true);
      field->SetStoreEnabled(false);
      field->SetRecord(record.get());
      if (layout) {
        std::string caption = cells[c].Text;
        // The last colon separates the width: "Temp: max:12" gives the caption "Temp: max" and
        // width 12. If no number follows it, the width counts as 0 and the field keeps its own
        // display length.
        const size_t colon = caption.rfind(':');
        int32_t width = 0;
        if (colon != std::string::npos) {
          if (!StrToIntValue(TrimStr(caption.substr(colon + 1)), width)) width = 0;
          caption = TrimStr(caption.substr(0, colon));
        }
        field->SetCaption(caption);
        if (width > 0) field->SetDisplayLength(width);
        continue;
      }
      // The cell is captured by copy because the cells vector ends with this pass of the loop,
      // while the handler lives as long as the field.
      field->OnGetText = [cell = cells[c]](TCustomQKField&, std::string& value, bool, bool& useDefault) {
        useDefault = false;
        value = CellText(cell);
      };
    }
    records_.push_back(std::move(record));
  }
  // The rows take the widths of the columns.
  if (TQKDBRecord* columns = LayoutRecord())
    for (const auto& record : records_)
      for (int32_t c = 0; c < record->GetFieldCount() && c < columns->GetFieldCount(); ++c)
        record->GetField(c)->SetDisplayLength(columns->GetField(c)->GetDisplayLength());
}

std::string ReadTemplateFile(const std::string& fileName, int64_t maxBytes) {
  std::error_code error;
  const std::filesystem::path path(fileName);
  const auto size = std::filesystem::file_size(path, error);
  // The size is checked before the buffer is allocated; the limit applies to the bytes in the
  // file, before conversion.
  if (error || static_cast<int64_t>(size) > maxBytes) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // Cuts the buffer to what was really read, in case the file became shorter after its size was
  // taken.
  text.resize(static_cast<size_t>(in.gcount()));
  return ToCp1250(text);
}

}  // namespace hqz

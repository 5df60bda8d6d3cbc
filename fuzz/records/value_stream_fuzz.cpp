// Feeds arbitrary bytes to the record value stream readers (by id and by
// name) of a record whose fields take every tag, and of the typed fields. Every failure must be an
// hqz::Exception; anything else is a finding.
#include <cstdint>
#include <string>

#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace {

using namespace hqz;

// Every setter ends in the one Text member, so a value of whichever type the stream carries is
// turned into text and replaces the previous one.
class TFuzzField : public TQKField {
 public:
  std::string Text;
  uint8_t GetValueKind() const override { return fvkString; }
  std::string GetAsString() const override { return Text; }
  void SetAsString(const std::string& text) override { Text = text; }
  void SetAsInteger(int32_t i) override { Text = std::to_string(i); }
  void SetAsWord(uint16_t w) override { Text = std::to_string(w); }
  void SetAsByte(uint8_t b) override { Text = std::to_string(b); }
  void SetAsBoolean(bool b) override { Text = b ? "T" : "N"; }
  // The int8_t is promoted to int, so -1 is kept as "-1" and not as a character.
  void SetAsBooleanExt(int8_t b) override { Text = std::to_string(b); }
  // std::to_string writes six decimals: 1e-7 becomes "0.000000", which IsEmpty still counts as
  // filled.
  void SetAsFloat(double x) override { Text = std::to_string(x); }
  bool IsEmpty() const override { return Text.empty(); }
};

struct TFuzzRecord {
  TComponent Module;
  TQKDBRecord* Record;
  TFuzzRecord() {
    // Comes first, since an unattended run has nobody to close a message box.
    SetMessageBoxesEnabled(false);
    Record = Module.CreateComponent<TQKDBRecord>("R_Fuzz");
    for (const char* name : {"PF_Symbol", "PF_Area", "PF_Count", "PF_Flag"})
      Module.CreateComponent<TFuzzField>(name)->SetRecord(Record);
    Module.CreateComponent<TDataFloatField>("PF_Temp")->SetRecord(Record);
    // Same class as PF_Temp, but with formulas enabled and a display scale, so both set-ups of a
    // float field meet the same bytes.
    auto* formula = Module.CreateComponent<TDataFloatField>("PF_Load");
    formula->SetFormulaEnabled(true);
    formula->SetDisplayScale(0.001);
    formula->SetRecord(Record);
    Module.CreateComponent<TDataIntegerField>("PF_Number")->SetRecord(Record);
    Module.CreateComponent<TDataByteField>("PF_Small")->SetRecord(Record);
    Module.CreateComponent<TDataLookUpField>("PF_Choice")->SetRecord(Record);
    Module.CreateComponent<TDataBooleanField>("PF_Yes")->SetRecord(Record);
    Module.CreateComponent<TDataBooleanExtField>("PF_Maybe")->SetRecord(Record);
    Module.CreateComponent<TDataStringField>("PF_Name")->SetRecord(Record);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first call and kept for the whole process; nothing here resets the fields between
  // inputs or between the two passes.
  static TFuzzRecord fuzz;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int byName = 0; byName < 2; ++byName) {
    // A new stream for each pass, so reading by name starts at the first byte even when reading by
    // id stopped midway.
    auto stream = TObjectStream::CreateMemory(bytes);
    // Inside the loop, so an exception in the first pass does not skip the second.
    try {
      if (byName)
        fuzz.Record->LoadValuesByName(*stream);
      else
        fuzz.Record->LoadValues(*stream, false, false);
    } catch (const hqz::Exception&) {
    }
  }
  return 0;
}

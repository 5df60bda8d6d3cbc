// The global building data in a file of the old format: the part holds the
// project's names, the climate, radiator defaults, areas, options, ground
// data and the building's seasonal-energy inputs of that version. The part
// is read whole before anything is applied, so that a damaged part changes
// nothing but the global data, which it empties.
#include <array>
#include <exception>
#include <string>

#include "catalogs/physics/modules/bc_module.h"
#include "core/base/exception.h"
#include "core/collections/collection_header16.h"
#include "core/messages/message_box.h"
#include "core/objects/streamable.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "project/global/global_messages.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {

// Reads the old global part into plain local structures and then copies them into the fields of
// this module, DM_DatCommon and DM_CatBC. ReadOldPart follows the byte layout, with texts taken by
// ReadFixedText, which consumes the full width and cuts at the first zero byte. ReadOldFormatPart
// drives it and applies the result only when reading raised no error. Absent numbers travel as
// kNoValueInt or kNoValueFloat and must be tested before use.
std::string ReadFixedText(TObjectStream& stream, size_t width) {
  std::string bytes(width, '\0');
  stream.Read(bytes.data(), width);
  const size_t end = bytes.find('\0');
  return end == std::string::npos ? bytes : bytes.substr(0, end);
}

namespace {

struct TOldPart {
  std::string ProjectName1, Place1, Designer, Place2;
  int32_t ClimateCode = kNoValueInt;
  int32_t RadTs = kNoValueInt, RaddT = kNoValueInt;
  uint8_t RadSelect = 0, RadTVIncF = 0;
  double Fheated = kNoValueFloat, Vheated = kNoValueFloat;
  int32_t Rotation = kNoValueInt;
  uint8_t CalcE0 = 0, CalcThermalBridges = 0, CalcAutoThermalBridges = 0;
  int32_t GroundType = kNoValueInt;
  double Penetration = kNoValueFloat, LambdaGr = kNoValueFloat;
  std::array<std::string, 6> Formulas;  // Fheated, Vheated, RadTs, RaddT, penetration, conductivity
};

// The id of a rotation in degrees; none for another angle.
int32_t RotationId(int32_t degrees) {
  // The position in the table is the id: 135 gives 3 and -135 gives 5. Angles must be written as
  // listed, so 270 is not taken for -90 and yields no value.
  constexpr int32_t angles[] = {0, 45, 90, 135, 180, -135, -90, -45};
  for (int32_t id = 0; id < 8; ++id)
    if (angles[id] == degrees) return id;
  return kNoValueInt;
}

// Consumes a collection without keeping it: the header, one 16-bit value per item and a closing
// small integer. Leaving any of them unread would shift everything after it.
void SkipOldCollection(TObjectStream& stream) {
  const int32_t count = ReadCollectionHeader16(stream);
  for (int32_t i = 0; i < count; ++i) stream.Get16();
  stream.ReadSmallInt();
}

// The order and width of the reads are the file layout, so reads whose result is dropped must
// stay. The four texts, for example, take 51 + 51 + 51 + 21 = 174 bytes before the climate code.
TOldPart ReadOldPart(TObjectStream& stream, TDM_DatGlobalHQZ::TOldEnergyInputs& energy) {
  TOldPart p;
  p.ProjectName1 = ReadFixedText(stream, 51);
  p.Place1 = ReadFixedText(stream, 51);
  p.Designer = ReadFixedText(stream, 51);
  p.Place2 = ReadFixedText(stream, 21);
  p.ClimateCode = stream.ReadSmallIntValue();
  stream.ReadByte();
  stream.ReadByte();
  stream.ReadSmallInt();
  p.RadTs = stream.ReadSmallIntValue();
  p.RaddT = stream.ReadSmallIntValue();
  p.RadSelect = stream.ReadByte();
  p.RadTVIncF = stream.ReadByte();
  energy.StationName = ReadFixedText(stream, 41);
  ReadFixedText(stream, 41);
  p.Fheated = stream.ReadReal48();
  p.Vheated = stream.ReadReal48();
  stream.ReadByte();
  p.Rotation = stream.ReadSmallIntValue();
  stream.ReadByte();
  p.CalcE0 = stream.ReadByte();
  stream.ReadByte();
  p.CalcThermalBridges = stream.ReadByte();
  p.CalcAutoThermalBridges = stream.ReadByte();
  p.GroundType = stream.ReadSmallIntValue();
  p.Penetration = stream.ReadReal48();
  p.LambdaGr = stream.ReadReal48();
  stream.ReadReal48();
  // The array sizes in TOldEnergyInputs fix how many numbers are consumed here, so resizing one
  // changes the layout that is read.
  for (int32_t& count : energy.Counts) count = stream.ReadSmallIntValue();
  for (double& value : energy.Values) value = stream.ReadReal48();
  for (int32_t i = 0; i < 4; ++i) stream.ReadReal48();
  SkipOldCollection(stream);
  SkipOldCollection(stream);
  for (size_t i = 0; i < 4; ++i) p.Formulas[i] = stream.ReadStr8();
  p.Formulas[4] = stream.ReadStr8();
  p.Formulas[5] = stream.ReadStr8();
  stream.ReadStr8();
  for (std::string& formula : energy.Formulas) formula = stream.ReadStr8();
  // A blank formula becomes the value's text.
  const auto fill = [](std::string& formula, double value, int32_t decimals) {
    // Text that was stored wins; a missing number leaves the formula as it was read.
    if (TrimStr(formula).empty() && !IsNoValueFloat(value)) formula = TrimStr(FloatValueToStr(0, decimals, value));
  };
  fill(p.Formulas[0], p.Fheated, 0);
  fill(p.Formulas[1], p.Vheated, 0);
  const auto fillInt = [](std::string& formula, int32_t value) {
    if (TrimStr(formula).empty() && !IsNoValueInt(value)) formula = std::to_string(value);
  };
  fillInt(p.Formulas[2], p.RadTs);
  fillInt(p.Formulas[3], p.RaddT);
  fill(p.Formulas[4], p.Penetration, 3);
  fill(p.Formulas[5], p.LambdaGr, 3);
  for (size_t i = 0; i < energy.Counts.size(); ++i) fillInt(energy.Formulas[i], energy.Counts[i]);
  // The formulas of Values follow those of Counts in one array, hence the offset. Formulas needs
  // room for both.
  for (size_t i = 0; i < energy.Values.size(); ++i)
    fill(energy.Formulas[energy.Counts.size() + i], energy.Values[i], 0);
  return p;
}

// An empty formula is not passed on, so the field then gets the value alone.
void SetFloat(TCustomFloatField* field, double value, const std::string& formula) {
  if (!field) return;
  field->SetAsFloat(value);
  if (!formula.empty()) field->SetFormula(formula);
}

}  // namespace

void TDM_DatGlobalHQZ::ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) {
  TOldPart p;
  TOldEnergyInputs energy;
  try {
    // Thrown inside the try, so a missing part takes the same path as a damaged one.
    if (!parts.SeekPart(stream, kPartGlobalData)) throw EReadError("File part not found");
    p = ReadOldPart(stream, energy);
  } catch (const std::exception& e) {
    // The project opens with the default global data; the user is told.
    Clear();
    // Exception carries its own message; any other standard exception supplies what().
    const auto* error = dynamic_cast<const Exception*>(&e);
    ShowErrorId(kMsgOldGlobalPartNotRead,
                {std::to_string(kPartGlobalData), error ? error->Message() : std::string(e.what())});
    return;
  }
  OldEnergyInputs = energy;
  if (TDM_DatCommon* common = DM_DatCommon()) {
    common->PF_ProjectName1->SetAsString(p.ProjectName1);
    common->PF_Place1->SetAsString(p.Place1);
    common->PF_Designer->SetAsString(p.Designer);
    common->PF_Place2->SetAsString(p.Place2);
    const int32_t code = p.ClimateCode;
    // A missing or negative code leaves both the zone and the user temperature untouched.
    if (!IsNoValueInt(code) && code >= 0) {
      if (code <= 4) {
        common->PF_ClimatZone->SetAsInteger(code);
      } else {
        // Codes above 4 carry a temperature: 20 gives -20, 61 gives -4 and 80 gives 15. Above 80
        // there is none, so the value and the formula are cleared.
        double te = kNoValueFloat;
        if (code <= 60)
          te = -code;
        else if (code <= 80)
          te = code - 65;
        common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
        common->PF_TeUser->SetAsFloat(te);
        common->PF_TeUser->SetFormula(IsNoValueFloat(te) ? std::string() : std::to_string(static_cast<int>(te)));
      }
    }
    // The integer marker for no value is swapped for the float one; otherwise it would be stored
    // as a real temperature.
    SetFloat(common->PF_RadTs, IsNoValueInt(p.RadTs) ? kNoValueFloat : p.RadTs, p.Formulas[2]);
    SetFloat(common->PF_RaddT, IsNoValueInt(p.RaddT) ? kNoValueFloat : p.RaddT, p.Formulas[3]);
    common->PF_RadSelect->SetAsBoolean(p.RadSelect != 0);
    common->PF_RadTVIncF->SetAsInteger(p.RadTVIncF);
  }
  SetFloat(PF_Fheated, p.Fheated, p.Formulas[0]);
  SetFloat(PF_Vheated, p.Vheated, p.Formulas[1]);
  // An angle without an id keeps the rotation the field already has.
  if (const int32_t rotation = RotationId(p.Rotation); !IsNoValueInt(rotation)) PF_BuildRot->SetAsInteger(rotation);
  PF_CalcE0->SetAsBoolean(p.CalcE0 != 0);
  PF_CalcThermalBridges->SetAsBoolean(p.CalcThermalBridges != 0);
  PF_CalcAutoThermalBridges->SetAsBoolean(p.CalcAutoThermalBridges != 0);
  if (TDM_CatBC* bc = DM_CatBC()) {
    // A missing or negative ground type becomes 1, while 0 is kept.
    bc->PF_GroundType->SetAsInteger(IsNoValueInt(p.GroundType) || p.GroundType < 0 ? 1 : p.GroundType);
    SetFloat(bc->PF_HPeridicPenetration, p.Penetration, p.Formulas[4]);
    SetFloat(bc->PF_LambdaGr, p.LambdaGr, p.Formulas[5]);
    bc->PF_QNorm->SetAsInteger(0);
  }
  // Not read from the part: every successfully read old project gets the simple calculation.
  PF_SimpleCalcThermalBridges->SetAsBoolean(true);
}

}  // namespace hqz

// The three stream forms of a placed component (project, 16-bit project,
// results), its copy, and the one-time conversion of the 16-bit files' area
// formulas into length and height.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "catalogs/physics/building/bc_items.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"

namespace hqz {

namespace {

// A plain number (comma or point as the decimal separator); no value otherwise.
double PlainNumber(const std::string& text) {
  std::string t = TrimStr(text);
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.empty()) return kNoValueFloat;
  const bool plain = std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
  if (!plain) return kNoValueFloat;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() ? v : kNoValueFloat;
}

// Two factors joined by one "*", each a plain number.
bool SplitProduct(const std::string& text, std::string& first, std::string& second) {
  const size_t star = text.find('*');
  if (star == std::string::npos || text.find('*', star + 1) != std::string::npos) return false;
  first = TrimStr(text.substr(0, star));
  second = TrimStr(text.substr(star + 1));
  return !IsNoValueFloat(PlainNumber(first)) && !IsNoValueFloat(PlainNumber(second));
}

double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace

void TDatBC_Data::Load(TObjectStream& s) {
  TDatProjectGraphItem::Load(s);
  oldOtherSide_.reset();
  ToDisplayForm(PlacedLinks().MultyLayerCat);
  const uint32_t lineFlags = s.ReadCardinal();
  const uint32_t bcFlags = s.ReadCardinal();
  const uint8_t heatOff = s.ReadByte(), insertLevel = s.ReadByte(), orient = s.ReadByte();
  // A block only for a record that has a text.
  TTextBlock<kFormulaTexts> texts;
  uint16_t blank = kAllBlank;
  // Most components have no text at all: ten zero lengths.
  if (!s.SkipBlankStrs(kFormulaTexts))
    for (size_t i = 0; i < kFormulaTexts; ++i) {
      std::string text = s.ReadStr();
      if (text.empty()) continue;
      if (!IsBlankStr(text)) blank = static_cast<uint16_t>(blank & ~(1u << i));
      texts.Set(i, std::move(text));
    }
  std::unique_ptr<TDatZac> shading;
  if (s.ReadBoolean()) {
    shading = std::make_unique<TDatZac>();
    shading->Load(s);
  }
  const double thickness = s.ReadDouble();
  // Read whole: only now is anything taken over.
  Flags = lineFlags;
  bcFlags_ = bcFlags;
  heatOffType_ = heatOff, insertLevel_ = insertLevel, orient_ = orient;
  texts_ = std::move(texts);
  blankTexts_ = blank;
  if (shading) {
    shading->Component = this;
    shading_ = std::move(shading);
  }
  thickness_ = thickness;
}

void TDatBC_Data::Store(TObjectStream& s) const {
  TDatProjectGraphItem::Store(s);
  s.WriteCardinal(Flags);
  s.WriteCardinal(bcFlags_);
  s.WriteByte(heatOffType_);
  s.WriteByte(insertLevel_);
  s.WriteByte(orient_);
  if (const auto* texts = texts_.Texts()) {
    for (const std::string& text : *texts) s.WriteStr(text);
  } else {
    // Ten blank texts are ten zero lengths.
    static constexpr char kBlankTexts[2 * kFormulaTexts] = {};
    s.Write(kBlankTexts, sizeof kBlankTexts);
  }
  // A shading object is kept even while the component is not found: it is
  // the window's own data, wanted again once the component is back.
  const bool shading = shading_ || HasShading();
  s.WriteBoolean(shading);
  if (shading) EnsureShading().Store(s);
  s.WriteDouble(thickness_);
}

void TDatBC_Data::Load16(TObjectStream& s) {
  const uint32_t lineFlags = s.ReadCardinal();
  const std::string symbol = s.ReadStr();
  const double l_f = s.ReadReal48();
  s.ReadReal48();
  const double z = s.ReadReal48(), dUtbOld = s.ReadReal48(), alfa = s.ReadReal48();
  std::unique_ptr<TDatZac> shading;
  if (s.ReadInteger() != 0) {
    shading = std::make_unique<TDatZac>();
    shading->Load16(s);
  }
  s.ReadReal48();
  const double te = s.ReadReal48();
  s.ReadReal48();
  s.ReadReal48();
  const uint8_t orient = s.ReadByte(), insertLevel = s.ReadByte();
  std::string forL_F = s.ReadStr8();
  s.ReadStr8();
  std::string teText = s.ReadStr8(), forZ = s.ReadStr8(), fordUtbOld = s.ReadStr8(), forAlfa = s.ReadStr8();
  s.ReadInteger();

  // Read whole: only now is anything taken over.
  D_No = 1;
  Flags = lineFlags;
  SetDisplaySymbolRaw(symbol);
  bcFlags_ = 0;
  teText = teText.substr(0, teText.find('\0'));
  if (!teText.empty() && teText.front() == '>')
    teText.erase(0, 1);
  else
    bcFlags_ |= kGivenTe;
  const bool emptyRow = IsBlankStr(symbol) && IsBlankStr(teText) && IsBlankStr(forL_F);
  if (IsBlankStr(teText)) teText = ValueToFormulaText(te, 1);
  D_L_F = l_f, D_Z = z, D_dUtbOld = dUtbOld, D_Alfa = alfa;
  SetD_ForL_F(forL_F);
  SetD_ForZ(IsBlankStr(forZ) ? ValueToFormulaText(z, 2) : forZ);
  SetD_FordUtbOld(IsBlankStr(fordUtbOld) ? ValueToFormulaText(dUtbOld, 3) : fordUtbOld);
  SetD_ForAlfa(IsBlankStr(forAlfa) ? ValueToFormulaText(alfa, 1) : forAlfa);
  orient_ = orient, insertLevel_ = insertLevel;
  if (shading) {
    shading->Component = this;
    shading_ = std::move(shading);
  }
  if (emptyRow) {
    D_Z = D_dUtbOld = D_Alfa = kNoValueFloat;
    SetD_ForZ(""), SetD_FordUtbOld(""), SetD_ForAlfa("");
    orient_ = insertLevel_ = heatOffType_ = kNoValueByte;
    bcFlags_ &= ~kGivenTe;
  }
  oldOtherSide_ = std::make_unique<TOldOtherSide>(TOldOtherSide{te, std::move(teText)});
}

void TDatBC_Data::StoreExt(TObjectStream& s) const {
  TDatProjectGraphItem::StoreExt(s);
  s.WriteCardinal(Flags);
  s.WriteInteger((HasReductionFactor() ? 4 : 0) + (HasGivenTe() ? 1 : 0));
  s.WriteByte(IntValueToByte(Get_InsertLevel()));
  s.WriteByte(IntValueToByte(RotatedOrientation(GetCorrectedOrient())));
  for (double value : {GetL_F(), GetL_Faxis(), GetL_FAdd(), GetH(), GetHaxis(), GetHAdd()}) s.WriteDouble(value);
  s.WriteInteger(GetNo());
  for (double value : {GetZ(), GetAlfa(), GetEk(), GetUk(), GetdUtb(), GetUkc()}) s.WriteDouble(value);
  const bool shading = shading_ && HasShading();
  s.WriteBoolean(shading);
  if (shading) shading_->StoreExt(s);
  s.WriteDouble(GetD());
}

void TDatBC_Data::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatProjectGraphItem::GetCopy(dest);
  auto& d = static_cast<TDatBC_Data&>(*dest);
  d.D_L_F = D_L_F, d.D_H = D_H, d.D_L_FAdd = D_L_FAdd, d.D_HAdd = D_HAdd, d.D_No = D_No;
  d.D_Z = D_Z, d.D_dUtb = D_dUtb, d.D_dUtbOld = D_dUtbOld, d.D_Alfa = D_Alfa, d.D_Ek = D_Ek;
  d.texts_ = texts_;
  d.blankTexts_ = blankTexts_;
  d.catLink_ = catLink_;
  d.bcFlags_ = bcFlags_;
  d.orient_ = orient_, d.insertLevel_ = insertLevel_, d.heatOffType_ = heatOffType_;
  d.thickness_ = thickness_;
  d.oldOtherSide_ = oldOtherSide_ ? std::make_unique<TOldOtherSide>(*oldOtherSide_) : nullptr;
  d.shading_.reset();
  if (shading_) {
    std::unique_ptr<TStreamableObject> copy;
    shading_->GetCopy(copy);
    d.shading_.reset(static_cast<TDatZac*>(copy.release()));
    d.shading_->Component = &d;
  }
}

void TDatBC_Data::ConvertOldAreaFormulas() {
  if (!HasLengthAndHeight() || HasFixedArea() || IsBlankStr(GetD_ForL_F())) return;
  if (IsNoValueFloat(D_L_F)) {
    SetD_ForL_F("");
    return;
  }
  D_H = kNoValueFloat;
  SetD_ForH("");
  const int32_t t = GetTyp();
  const bool door = t == 0 || t == 1, window = t == 2 || t == 3, wall = t >= 13 && t <= 15;
  std::string first, second;
  const bool product = (door || window || wall) && SplitProduct(GetD_ForL_F(), first, second);
  if (product) {
    const double a = PlainNumber(first), b = PlainNumber(second);
    // Doors stand with the larger factor upright, windows lie with it along.
    if ((door && a > b) || (window && a < b)) std::swap(first, second);
    SetD_ForL_F(first);
    SetD_ForH(second);
    D_H = PlainNumber(second);
  } else {
    double h = kNoValueFloat;
    if (door) h = 2;
    // A window of only an area becomes the shape the automatic bridges
    // assume (width 1.25 times its height), so its area stays.
    if (window) h = RoundTo(std::sqrt(D_L_F / 1.25), 1);
    if (wall) h = GetH();
    if (!IsNoValueFloat(h) && h > 0) {
      D_L_F /= h;
      D_H = h;
      SetD_ForL_F(ValueToFormulaText(D_L_F, 3));
      SetD_ForH(ValueToFormulaText(h, 3));
      if (wall) {
        D_H = kNoValueFloat;
        SetD_ForH("");
      }
    }
  }
  if (const double v = PlainNumber(GetD_ForL_F()); !IsNoValueFloat(v)) D_L_F = v;
}

}  // namespace hqz

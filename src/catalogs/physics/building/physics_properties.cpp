// The published properties of the material items, layers and building
// components: what records, lists and tables read and set by name.
#include <string>
#include <type_traits>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "core/objects/properties.h"

namespace hqz {
namespace {

// A value read through a getter that brings the item up to date first.
template <class C>
void Computed(TPropertyTable& t, std::string name, double (C::*get)()) {
  // The getter is not const because it may recalculate, hence the const_cast. The static_cast is
  // unchecked: these accessors may only be used on objects of class C or derived from it. The null
  // setter leaves the property without a way to write it.
  t.Add({std::move(name), TPropKind::Float,
         [get](const TStreamableObject& o) { return TPropValue((const_cast<C&>(static_cast<const C&>(o)).*get)()); },
         nullptr});
}

// A public value field, read and written as it is.
template <class C, class V>
void Field(TPropertyTable& t, std::string name, TPropKind kind, V C::*field) {
  // Writing only assigns the member: no range check, no trimming and no ResetCalc. A member that
  // needs any of these has to be published through a setter or through Formula instead.
  t.Add({std::move(name), kind,
         [field](const TStreamableObject& o) { return TPropValue(static_cast<const C&>(o).*field); },
         [field](TStreamableObject& o, const TPropValue& v) {
           // The bool case has to come first, because std::is_integral_v is true for bool as well
           // and would send it through AsInteger. Whatever is neither bool, floating point nor
           // integral is taken as a string.
           if constexpr (std::is_same_v<V, bool>)
             static_cast<C&>(o).*field = v.AsBoolean();
           else if constexpr (std::is_floating_point_v<V>)
             static_cast<C&>(o).*field = v.AsFloat();
           else if constexpr (std::is_integral_v<V>)
             static_cast<C&>(o).*field = static_cast<V>(v.AsInteger());
           else
             static_cast<C&>(o).*field = v.AsString();
         }});
}

// A formula input: its text under Name and, when ValueName is given, its
// value (the computed value Get when one is given, else the input's own), so
// that a float field in formula mode edits it through the two. Setting the
// text evaluates it; setting the value (what a field evaluated the text to)
// keeps the text, which is what the item stores. Both outdate the item's
// computed values.
template <class C>
void Formula(TPropertyTable& t, std::string name, TFormulaInput C::*input, std::string valueName = {},
             std::type_identity_t<double (C::*)()> get = nullptr) {
  // C is deduced from the input alone. std::type_identity_t keeps the getter out of deduction, so
  // it may be left out, and a getter inherited from a base class converts to a pointer to a member
  // of C instead of causing a conflict.
  t.Add({std::move(name), TPropKind::String,
         [input](const TStreamableObject& o) { return TPropValue((static_cast<const C&>(o).*input).GetText()); },
         [input](TStreamableObject& o, const TPropValue& v) {
           auto& item = static_cast<C&>(o);
           (item.*input).SetText(v.AsString());
           // Follows the new text, so that whatever is computed next already sees it.
           item.ResetCalc();
         }});
  // Without a value name the input is published as text only.
  if (valueName.empty()) return;
  t.Add({std::move(valueName), TPropKind::Float,
         [input, get](const TStreamableObject& o) {
           auto& item = const_cast<C&>(static_cast<const C&>(o));
           // With a getter the property reads the computed result, which can differ from the
           // input's own value; without one it reads the input directly.
           return TPropValue(get ? (item.*get)() : (item.*input).GetValue());
         },
         [input](TStreamableObject& o, const TPropValue& v) {
           auto& item = static_cast<C&>(o);
           const double value = v.AsFloat();
           // The comparison is with the input's own value, not with what the property reads. If U
           // reads a computed 0.25 while the input holds no value, writing 0.25 still stores it in
           // the input. Writing 0.25 a second time stops here and leaves the computed values
           // valid.
           if (value == (item.*input).GetValue()) return;
           (item.*input).SetEvaluatedValue(value);
           item.ResetCalc();
         }});
}

}  // namespace

// Adds the properties of this class alone; like the other Publish methods here, it does not call a
// base class's Publish itself.
void TCatMatItem0::Publish(TPropertyTable& t) {
  // Goes through the accessors because the byte 255 stands for no value: it reads as kNoValueInt,
  // and a value such as 300 is stored as 255.
  t.Integer("DataSource", &TCatMatItem0::GetDataSource, &TCatMatItem0::SetDataSource);
  t.Boolean("IsEditable", &TCatMatItem0::IsEditable);
}

void TCatMatItem::Publish(TPropertyTable& t) {
  // The setter trims the text, which a plain Field would not do.
  t.String("CatSymbol", &TCatMatItem::GetCatSymbol, &TCatMatItem::SetCatSymbol);
  t.Integer("Roughness", &TCatMatItem::GetRoughnessId, &TCatMatItem::SetRoughnessId);
  Field(t, "AbsS", TPropKind::Float, &TCatMatItem::AbsS);
  Field(t, "AbsT", TPropKind::Float, &TCatMatItem::AbsT);
  Field(t, "Trans", TPropKind::Float, &TCatMatItem::Trans);
  Field(t, "TransS", TPropKind::Float, &TCatMatItem::TransS);
  Field(t, "Ref", TPropKind::Float, &TCatMatItem::Ref);
  Field(t, "RefFactor", TPropKind::Float, &TCatMatItem::RefFactor);
  Field(t, "ShadingFactor", TPropKind::Float, &TCatMatItem::ShadingFactor);
  Field(t, "Ro", TPropKind::Float, &TCatMatItem::Ro);
  Field(t, "CW", TPropKind::Float, &TCatMatItem::CW);
  // This is the imposed thickness as stored. It reads as no value when none is imposed, while
  // GetD(defaultD) would return the caller's default.
  Field(t, "D", TPropKind::Float, &TCatMatItem::D);
  Field(t, "AddDescription", TPropKind::String, &TCatMatItem::AddDescription);
}

void TCatMatLamItem::Publish(TPropertyTable& t) {
  Field(t, "LamSW", TPropKind::Float, &TCatMatLamItem::LamSW);
  Field(t, "D_LamW", TPropKind::Float, &TCatMatLamItem::D_LamW);
  // The effective wet value, for reading only. With LamSW 0.04 and no D_LamW it reads 0.04; once
  // D_LamW is set to 0.05 it reads 0.05. To change the wet value, write D_LamW; clearing that to
  // no value brings the average back.
  t.Float("LamW", &TCatMatLamItem::GetLamW);
  Field(t, "DeltaSW", TPropKind::Float, &TCatMatLamItem::DeltaSW);
  Field(t, "D_DeltaW", TPropKind::Float, &TCatMatLamItem::D_DeltaW);
  t.Float("DeltaW", &TCatMatLamItem::GetDeltaW);
}

void TCatMatRItem::Publish(TPropertyTable& t) {
  Field(t, "RSW", TPropKind::Float, &TCatMatRItem::RSW);
  Field(t, "D_RW", TPropKind::Float, &TCatMatRItem::D_RW);
  // Same scheme as for the conductivity: D_RW overrides, RW shows the outcome. With RSW 0.18 and
  // D_RW 0.15, RW reads 0.15.
  t.Float("RW", &TCatMatRItem::GetRW);
  Field(t, "RPSW", TPropKind::Float, &TCatMatRItem::RPSW);
  Field(t, "D_RPW", TPropKind::Float, &TCatMatRItem::D_RPW);
  t.Float("RPW", &TCatMatRItem::GetRPW);
}

// Apart from the symbol, remarks, formula and thickness, everything here is derived and has no
// setter. Reading a derived value may first link the material, so even a table that only displays
// layers can trigger the catalogue lookup.
void TDatMatLayer::Publish(TPropertyTable& t) {
  t.String("D_DisplaySymbol", &TDatCustomProjectItem::GetD_DisplaySymbol, &TDatCustomProjectItem::SetD_DisplaySymbol);
  t.String("Description", &TDatMatLayer::GetMaterialDescription);
  t.String("Remarks", &TDatMatLayer::GetRemarks, &TDatMatLayer::SetRemarks);
  t.String("ForD", &TDatMatLayer::GetForD, &TDatMatLayer::SetForD);
  // Reading and writing are not symmetric. The getter prefers the material's imposed thickness,
  // while the setter writes the layer's own input. It has to be SetEvaluatedD: with ForD
  // "0.1+0.05" a field writes back 0.15 and the formula stays, whereas SetD would replace the text
  // with the number.
  t.Float("D", &TDatMatLayer::GetD, &TDatMatLayer::SetEvaluatedD);
  t.Float("Lambda", &TDatMatLayer::GetLambda);
  t.Float("Delta", &TDatMatLayer::GetDelta);
  t.Float("Mi", &TDatMatLayer::GetMi);
  t.Float("Ro", &TDatMatLayer::GetRo);
  t.Float("CW", &TDatMatLayer::GetCW);
  t.Float("R", &TDatMatLayer::GetR);
  t.Float("Rp", &TDatMatLayer::GetRp);
  t.Float("Sd", &TDatMatLayer::GetSd);
  // The corrected values come from the owner component; a layer without one reads as no value for
  // Rcor, Rpcor and Sdcor.
  t.Float("Rcor", &TDatMatLayer::GetRcor);
  t.Float("Rpcor", &TDatMatLayer::GetRpcor);
  t.Float("Sdcor", &TDatMatLayer::GetSdcor);
  t.Float("Lambdacor", &TDatMatLayer::GetLambdacor);
}

void TCustomBC0::Publish(TPropertyTable& t) {
  t.String("CatSymbol", &TCustomBC0::GetCatSymbol, &TCustomBC0::SetCatSymbol);
  t.Integer("ErrorLevel", &TCustomBC0::GetErrorLevel, &TCustomBC0::SetErrorLevel);
  // Published without a setter here; for catalogue components the writable member is D_ConstrType,
  // added by TCatBCItem::Publish.
  t.Integer("ConstrType", &TCustomBC0::GetConstrType);
  t.Boolean("IsMultilayer", &TCustomBC0::IsMultilayer);
}

void TCatBCItem::Publish(TPropertyTable& t) {
  t.Boolean("FSet", &TCatBCItem::GetFSet, &TCatBCItem::SetFSet);
  // These getters are not const, so they go through Computed and not through t.Float.
  Computed(t, "D", &TCatBCItem::GetD);
  Computed(t, "U", &TCatBCItem::GetU);
  Computed(t, "Up", &TCatBCItem::GetUp);
  Computed(t, "DforLadd", &TCatBCItem::GetDforLadd);
  Computed(t, "DInsul", &TCatBCItem::GetDInsul);
  Computed(t, "RInsul", &TCatBCItem::GetRInsul);
  Computed(t, "Fshgl", &TCatBCItem::GetFshgl);
  // No getter is passed for the inputs in this group, so L, H and the D_ values read and write the
  // input's own value.
  Formula(t, "ForL", &TCatBCItem::ForL, "L");
  Formula(t, "ForH", &TCatBCItem::ForH, "H");
  Formula(t, "D_ForGlassShare", &TCatBCItem::D_ForGlassShare, "D_GlassShare");
  Formula(t, "D_ForFGlass", &TCatBCItem::D_ForFGlass, "D_FGlass");
  Formula(t, "D_ForGgl", &TCatBCItem::D_ForGgl, "D_Ggl");
  Formula(t, "D_ForEmis", &TCatBCItem::D_ForEmis, "D_Emis");
  Formula(t, "D_ForSolAbs", &TCatBCItem::D_ForSolAbs, "D_SolAbs");
  Formula(t, "D_ForFshgl", &TCatBCItem::D_ForFshgl, "D_Fshgl");
  t.Float("Area", &TCatBCItem::GetArea);
  // Counterpart of D_GlassShare: this one reads what the component's getter returns and cannot be
  // written, while D_GlassShare is the input. FGlass, Ggl, Emis and SolAbs are paired with their
  // D_ inputs in the same way.
  t.Float("GlassShare", &TCatBCItem::GetGlassShare);
  t.Float("FGlass", &TCatBCItem::GetFGlass);
  t.Float("Ggl", &TCatBCItem::GetGgl);
  t.Integer("GlTyp", &TCatBCItem::GetGlTyp);
  // A plain integer member: unlike the formula inputs above, writing it does not call ResetCalc.
  Field(t, "D_GlTyp", TPropKind::Integer, &TCatBCItem::D_GlTyp);
  t.Float("Emis", &TCatBCItem::GetEmis);
  t.Float("SolAbs", &TCatBCItem::GetSolAbs);
  t.Integer("FshglTyp", &TCatBCItem::GetFshglTyp);
  Field(t, "D_FshglTyp", TPropKind::Integer, &TCatBCItem::D_FshglTyp);
  t.Integer("ExternalSurfaceTyp", &TCatBCItem::GetExternalSurfaceTyp);
  Field(t, "D_ExternalSurfaceTyp", TPropKind::Integer, &TCatBCItem::D_ExternalSurfaceTyp);
  Field(t, "D_CalcNonTransparentQsolTyp", TPropKind::Integer, &TCatBCItem::D_CalcNonTransparentQsolTyp);
  Field(t, "D_ConstrType", TPropKind::Integer, &TCatBCItem::D_ConstrType);
  Computed(t, "Uglass", &TCatBCItem::GetUglass);
  Computed(t, "Uframe", &TCatBCItem::GetUframe);
  Computed(t, "Upanel", &TCatBCItem::GetUpanel);
  t.Float("Psiglass", &TCatBCItem::GetPsiglass);
  t.Float("Psipanel", &TCatBCItem::GetPsipanel);
  t.Float("Rshutter", &TCatBCItem::GetRshutter);
  t.Float("dRshutter", &TCatBCItem::GetdRshutter);
  t.Float("Rse", &TCatBCItem::GetRse);
  t.Float("RMinThermo", &TCatBCItem::GetRMinThermo);
  t.Float("RMaxThermo", &TCatBCItem::GetRMaxThermo);
  t.Float("EmisGlass", &TCatBCItem::GetEmisGlass);
  t.Float("EmisFrame", &TCatBCItem::GetEmisFrame);
  t.Float("EmisPanel", &TCatBCItem::GetEmisPanel);
  t.Float("SolAbsFrame", &TCatBCItem::GetSolAbsFrame);
  t.Float("SolAbsPanel", &TCatBCItem::GetSolAbsPanel);
  t.Integer("TreeLevel", &TCatBCItem::GetTreeLevel);
  t.Float("PanelShare", &TCatBCItem::GetPanelShare);
  t.Float("FrameShare", &TCatBCItem::GetFrameShare);
  Field(t, "AddDescription", TPropKind::String, &TCatBCItem::AddDescription);
  Field(t, "WTUmax", TPropKind::Float, &TCatBCItem::WTUmax);
}

void TCatBCStandardItem::Publish(TPropertyTable& t) {
  // U, Up and D are the computed values; their fields set the inputs.
  Formula(t, "ForU", &TCatBCStandardItem::ForU, "U", &TCatBCStandardItem::GetU);
  // TCatBCItem::Publish adds U, Up and D as well, but without setters; the entries here make them
  // writable through the formula inputs.
  Formula(t, "ForUp", &TCatBCStandardItem::ForUp, "Up", &TCatBCStandardItem::GetUp);
  Formula(t, "ForD", &TCatBCStandardItem::ForD, "D", &TCatBCStandardItem::GetD);
  // Without a getter this is the bare input; the computed counterpart is DforLadd.
  Formula(t, "D_ForDforLadd", &TCatBCStandardItem::D_ForDforLadd, "D_DforLadd");
}

void TCatBCMultylayerItem::Publish(TPropertyTable& t) {
  // Layers owned by the component ask it for this condition whenever they read λ, δ, R or Rp, so a
  // change here reaches them without relinking.
  t.Integer("HumCond", &TCatBCMultylayerItem::GetHumCond, &TCatBCMultylayerItem::SetHumCond);
  Field(t, "HeterogenousConstr", TPropKind::Boolean, &TCatBCMultylayerItem::HeterogenousConstr);
  Formula(t, "ForBPG", &TCatBCMultylayerItem::ForBPG, "BPG");
  Formula(t, "ForD_Z", &TCatBCMultylayerItem::ForD_Z, "D_Z");
  Formula(t, "ForHSG", &TCatBCMultylayerItem::ForHSG, "HSG");
  Formula(t, "ForHWP", &TCatBCMultylayerItem::ForHWP, "HWP");
  Formula(t, "ForHorizInsulationLength", &TCatBCMultylayerItem::ForHorizInsulationLength, "HorizInsulationLength");
  Formula(t, "ForHorizInsulationThickness", &TCatBCMultylayerItem::ForHorizInsulationThickness,
          "HorizInsulationThickness");
  Formula(t, "ForVertInsulationLength", &TCatBCMultylayerItem::ForVertInsulationLength, "VertInsulationLength");
  Formula(t, "ForVertInsulationThickness", &TCatBCMultylayerItem::ForVertInsulationThickness,
          "VertInsulationThickness");
  // Writing a symbol through Field stores the text alone; no material is looked up at that moment.
  Field(t, "HorizInsulationDisplaySymbol", TPropKind::String, &TCatBCMultylayerItem::HorizInsulationDisplaySymbol);
  Field(t, "VertInsulationDisplaySymbol", TPropKind::String, &TCatBCMultylayerItem::VertInsulationDisplaySymbol);
  // One symbol published three times; each setter takes it for its own types.
  t.String("PGPiwBySZGDisplaySymbol", &TCatBCMultylayerItem::AdjacentDisplaySymbol,
           &TCatBCMultylayerItem::SetPGPiwBySZGDisplaySymbol);
  t.String("SZGOnPGPiwDisplaySymbol", &TCatBCMultylayerItem::AdjacentDisplaySymbol,
           &TCatBCMultylayerItem::SetSZGOnPGPiwDisplaySymbol);
  t.String("SZOnPGDisplaySymbol", &TCatBCMultylayerItem::AdjacentDisplaySymbol,
           &TCatBCMultylayerItem::SetSZOnPGDisplaySymbol);
  t.Float("Z", &TCatBCMultylayerItem::GetZ);
  t.Float("SdWP", &TCatBCMultylayerItem::GetSdWP);
  // The braced list needs a single element type, so an entry has to be a double member declared in
  // the same class as the others. A member of another type or one inherited from a base would not
  // compile here.
  for (const auto& entry :
       {std::pair{"R", &TCatBCMultylayerItem::R}, std::pair{"Re", &TCatBCMultylayerItem::Re},
        std::pair{"Ri", &TCatBCMultylayerItem::Ri}, std::pair{"RL", &TCatBCMultylayerItem::RL},
        std::pair{"Rp", &TCatBCMultylayerItem::Rp}, std::pair{"RPD", &TCatBCMultylayerItem::RPD},
        std::pair{"RPDcor", &TCatBCMultylayerItem::RPDcor}, std::pair{"Rpe", &TCatBCMultylayerItem::Rpe},
        std::pair{"Rpi", &TCatBCMultylayerItem::Rpi}, std::pair{"RpPDcor", &TCatBCMultylayerItem::RpPDcor},
        std::pair{"RpStr", &TCatBCMultylayerItem::RpStr}, std::pair{"RpWP", &TCatBCMultylayerItem::RpWP},
        std::pair{"RStr", &TCatBCMultylayerItem::RStr}, std::pair{"RWP", &TCatBCMultylayerItem::RWP},
        std::pair{"DStr", &TCatBCMultylayerItem::DStr}}) {
    // The member pointer is copied into the lambda because the list and its entries are gone once
    // the loop ends, while the table keeps the accessor.
    t.Add({entry.first, TPropKind::Float,
           [field = entry.second](const TStreamableObject& o) {
             auto& item = const_cast<TCatBCMultylayerItem&>(static_cast<const TCatBCMultylayerItem&>(o));
             // Has to run before the member is read: these are plain result fields, and an
             // outdated item would otherwise hand out the figures of its previous calculation. The
             // const_cast above is there for this call.
             if (item.NeedsRecalc()) item.Recalculate();
             return TPropValue(item.*field);
           },
           nullptr});
  }
}

}  // namespace hqz

#pragma once
// One linear thermal bridge of a room or of a room's component, bound by its
// display symbol to the thermal-bridge catalogue. Its loss is
// ψ · length · count · correction · temperature difference; the inputs are
// formula texts whose values the room's bridge record computes, and a blank
// text falls back to the neutral value (length 0, count 1, factor 1) once
// the bridge holds anything.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogs/physics/building/thermal_bridges.h"
#include "core/values/no_value.h"

namespace hqz {

// A room component that owns bridges: they take its temperatures.
class IBridgeOwnerComponent {
 public:
  virtual ~IBridgeOwnerComponent() = default;
  virtual double GetTeH() const = 0;
  virtual double GetTeEoH() const = 0;
  virtual double GetTeEcerH() const = 0;
  virtual double GetTeEcerC() const = 0;
  virtual double GetdTH() const = 0;
  virtual double GetdTEoH() const = 0;
  virtual double GetdTEcerH() const = 0;
  virtual double GetdTEcerC() const = 0;
};

// A room that owns bridges: they take the outdoor side by their type and
// the room's indoor temperatures.
class IBridgeOwnerRoom {
 public:
  virtual ~IBridgeOwnerRoom() = default;
  virtual double GetTiH() const = 0;
  virtual double GetTiEoH0() const = 0;
  virtual double GetTiEcerH0() const = 0;
  virtual double GetTiEcerC() const = 0;
};

// Bridge types whose ψ counts half: junctions shared by two rooms.
bool BridgeTypeCountsHalf(int32_t bridgeTyp);

class TDatThermalBridge0 : public TDatCustomThermalBridge {
  HQZ_CLASS(TDatThermalBridge0)
 public:
  static void Publish(TPropertyTable& t);

  // What a room's pass keeps in its bridges, here beside the inputs of the
  // loss, so that a pass over many bridges reads one region of each:
  // - the heat transfer coefficient Psil · LlSum of the room's H sums;
  // - the room's geometry pass marks a bridge with its own pass number when
  //   it finds the bridge in the room's list and when a junction asks for
  //   it, so that neither question searches a list (0: no pass yet).
  double HT = kNoValueFloat;
  uint64_t ListedInPass = 0, WantedInPass = 0;

  // ---- stored inputs ----
  int32_t GetPresetTyp() const { return ByteValueToInt(presetTyp_); }
  // Below 0 stores none; above 255 raises ERangeError.
  void SetPresetTyp(int32_t value);
  const std::string& GetPresetSymbol() const { return presetSymbol_; }
  // Trimmed; a different text marks the bridge changed and takes the half
  // flag from the catalogue bridge.
  void SetPresetSymbol(const std::string& text);
  bool GetIncludeInCalc() const { return includeInCalc_; }
  void SetIncludeInCalc(bool on);
  bool GetHalfPsi() const { return halfPsi_; }
  const std::string& GetRemarks() const { return remarks_; }
  void SetRemarks(const std::string& text);

  // The formula texts, the remarks and the preset symbol whose blankness
  // the bridge keeps, so that the loss and the room's passes test a bit
  // instead of a text.
  enum TText : uint8_t { txLl = 1, txLAdd = 2, txNo = 4, txEl = 8, txRemarks = 16, txPresetSymbol = 32 };
  bool IsBlankText(TText text) const { return (blankTexts_ & text) != 0; }

  const std::string& GetD_ForLl() const { return forLl_; }
  const std::string& GetD_ForLAdd() const { return forLAdd_; }
  const std::string& GetD_ForNo() const { return forNo_; }
  const std::string& GetD_ForEl() const { return forEl_; }
  void SetD_ForLl(const std::string& text);
  void SetD_ForLAdd(const std::string& text);
  void SetD_ForNo(const std::string& text);
  void SetD_ForEl(const std::string& text);
  // The values computed from the texts.
  double GetD_Ll() const;
  double GetD_LAdd() const;
  int32_t GetD_No() const;
  double GetD_El() const;
  void SetD_Ll(double value);
  void SetD_LAdd(double value);
  void SetD_No(int32_t value);
  void SetD_El(double value);

  // ---- effective values ----
  double GetLl() const;
  double GetLAdd() const;
  int32_t GetNo() const;
  double GetEl() const;
  double GetLlSum() const;
  double GetPsil() const;
  double GetQt() const;
  int32_t GetTyp() const override;
  // The type, Psil and LlSum read together, with one look-up of the
  // catalogue bridge: a room's pass asks them of every bridge.
  struct TLossInputs {
    int32_t Typ = kNoValueInt;
    double Psil = kNoValueFloat, LlSum = kNoValueFloat;
  };
  TLossInputs GetLossInputs() const;
  // GetQt with the inputs read before.
  double GetQt(const TLossInputs& in) const;
  // A bridge bound again because it was outdated is brought up to date as
  // a change does (its notice evaluates its formulas), so that a bridge no
  // setter touched in a new data version hears of it once too.
  void RelinkCatItem() override;
  // The user's symbol, or the preset symbol when that is blank.
  std::string GetDisplaySymbol() const override;
  // Also takes the half flag from the new catalogue bridge.
  void SetD_DisplaySymbol(const std::string& text) override;
  // The user may delete only a row the program did not create.
  bool CanDelete() const { return presetTyp_ == kNoValueByte; }

  // ---- temperatures ----
  double GetTeH() const;
  double GetTeEoH() const;
  double GetTeEcerH() const;
  double GetTeEcerC() const;
  double GetdTH() const;
  double GetdTEoH() const;
  double GetdTEcerH() const;
  double GetdTEcerC() const;

  bool IsEmpty() const override;
  // The project form: the project-item part, then IncludeInCalc, the preset
  // symbol, PresetTyp, the half flag and the texts; the values wait for the
  // formula recalculation.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: the project-item results part, then the computed values.
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The owner as a component; a derived bridge that knows its owners' classes
  // answers without the cross-cast.
  virtual const IBridgeOwnerComponent* OwnerComponent() const;

 private:
  // The type and Psil of a bound catalogue item (or none).
  int32_t TypOf(const TCatItem* item) const;
  double PsilOf(const TCatItem* item) const;
  // The half flag from the type of the catalogue bridge now bound.
  void TakeHalfFlag();
  // The room owner when a catalogue bridge is bound; null otherwise.
  const IBridgeOwnerRoom* BoundRoom() const;
  // The bridge type takes the month's outdoor temperature.
  bool TakesMonthTemperature() const;

  // Sets or clears the text's bit by the blankness of Value.
  void KeepBlankness(TText text, const std::string& value);
  // Every text's bit from the texts themselves (after they were read).
  void KeepAllBlankness();

  // What the loss reads comes first, beside the catalogue link of the base,
  // and the texts behind: a pass over many bridges touches fewer cache lines.
  uint8_t presetTyp_ = kNoValueByte;
  bool includeInCalc_ = true;
  bool halfPsi_ = false;
  uint8_t blankTexts_ = txLl | txLAdd | txNo | txEl | txRemarks | txPresetSymbol;
  int32_t no_ = kNoValueInt;
  double ll_ = kNoValueFloat, lAdd_ = kNoValueFloat, el_ = kNoValueFloat;
  std::string presetSymbol_;
  std::string forLl_, forLAdd_, forNo_, forEl_;
  std::string remarks_;
};

}  // namespace hqz

#pragma once
// A radiator placed in a room: the catalogue radiator found by its display
// symbol, the size request, placement and covering factors, size limits,
// connection variant, the dimensions of its drawing and the results of the
// size selection. Blank inputs take the project's radiator defaults; a blank
// row to be selected takes the default radiator.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/cats/cat_kept_link.h"
#include "core/text/text_block.h"
#include "rooms/placed/inst_items.h"

namespace hqz {

class TCatRadItem0;
class TCheckResult;

class TDatRadCustom : public TDatReciverCustom {
  HQZ_CLASS(TDatRadCustom)
 public:
  static void Publish(TPropertyTable& t);
  // The drawing dimensions (cm) shown for a dimension not given.
  static constexpr uint16_t kDefaultHt = 60, kDefaultHc = 50, kDefaultLt = 140, kDefaultLc = 130, kDefaultLVK = 10;

  // The height of the room the radiator stands in, m.
  virtual double GetRoomHeight() const { return 2.5; }

  // ---- the catalogue radiator ----
  // Bound again when out of date; a blank row to be selected takes the
  // default radiator of the common data. Null when none.
  TCatRadItem0* GetCatRad() const;
  TCatItem* GetCatItem() const override;
  void RelinkCatItem() override;
  bool IsSeries() const;
  // L · H · G of the limits, each taken from the largest catalogue size when
  // its limit is not above 0; no value when a factor has none.
  double GetShareWeight() const;

  // ---- effective symbol, type and state ----
  std::string GetDisplaySymbol() const override;
  // Switches the selection on when a blank symbol gets one; a blank symbol
  // leaves no type.
  void SetD_DisplaySymbol(const std::string& text) override;
  int32_t GetTyp() const override;
  int32_t GetState() const override;

  // ---- inputs ----
  const std::string& GetD_ForNL() const { return texts_.Get(ftNL); }
  const std::string& GetD_ForBeta2() const { return texts_.Get(ftBeta2); }
  const std::string& GetD_ForBeta4() const { return texts_.Get(ftBeta4); }
  const std::string& GetD_ForLmax() const { return texts_.Get(ftLmax); }
  const std::string& GetD_ForHmax() const { return texts_.Get(ftHmax); }
  const std::string& GetD_ForGmax() const { return texts_.Get(ftGmax); }
  const std::string& GetD_ForLByH() const { return texts_.Get(ftLByH); }
  void SetD_ForNL(const std::string& text) { SetText(ftNL, text); }
  void SetD_ForBeta2(const std::string& text) { SetText(ftBeta2, text); }
  void SetD_ForBeta4(const std::string& text) { SetText(ftBeta4, text); }
  void SetD_ForLmax(const std::string& text) { SetText(ftLmax, text); }
  void SetD_ForHmax(const std::string& text) { SetText(ftHmax, text); }
  void SetD_ForGmax(const std::string& text) { SetText(ftGmax, text); }
  void SetD_ForLByH(const std::string& text) { SetText(ftLByH, text); }
  double GetD_NL() const { return nl_; }
  double GetD_Beta2() const { return beta2_; }
  double GetD_Beta4() const { return beta4_; }
  double GetD_Lmax() const { return lmax_; }
  double GetD_Hmax() const { return hmax_; }
  double GetD_Gmax() const { return gmax_; }
  double GetD_LByH() const { return lByH_; }
  void SetD_NL(double v) { nl_ = v, Changed(); }
  void SetD_Beta2(double v) { beta2_ = v, Changed(); }
  void SetD_Beta4(double v) { beta4_ = v, Changed(); }
  void SetD_Lmax(double v) { lmax_ = v, Changed(); }
  void SetD_Hmax(double v) { hmax_ = v, Changed(); }
  void SetD_Gmax(double v) { gmax_ = v, Changed(); }
  void SetD_LByH(double v) { lByH_ = v, Changed(); }
  int32_t GetD_Conn() const { return ByteValueToInt(conn_); }
  // Below 0 stores none; above 255 raises ERangeError.
  void SetD_Conn(int32_t value);
  // The drawing dimensions as stored ($FFFF none) and as shown.
  uint16_t StoredHt() const { return ht_; }
  uint16_t StoredHc() const { return hc_; }
  uint16_t StoredLt() const { return lt_; }
  uint16_t StoredLc() const { return lc_; }
  uint16_t StoredLVK() const { return lvk_; }
  int32_t GetHt() const { return ht_ == kNoValueWord ? kDefaultHt : ht_; }
  int32_t GetHc() const { return hc_ == kNoValueWord ? kDefaultHc : hc_; }
  int32_t GetLt() const { return lt_ == kNoValueWord ? kDefaultLt : lt_; }
  int32_t GetLc() const { return lc_ == kNoValueWord ? kDefaultLc : lc_; }
  int32_t GetLVK() const { return lvk_ == kNoValueWord ? kDefaultLVK : lvk_; }

  // ---- effective values ----
  double GetNL() const;
  double GetBeta2() const;
  double GetBeta4() const;
  double GetLmax() const;
  double GetHmax() const;
  double GetGmax() const;
  double GetLByH() const;
  int32_t GetConn() const;

  // ---- selection results ----
  int32_t GetR_Nind() const { return rNind_; }
  int32_t GetR_Nel() const { return rNel_; }
  double GetR_L() const { return rL_; }
  double GetR_H() const { return rH_; }
  double GetR_G() const { return rG_; }
  double GetR_Qp() const { return rQp_; }
  double GetR_Qr() const { return rQr_; }
  double GetR_Qdef() const;
  struct TSelection {
    int32_t Nind = kNoValueInt, Nel = kNoValueInt;
    double L = kNoValueFloat, H = kNoValueFloat, G = kNoValueFloat, Qp = kNoValueFloat, Qr = kNoValueFloat;
    std::string CatSymbol;
  };
  void SetSelection(const TSelection& selection);

  // ---- checks ----
  // The size request: "0" and any text of a series radiator pass; otherwise
  // a value without number passes and a number must be a size of the
  // radiator. IsNumber false: the text is no number. 0 passes, 5 fails.
  uint8_t CheckSizeRequest(const std::string& text, bool isNumber, double value) const;
  // The connection variant typed: without a radiator it is left to the
  // field's own check (UseDefault); a variant the radiator lacks fails with
  // 11 and text 2163 in Result.
  uint8_t CheckConnText(const std::string& text, TCheckResult& result, bool& useDefault) const;

  void Clear() override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  // The selection results are not copied.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The old 16-bit inputs, applied whole.
  struct TOld16 {
    std::string Symbol;
    double Qpr, Beta2, Beta4, Lmax, NL;
    uint8_t Conn;
    bool HasTV;
    std::string ForQpr, ForBeta2, ForBeta4, ForLmax;
  };
  void ApplyOld16(TOld16 old);

 private:
  // The own display symbol is blank and the program selects the radiator.
  bool TakesDefaultRadiator() const;
  // Metres × 100 rounded; $FFFF when missing or outside 0..65535.
  static uint16_t Centimetres(double metres);
  // The common value when Text is blank, else Own; no value while nothing is shown.
  double OwnOrCommon(const std::string& text, double own, double common) const;

  mutable TCatRadItem0* catRad_ = nullptr;  // not owned
  mutable bool linked_ = false;
  // What the radiator catalogue answered for the display symbol.
  TKeptCatLink catLink_;
  // The formula texts, in their stored order, in a block made at the first
  // one typed (as the receiver's).
  enum : uint8_t { ftNL, ftBeta2, ftBeta4, ftLmax, ftHmax, ftGmax, ftLByH, kTexts };
  void SetText(uint8_t which, const std::string& text);
  TTextBlock<kTexts> texts_;
  double nl_ = kNoValueFloat, beta2_ = kNoValueFloat, beta4_ = kNoValueFloat, lmax_ = kNoValueFloat,
         hmax_ = kNoValueFloat, gmax_ = kNoValueFloat, lByH_ = kNoValueFloat;
  uint8_t conn_ = kNoValueByte;
  uint16_t ht_ = kNoValueWord, hc_ = kNoValueWord, lt_ = kNoValueWord, lc_ = kNoValueWord, lvk_ = kNoValueWord;
  int32_t rNind_ = kNoValueInt, rNel_ = kNoValueInt;
  double rL_ = kNoValueFloat, rH_ = kNoValueFloat, rG_ = kNoValueFloat, rQp_ = kNoValueFloat, rQr_ = kNoValueFloat;
};

class TDatRad_Data : public TDatRadCustom {
  HQZ_CLASS(TDatRad_Data)
 public:
  // The old 16-bit form (read only): its values, their texts filled in
  // where blank, and the selection switched on. A short record fails whole.
  void Load16(TObjectStream& s) override;
};

}  // namespace hqz

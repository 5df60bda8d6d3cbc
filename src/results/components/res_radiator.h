#pragma once
// The result twin of a radiator placed in a room: its placement factors,
// connection, drawing dimensions and the size the calculation selected. The
// room side derives its radiator result from TResRad_Data.
#include <cstdint>
#include <memory>
#include <string>

#include "results/components/res_inst_items.h"

namespace hqz {

class TCatRadItem0;
class TCustomCat;

class TResRadCustom : public TResReciverCustom {
  HQZ_CLASS(TResRadCustom)
 public:
  static void Publish(TPropertyTable& t);

  int32_t GetHt() const { return ht_; }
  int32_t GetHc() const { return hc_; }
  int32_t GetLt() const { return lt_; }
  int32_t GetLc() const { return lc_; }
  int32_t GetLVK() const { return lvk_; }
  double GetBeta2() const { return beta2_; }
  double GetBeta4() const { return beta4_; }
  // The connection variant as an integer: no value for 255.
  int32_t GetConn() const { return ByteValueToInt(conn_); }
  bool GetHasTV() const { return hasTV_; }
  int32_t GetNind() const { return nind_; }
  int32_t GetNel() const { return nel_; }
  double GetL() const { return l_; }
  double GetH() const { return h_; }
  double GetG() const { return g_; }
  double GetQp() const { return qp_; }
  double GetQr() const { return qr_; }
  // Qp - Qr; no value when either has none.
  double GetQdef() const;
  const std::string& GetRadCatSymbol() const { return catSymbol_; }

  // The catalogue radiator of the display symbol, bound again when the item
  // is out of date; null without one.
  TCatRadItem0* GetCatRad() const;
  TCatItem* GetCatItem() const override;
  // The bound radiator's catalogue, else the radiator catalogue's system
  // catalogue.
  TCustomCat* GetItemCatalogue() const override;
  // The bound radiator's type, else the type read.
  int32_t GetTyp() const override;
  // Binds the catalogue radiator again.
  void DataChanged() override;

  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TCatRadItem0* catRad_ = nullptr;  // not owned
  double beta2_ = kNoValueFloat, beta4_ = kNoValueFloat;
  uint8_t conn_ = kNoValueByte;
  bool hasTV_ = false;
  uint16_t ht_ = 0, hc_ = 0, lt_ = 0, lc_ = 0, lvk_ = 0;
  int32_t nind_ = kNoValueInt, nel_ = kNoValueInt;
  std::string catSymbol_;
  double l_ = kNoValueFloat, h_ = kNoValueFloat, g_ = kNoValueFloat, qp_ = kNoValueFloat, qr_ = kNoValueFloat;
};

// The radiator result record the room side builds on.
class TResRad_Data : public TResRadCustom {
  HQZ_CLASS(TResRad_Data)
};

}  // namespace hqz

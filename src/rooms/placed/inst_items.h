#pragma once
// Installation items placed in rooms: the item with its selection switch,
// room symbol and place on a riser; the item fed with supply water; the heat
// receiver with its share of the room load, water cooling, one-pipe flow
// share and thermostatic valve. Blank inputs take the project's radiator
// defaults of the common data.
#include <cstdint>
#include <memory>
#include <string>

#include "core/text/text_block.h"
#include "core/values/no_value.h"
#include "rooms/placed/project_graph_item.h"

namespace hqz {

// Where an item sits in the installation.
struct TInstAddress {
  int32_t Zero = 0;
  uint16_t Riser = kNoValueWord;
  int32_t ItemNo = kNoValueInt;
};

class TDatInstItem : public TDatProjectGraphItem {
  HQZ_CLASS(TDatInstItem)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kNeedSelection = 1;

  virtual bool GetD_NeedSelection() const { return (flags_ & kNeedSelection) != 0; }
  virtual void SetD_NeedSelection(bool on);
  virtual std::string GetRoomDisplaySymbol() const;
  virtual std::string GetSourceSymbol() const { return {}; }
  virtual std::string GetDisplaySourceSymbol() const { return GetSourceSymbol(); }
  virtual TInstAddress GetInstAddress() const { return {0, riser_, itemNo_}; }
  // The item is to be selected or holds anything: its values are shown.
  virtual bool GetShowData() const { return GetD_NeedSelection() || !IsEmpty(); }

  int32_t GetFlags() const { return flags_; }
  const std::string& GetD_RoomDisplaySymbol() const { return roomSymbol_; }
  // Trimmed.
  void SetD_RoomDisplaySymbol(const std::string& text);
  // The room side's symbol; when set it is the room symbol shown.
  void SetAssignedRoomSymbol(const std::string& text) { assignedRoomSymbol_ = text; }
  int32_t GetRiser() const { return riser_ == kNoValueWord ? kNoValueInt : riser_; }
  void SetRiser(int32_t value);
  int32_t GetItemNo() const { return itemNo_; }
  void SetItemNo(int32_t value) { itemNo_ = value; }
  std::string GetRiserStr() const;
  std::string GetItemNoStr() const;

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetFlagsRaw(int32_t flags) { flags_ = flags; }

 private:
  int32_t flags_ = 0;
  std::string roomSymbol_;
  std::string assignedRoomSymbol_;
  uint16_t riser_ = kNoValueWord;
  int32_t itemNo_ = kNoValueInt;
};

class TDatDnInstItem : public TDatInstItem {
  HQZ_CLASS(TDatDnInstItem)
 public:
  static void Publish(TPropertyTable& t);

  virtual double GetdT() const { return kNoValueFloat; }
  // D_Ts, else the common supply temperature.
  virtual double GetTs() const;

  const std::string& GetD_ForTs() const { return forTs_; }
  void SetD_ForTs(const std::string& text) { forTs_ = text, Changed(); }
  double GetD_Ts() const { return ts_; }
  void SetD_Ts(double value) { ts_ = value, Changed(); }
  double GetR_Ts() const { return rTs_; }
  double GetR_dT() const { return rdT_; }
  double GetR_M() const { return rM_; }
  // What the selection of the room side writes.
  void SetFlowResults(double ts, double dT, double m) { rTs_ = ts, rdT_ = dT, rM_ = m; }

  void Clear() override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string forTs_;
  double ts_ = kNoValueFloat;
  double rTs_ = kNoValueFloat, rdT_ = kNoValueFloat, rM_ = kNoValueFloat;
};

class TDatReciverCustom : public TDatDnInstItem {
  HQZ_CLASS(TDatReciverCustom)
 public:
  static void Publish(TPropertyTable& t);

  // D_dT, else the common water cooling.
  double GetdT() const override;
  // 1 yes, 0 no, -1 not given: D_HasTV, else the common value.
  virtual int32_t GetHasTV() const;
  double GetBeta1Pipe() const;
  double GetQpr() const;
  double GetApr() const;

  const std::string& GetD_ForQpr() const { return receiverTexts_.Get(rtQpr); }
  const std::string& GetD_ForApr() const { return receiverTexts_.Get(rtApr); }
  const std::string& GetD_FordT() const { return receiverTexts_.Get(rtdT); }
  const std::string& GetD_FordBeta1Pipe() const { return receiverTexts_.Get(rtBeta1); }
  void SetD_ForQpr(const std::string& text) { SetReceiverText(rtQpr, text); }
  void SetD_ForApr(const std::string& text) { SetReceiverText(rtApr, text); }
  void SetD_FordT(const std::string& text) { SetReceiverText(rtdT, text); }
  void SetD_FordBeta1Pipe(const std::string& text) { SetReceiverText(rtBeta1, text); }
  double GetD_Qpr() const { return qpr_; }
  double GetD_Apr() const { return apr_; }
  double GetD_dT() const { return dT_; }
  double GetD_Beta1Pipe() const { return beta1_; }
  void SetD_Qpr(double v) { qpr_ = v, Changed(); }
  void SetD_Apr(double v) { apr_ = v, Changed(); }
  void SetD_dT(double v) { dT_ = v, Changed(); }
  void SetD_Beta1Pipe(double v) { beta1_ = v, Changed(); }
  int32_t GetD_HasTV() const { return hasTV_ == kNoValueByte ? -1 : hasTV_; }
  // Below 0 stores "not given"; above 1 raises ERangeError.
  void SetD_HasTV(int32_t value);

  double GetR_Beta1Pipe() const { return rBeta1_; }
  double GetR_Qpr() const { return rQpr_; }
  double GetR_Apr() const { return rApr_; }
  double GetR_Mass() const { return rMass_; }
  double GetR_V() const { return rV_; }
  void SetReceiverResults(double beta1, double qpr, double apr, double mass, double v) {
    rBeta1_ = beta1, rQpr_ = qpr, rApr_ = apr, rMass_ = mass, rV_ = v;
  }

  void Clear() override;
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetHasTVRaw(uint8_t value) { hasTV_ = value; }

 private:
  // The formula texts live in a block made at the first one typed: most
  // emitters have none, and one without stays small to make and free.
  enum : uint8_t { rtQpr, rtApr, rtdT, rtBeta1, kReceiverTexts };
  void SetReceiverText(uint8_t which, const std::string& text);
  // The texts the project form holds, in its order (Apr is not stored).
  static constexpr uint8_t kStoredTexts[] = {rtQpr, rtdT, rtBeta1};
  TTextBlock<kReceiverTexts> receiverTexts_;
  double qpr_ = kNoValueFloat, apr_ = kNoValueFloat, dT_ = kNoValueFloat, beta1_ = kNoValueFloat;
  uint8_t hasTV_ = kNoValueByte;
  double rBeta1_ = kNoValueFloat, rQpr_ = kNoValueFloat, rApr_ = kNoValueFloat, rMass_ = kNoValueFloat,
         rV_ = kNoValueFloat;
};

}  // namespace hqz

#pragma once
// The result twins of the installation items placed in rooms: what the
// results file gives back of an item, of an item fed with supply water and
// of a heat receiver. The results form carries no selection switch and no
// place on a riser, so those read back as none.
#include <cstdint>
#include <memory>
#include <string>

#include "core/values/no_value.h"
#include "project/items/project_item.h"

namespace hqz {

class TCatItem;

// The result twin of the drawn project items. The drawing objects come with
// the drawing engine; until then it is a result project item.
class TResProjectGraphItem : public TResProjectItem {
  HQZ_CLASS(TResProjectGraphItem)
};

class TResInstItem : public TResProjectGraphItem {
  HQZ_CLASS(TResInstItem)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr uint8_t kNeedSelection = 1;

  bool GetNeedSelection() const { return (flags_ & kNeedSelection) != 0; }
  // Selected or holding anything: its values are shown.
  bool GetShowData() const { return GetNeedSelection() || !IsEmpty(); }
  std::string GetSourceSymbol() const { return {}; }
  std::string GetDisplaySourceSymbol() const { return GetSourceSymbol(); }
  // The result room the item stands in; none in the base.
  virtual TCatItem* GetResRoom() const { return nullptr; }
  std::string GetRoomDisplaySymbol() const;
  std::string GetRoomDescription() const;
  int32_t GetRiser() const { return riser_ == kNoValueWord ? kNoValueInt : riser_; }
  int32_t GetItemNo() const { return itemNo_; }
  std::string GetRiserStr() const;
  std::string GetItemNoStr() const;

  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  uint8_t flags_ = 0;
  uint16_t riser_ = kNoValueWord;
  int32_t itemNo_ = kNoValueInt;
};

class TResDnInstItem : public TResInstItem {
  HQZ_CLASS(TResDnInstItem)
 public:
  static void Publish(TPropertyTable& t);

  double GetM() const { return m_; }
  double GetdTr() const { return dTr_; }
  double GetTs() const { return ts_; }

  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double m_ = kNoValueFloat, dTr_ = kNoValueFloat, ts_ = kNoValueFloat;
};

class TResReciverCustom : public TResDnInstItem {
  HQZ_CLASS(TResReciverCustom)
 public:
  static void Publish(TPropertyTable& t);

  double GetBeta1Pipe() const { return beta1Pipe_; }
  double GetQpr() const { return qpr_; }
  double GetMass() const { return mass_; }
  double GetV() const { return v_; }
  double GetdT() const { return dT_; }
  // Its owner when that is a catalogue-item kind of object (the result room).
  TCatItem* GetResRoom() const override;

  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double beta1Pipe_ = kNoValueFloat, qpr_ = kNoValueFloat, mass_ = kNoValueFloat, v_ = kNoValueFloat,
         dT_ = kNoValueFloat;
};

}  // namespace hqz

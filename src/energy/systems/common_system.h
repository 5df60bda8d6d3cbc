#pragma once
// The base of every building-services system of a certificate object: the
// installation's existence, number of systems, description and year, its
// items and the totals of usable, final and primary energy. A value left
// empty on a zone, room group or room is taken from the same system of the
// parent certificate object; only the first item counts unless several
// systems are chosen for an existing installation.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "energy/systems/ecer_owner.h"
#include "energy/systems/prefetch.h"
#include "energy/systems/system_globals.h"
#include "energy/systems/system_item.h"

namespace hqz {

// Setting a total that the system computes itself.
HQZ_EXCEPTION(EReadOnlyException, Exception);

class TDatCommonSystem : public TDatObject {
  HQZ_CLASS(TDatCommonSystem)
 public:
  static void Publish(TPropertyTable& t);
  // The concrete systems add their first new item.
  explicit TDatCommonSystem(bool storedTotals = true);
  ~TDatCommonSystem() override;

  // True: the totals are stored sums and may be set; false: QN_System
  // comes from the owner part or the system's own demand.
  bool StoredTotals = true;
  uint8_t D_InstExist = kNoValueByte, D_MultiSystem = kNoValueByte;
  // With several systems, the items are not taken from the parent system.
  bool DontInherMultiSystemData = false;
  std::string D_InstDescription, D_ForInstYearBuild;
  int32_t D_InstYearBuild = kNoValueInt;
  std::string InstSumDescription;
  TObjectCollection Items;

  // The owner certificate object's interfaces, or none.
  IDatECerOwner* ECerOwner() const {
    FindOwner();
    return ecerOwner_;
  }
  IDatECerSystemsOwner* SystemsOwner() const {
    FindOwner();
    return systemsOwner_;
  }

  // Published as integers, kept as bytes: a missing or out-of-range value stores none.
  int32_t GetD_InstExist() const { return ByteValueToInt(D_InstExist); }
  void SetD_InstExist(int32_t v) { D_InstExist = IntValueToByte(v); }
  int32_t GetD_MultiSystem() const { return ByteValueToInt(D_MultiSystem); }
  void SetD_MultiSystem(int32_t v) { D_MultiSystem = IntValueToByte(v); }

  // The existence as the system's class resolves it (InstExistOf), once per
  // fixed-tree scope.
  int32_t GetInstExist() const {
    return instExist_.Get([this] { return InstExistOf(); });
  }
  virtual int32_t InstExistOf() const;
  virtual double GetWequ() const;
  virtual double GetWequ_System() const;
  virtual bool IsLocalSystem() const { return false; }
  // The class of new items; none in the base.
  virtual const TClassRef* ItemClass() const { return nullptr; }
  // The same system of the parent certificate object (FindParentSystem);
  // while the tree is fixed (TECerTreeFixed), the one found first in that scope.
  TDatCommonSystem* ParentSystem() const {
    const uint32_t fixed = TECerTreeFixed::Current();
    if (fixed != 0 && fixedTree_ == fixed && ownerSeen_ == Owner) return fixedParent_;
    return ParentSystemOf(fixed);
  }
  // The parent system when it is of this system's class, else none.
  const TDatCommonSystem* ParentOfSameClass() const {
    const TDatCommonSystem* parent = ParentSystem();
    if (TECerTreeFixed::Current() != 0) return fixedSameClass_ ? parent : nullptr;
    return parent && &parent->ClassType() == &ClassType() ? parent : nullptr;
  }
  // The parent system as the owner answers it; none in the base.
  virtual TDatCommonSystem* FindParentSystem() const { return nullptr; }
  virtual double GetQN_System() const { return qnSystem_; }
  virtual double GetQK_System() const { return qkSystem_; }
  virtual double GetQP_System() const { return qpSystem_; }
  virtual double GetQK() const;
  virtual double GetQN() const;
  virtual double GetQP() const;
  virtual void UpdateInstSumDescription();
  // Adds another system's totals into this one's (a child certificate object's).
  virtual void AddSystemSums(const TDatCommonSystem& other);
  // The system's calculation.
  virtual void SumItems();
  // Resets the computed values: the totals and every item's energies.
  virtual void ClearCalcValues();

  // Once per fixed-tree scope.
  int32_t GetMultiSystem() const;
  // Whether the items after the first count: several systems of an existing
  // installation, whose shares are the typed ones. Without an installation
  // every item's share is 100, so only the first may count.
  bool CountsAllItems() const { return GetMultiSystem() == 1 && GetInstExist() == 1; }
  std::string GetInstDescription() const { return InstDescriptionText(); }
  // The text GetInstDescription answers, where it is kept.
  const std::string& InstDescriptionText() const;
  int32_t GetInstYearBuild() const;
  int32_t OwnerFunction() const;
  bool IsNotLocal() const { return ParentSystem() == nullptr; }
  std::string GetSymbol() const override;
  bool CanCalc() const override { return GetInstExist() == 1; }
  // Raises EReadOnlyException unless StoredTotals.
  void SetQN_System(double v);

  int32_t ItemCount() const { return Items.Count(); }
  TDatCommonSystemItem* Item(int32_t index) const { return static_cast<TDatCommonSystemItem*>(Items.At(index)); }
  // Appends a new item of ItemClass; none when the class names none.
  TDatCommonSystemItem* AddNewItem();
  // Appends new items until the list is as long as the parent system's.
  void GrowItemsToParent();

  void DataChanged() override;
  // Announces the memory this system's calculation reads in three steps,
  // each following the pointers the one before loaded: the system; its
  // lists of items, devices and electric rows; the items and rows. Taking
  // several systems step by step lets the memory of all of them load together.
  enum class TCalcDataStep { Object, Lists, Entries };
  virtual void AnnounceOwnCalcData(TCalcDataStep step) const;
  void AnnounceOwnCalcData() const;
  void RecalcRoot() override { ClearCalcValues(); }
  // Works the typed values out again from their texts, so what a fixed-tree
  // scope remembered of the system and its items is dropped (DropMemos).
  void NotifyChanged() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results record: the values, then every item's.
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void Pack() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  virtual void DropMemos();
  // Announces the array of a list's object pointers.
  static void AnnounceList(const TObjectCollection& list) {
    if (list.Count() > 0) PrefetchBytes(&*list.begin(), list.Count() * sizeof(TStreamableObject*));
  }
  // What DataChanged announces before the calculation: the memory of a
  // system without an owner of all six systems; the heating announces
  // those of such an owner (IDatECerSystemsOwner::AnnounceSystemsCalcData).
  virtual void AnnounceCalcData() const {
    if (!SystemsOwner()) AnnounceOwnCalcData();
  }
  void CheckWritable() const;
  // SumItems once CanCalc holds: for the systems that asked already.
  void SumCalcItems();
  // Writes InstDescription, and the distinct working parameters of the
  // counted items, into Text.
  void WriteSummaryText(std::string& text) const;
  // The summary after a child's sums were added: it does not depend on the
  // children, so it is made once per data version until the next clearing.
  void UpdateSummaryOfSums();
  double qnSystem_ = kNoValueFloat, qkSystem_ = kNoValueFloat, qpSystem_ = kNoValueFloat;

 private:
  mutable const TStreamableObject* ownerSeen_ = nullptr;
  mutable bool ownerFound_ = false;
  mutable IDatECerOwner* ecerOwner_ = nullptr;
  mutable IDatECerSystemsOwner* systemsOwner_ = nullptr;
  mutable TDatCommonSystem* fixedParent_ = nullptr;
  mutable uint32_t fixedTree_ = 0;
  mutable bool fixedSameClass_ = false;
  TFixedTreeMemo<int32_t> instExist_, multiSystem_;
  // The data version of the summary UpdateSummaryOfSums made; 0 after clearing.
  uint32_t sumsSummaryStamp_ = 0;
  void FindOwner() const {
    if (!ownerFound_ || ownerSeen_ != Owner) FindOwnerOf();
  }
  void FindOwnerOf() const;
  TDatCommonSystem* ParentSystemOf(uint32_t fixed) const;
};

// Version gates of the project file's stream (0 the newest).
inline constexpr int kSystemsVersion460 = -1;
inline constexpr int kSystemsVersion470 = 0;

// The stored form of a list of objects without class ids: the count through
// CheckCount, then each object made by Make and read in its own form.
void StoreObjectList(TObjectStream& s, const TObjectCollection& list);
// Deep copies of From's objects into To, each owned by Owner.
void CopyObjectList(const TObjectCollection& from, TObjectCollection& to, TStreamableObject* owner);
template <class Make>
void LoadObjectList(TObjectStream& s, TObjectCollection& list, int64_t minBytes, Make make) {
  const int32_t n = s.ReadInteger();
  s.CheckCount(n, minBytes);
  list.FreeAll();
  for (int32_t i = 0; i < n; ++i) {
    std::unique_ptr<TStreamableObject> obj = make();
    obj->Load(s);
    list.Insert(std::move(obj));
  }
}

}  // namespace hqz

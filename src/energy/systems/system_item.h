#pragma once
// One item of a building-services system: a branch of the installation with
// its share of the system's usable energy, its energy carrier with the
// primary-energy factor w_i and its efficiency, and the energies computed
// from them. A value left empty is taken from the item at the same place in
// the same system of the parent certificate object (the inherited item).
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "energy/systems/system_globals.h"

namespace hqz {

class TDatCommonSystem;

class TDatCommonSystemItem : public TDatObject {
  HQZ_CLASS(TDatCommonSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  TDatCommonSystemItem() = default;
  explicit TDatCommonSystemItem(TDatCommonSystem* system);

  std::string D_Symbol, D_WorkParameters;
  std::string D_ForShare, D_ForW;
  double D_Share = kNoValueFloat, D_W = kNoValueFloat;
  int32_t D_WSymbolCRC32 = kNoValueInt;

  // The system the item belongs to (its Owner), or none; cast once per owner.
  TDatCommonSystem* System() const {
    if (systemSeen_ != Owner || !systemFound_) FindSystem();
    return system_;
  }
  // The item at the same position in the parent system, or none; once per
  // fixed-tree scope.
  virtual TDatCommonSystemItem* InheritedItem() const;

  // The share, the carrier and w_i resolve once per fixed-tree scope.
  double GetShare() const;
  std::string GetSymbol() const override;
  void SetSymbol(const std::string& symbol) override { D_Symbol = symbol; }
  std::string GetWorkParameters() const { return WorkParametersText(); }
  // The text GetWorkParameters answers, where it is kept.
  const std::string& WorkParametersText() const;
  virtual int32_t GetWSymbolCRC32() const;
  virtual double GetW() const;
  // A new carrier drops the typed w_i.
  void SetD_WSymbolCRC32(int32_t crc);
  int32_t GetD_WSymbolCRC32() const { return D_WSymbolCRC32; }
  // The product of the item's partial efficiencies; 1 in the base.
  virtual double GetEtatot() const { return 1.0; }

  // The item's share of the system's areas.
  double GetFh() const;
  double GetFh_use() const;
  double GetF_use() const;

  virtual double GetQN_System() const { return qnSystem_; }
  virtual double GetQK_System() const { return qkSystem_; }
  virtual double GetQP_System() const { return qpSystem_; }
  // The item's share of the system's auxiliary electricity and its primary energy.
  virtual double GetQN_STools() const;
  virtual double GetQK_STools() const { return GetQN_STools(); }
  virtual double GetQP_STools() const;
  double GetQN() const { return AddValues(GetQN_STools(), GetQN_System()); }
  double GetQK() const { return AddValues(GetQK_STools(), GetQK_System()); }
  double GetQP() const { return AddValues(GetQP_STools(), GetQP_System()); }

  // The item calculation: its share of the system's usable energy, the final
  // energy through Etatot and the primary energy through w_i.
  void DataChanged() override;
  // Clears the three computed energies.
  void RecalcRoot() override { ClearEnergies(); }
  void ClearEnergies() { qnSystem_ = qkSystem_ = qpSystem_ = kNoValueFloat; }
  // Forgets what a fixed-tree scope remembered of the item.
  virtual void DropMemos();

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results record, every value through its getter.
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // Copies the item's texts, typed values, choices and energies into D,
  // which may be of another item class.
  virtual void CopyFieldsTo(TDatCommonSystemItem& d) const;

  // The least number of bytes the stored form of an item takes.
  static constexpr int64_t kMinStoredBytes = 5 * 2 + 4 + 3 * 8;

 protected:
  double qnSystem_ = kNoValueFloat, qkSystem_ = kNoValueFloat, qpSystem_ = kNoValueFloat;

 private:
  TFixedTreeMemo<TDatCommonSystemItem*> inherited_;
  TFixedTreeMemo<double> shareMemo_, wMemo_;
  TFixedTreeMemo<int32_t> wSymbolMemo_;
  mutable const TStreamableObject* systemSeen_ = nullptr;
  mutable TDatCommonSystem* system_ = nullptr;
  mutable bool systemFound_ = false;
  void FindSystem() const;
  TDatCommonSystemItem* FindInheritedItem() const;
  double WOf() const;
};

// The inherited item as the class of Item, or none.
template <class T>
const T* InheritedAs(const T& item) {
  return ClassCast<T>(item.InheritedItem());
}

}  // namespace hqz

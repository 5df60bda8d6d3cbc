#pragma once
// The energy-balance results of a build part read back from the results
// file: the seasonal heating balance (TResEo), the certificate's monthly
// heating (TResECerH) and cooling balance (TResECerC). Each keeps the 13
// rows (0 the season, 1..12 the months) and the 20 loss items by component
// type the run wrote, and builds the row, loss and gain lists the balance
// tables show.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogs/physics/building/bc_base.h"
#include "core/objects/dat_object.h"
#include "results/energy/energy_result_rows.h"

namespace hqz {

class TResBuildPartWithE;

class TCustomResE : public TResObject {
  HQZ_CLASS(TCustomResE)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int kRowCount = 13;
  static constexpr int kLossCount = 20;
  static constexpr int kLossGround = 17, kLossVentilation = 18, kLossTotal = 19;

  TCustomResE();
  ~TCustomResE() override;

  double Qh_J = kNoValueFloat, QvMech_J = kNoValueFloat, QInf_J = kNoValueFloat, Qmechinf_J = kNoValueFloat;
  double L = kNoValueFloat, LSet = kNoValueFloat;
  double Qhfcor_J = kNoValueFloat, QvMechfcor_J = kNoValueFloat, QInffcor_J = kNoValueFloat,
         Qmechinffcor_J = kNoValueFloat;

  // False for an empty certificate result made for an older file: it has
  // no rows and no lists.
  bool HasRows() const { return !rows_.empty(); }
  TEResItem& Row(int32_t monthId) { return *rows_.at(static_cast<size_t>(monthId)); }
  const TEResItem& Row(int32_t monthId) const { return *rows_.at(static_cast<size_t>(monthId)); }
  TEResItem* SeasonRow() { return HasRows() ? rows_[0].get() : nullptr; }
  TBCQ_EResSetItem& Loss(int32_t typ) { return *losses_.at(static_cast<size_t>(typ)); }
  const TBCQ_EResSetItem& Loss(int32_t typ) const { return *losses_.at(static_cast<size_t>(typ)); }

  TResBuildPartWithE* OwnerPart() const { return ownerPart_; }
  void SetOwnerPart(TResBuildPartWithE* part) { ownerPart_ = part; }

  virtual double Cm() const { return kNoValueFloat; }
  virtual bool IsHeatingBalance() const { return false; }
  virtual bool IsCoolingBalance() const { return false; }

  // Ld_mcer and L of every row, once (see TEResItem).
  void ComputeSeasonLengths();

  // The rows and losses with the totals, then the closing steps of the
  // class (the season's totals, the lists).
  void LoadExt(TObjectStream& s) override;
  void Load(TObjectStream& s) override { LoadExt(s); }
  // Makes the rows and loss items of a result that is read.
  void MakeRows();

 protected:
  // After the record: the season's Qh and Qhfcor as the totals, each 0 when
  // negative or missing.
  virtual void AfterRead();

 private:
  std::vector<std::unique_ptr<TEResItem>> rows_;
  std::vector<std::unique_ptr<TBCQ_EResSetItem>> losses_;
  TResBuildPartWithE* ownerPart_ = nullptr;  // not owned
};

class TResEo0 : public TCustomResE {
  HQZ_CLASS(TResEo0)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int kGainSum = 0, kGainSun = 1, kGainAdjacent = 2, kGainPeople = 3, kGainHotWater = 4,
                       kGainCooking = 5, kGainLighting = 6, kGainDevices = 7, kGainInternal = 8;

  int32_t Nres = kNoValueInt, FlatsWithChild = kNoValueInt;
  double ResHG = kNoValueFloat, ResHWHG = kNoValueFloat, QHW = kNoValueFloat, Qc = kNoValueFloat,
         Qlight = kNoValueFloat, QlightChild = kNoValueFloat, Qel = kNoValueFloat, HGPeople = kNoValueFloat,
         HGLighting = kNoValueFloat, HGEquipment = kNoValueFloat;

  // Refer to the rows and loss items the object owns; the gains are owned.
  const std::vector<TEResItem*>& Rows() const { return rowList_; }
  const std::vector<TBCQ_EResSetItem*>& Losses() const { return lossList_; }
  const std::vector<std::unique_ptr<THGoResItem>>& Gains() const { return gains_; }

  virtual void BuildLists();
  void AddGain(int32_t typ, double value);

 protected:
  void AfterRead() override;

 private:
  std::vector<TEResItem*> rowList_;
  std::vector<TBCQ_EResSetItem*> lossList_;
  std::vector<std::unique_ptr<THGoResItem>> gains_;
};

// The seasonal heating balance with the inputs of the run's two records.
class TResEo : public TResEo0 {
  HQZ_CLASS(TResEo)
 public:
  static void Publish(TPropertyTable& t);
  int32_t Nflat50 = kNoValueInt, Nflat50_100 = kNoValueInt, Nflat100 = kNoValueInt, NflatChild = kNoValueInt;
  double QHW50_100 = kNoValueFloat, QHW100 = kNoValueFloat, Qc50_100 = kNoValueFloat, Qc100 = kNoValueFloat,
         Qlight50_100 = kNoValueFloat, Qlight100 = kNoValueFloat, Qel50_100 = kNoValueFloat, Qel100 = kNoValueFloat;

  void BuildLists() override;
  // The base record, then the texts of the two input records.
  void LoadExt(TObjectStream& s) override;
};

class TResECerH : public TResEo0 {
  HQZ_CLASS(TResECerH)
 public:
  double Cm() const override;
  bool IsHeatingBalance() const override { return true; }
  void BuildLists() override;
};

class TResECerC : public TResECerH {
  HQZ_CLASS(TResECerC)
 public:
  double Cm() const override;
  bool IsHeatingBalance() const override { return false; }
  bool IsCoolingBalance() const override { return true; }
};

// The record-value block of the two input records, stored by field name
// into the result's published properties ("PF_Nres" into Nres; the
// 50 m2 names into the first flat class).
void ReadEoInputTexts(TObjectStream& s, TResEo0& eo);

// Registers TResEo, TResECerH and TResECerC with the object stream.
void RegisterEnergyResultClasses();

}  // namespace hqz

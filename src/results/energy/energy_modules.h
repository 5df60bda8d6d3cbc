#pragma once
// The result modules of the three energy balances as far as the results
// file needs them: each reads, holds and clears its section (the run's
// calculation parameters), and answers what the balance rows ask of it:
// the climate stations and the certificate's season options. Their tables
// and windows come with the balance-table modules.
#include <string>

#include "results/modules/result_field_values.h"
#include "results/modules/result_module.h"

namespace hqz {

class TCatStMeteoItem;
class TCatStMeteoNewItem;

// The seasonal balance's parameters (record R_ResEo of the run).
class TDM_ResEo : public IResultModule {
 public:
  TDM_ResEo();
  ~TDM_ResEo() override;
  std::string ModuleName() const override { return "DM_ResEo"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;

  const TResFieldValues& Parameters() const { return parameters_; }
  // With the new climate data the old station's name is the new one's.
  std::string MeteoStation() const;
  std::string MeteoStationNew() const { return parameters_.Text("PF_MeteoStationNew"); }
  bool UseNewMeteoData() const { return parameters_.Boolean("PF_Use2025NewMeteoData", false); }
  // The stations of the two catalogues by those names, looked up once until
  // the results are cleared; null when not found.
  const TCatStMeteoItem* OldStation() const;
  const TCatStMeteoNewItem* NewStation() const;

 private:
  TResFieldValues parameters_;
  mutable bool oldLooked_ = false, newLooked_ = false;
  mutable const TCatStMeteoItem* oldStation_ = nullptr;
  mutable const TCatStMeteoNewItem* newStation_ = nullptr;
};

// The certificate's calculation parameters (record R_Res of the run); an
// "HQZ__RES4.00" file has none and keeps the defaults.
class TDM_ResECerH : public IResultModule {
 public:
  TDM_ResECerH();
  ~TDM_ResECerH() override;
  std::string ModuleName() const override { return "DM_ResECerH"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;

  const TResFieldValues& Parameters() const { return parameters_; }
  bool CalcQhAsfh() const { return parameters_.Boolean("PF_CalcQhAsfh", false); }
  bool CalcQcAsfc() const { return parameters_.Boolean("PF_CalcQcAsfc", false); }
  // The certificate's new-format station, looked up once until cleared.
  const TCatStMeteoNewItem* ECerStation() const;

 private:
  TResFieldValues parameters_;
  mutable bool looked_ = false;
  mutable const TCatStMeteoNewItem* station_ = nullptr;
};

// The cooling balance has no parameters of its own: its section is empty.
class TDM_ResECerC : public IResultModule {
 public:
  std::string ModuleName() const override { return "DM_ResECerC"; }
};

// The program's modules while they exist, else null.
const TDM_ResEo* ResEoModule();
const TDM_ResECerH* ResECerHModule();

}  // namespace hqz

#pragma once
// The cooling catalogues: the seasonal energy efficiency ESEER of cold
// generation per kind of cold source and cooling system, and the partial
// efficiencies of regulation and use (C,e), distribution (C,d) and storage
// (C,s) of cold; each a range with a recommended value. The four share one
// file signature.
#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "catalogs/climate/params/range_catalog.h"

namespace hqz {

inline constexpr char kESEERCatFile[] = "Rodzaj_zrodla_chlodu_i_systemu_chlodzenia.eseer";
inline constexpr char kEtaCeCatFile[] = "Rodzaj_instalacji_i_jej_wyposazenie_chlodzenie.etace";
// Without the trailing blank the catalogue's name was once given with: the
// Windows file functions drop it, so files of that name never had it.
inline constexpr char kEtaCdCatFile[] = "Rodzaj_systemu_rozdzialu_chlodzenia.etacd";
inline constexpr char kEtaCsCatFile[] = "Parametry_zasobnika_buforowego_i_jego_usytuowanie_chlodzenie.etacs";

class TCatESEERItem : public TCatRangeItem {
  HQZ_CLASS(TCatESEERItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "ESEER"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaCeItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaCeItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaCe"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaCdItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaCdItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaCd"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaCsItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaCsItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaCs"); }
  TDM_CatParams* ParamModule() const override;
};

// The modules hide the description and re-check the item when a value
// changes.
class TDM_CatCooling : public TDM_CatRange {
  HQZ_CLASS(TDM_CatCooling)
 public:
  TDM_CatCooling() = default;
  explicit TDM_CatCooling(const TRangeCatalogueDef& def);
  void DataModuleCreate() override;
};

class TDM_CatESEER : public TDM_CatCooling {
  HQZ_CLASS(TDM_CatESEER)
 public:
  TDM_CatESEER();
};

class TDM_CatEtaCe : public TDM_CatCooling {
  HQZ_CLASS(TDM_CatEtaCe)
 public:
  TDM_CatEtaCe();
};

// An empty maximum shows the effective recommended value as its default.
class TDM_CatEtaCd : public TDM_CatCooling {
  HQZ_CLASS(TDM_CatEtaCd)
 public:
  TDM_CatEtaCd();
};

class TDM_CatEtaCs : public TDM_CatCooling {
  HQZ_CLASS(TDM_CatEtaCs)
 public:
  TDM_CatEtaCs();
};

// The program's modules; null before they are made.
inline TDM_CatESEER* DM_CatESEER() { return ProgramParamModule<TDM_CatESEER>(); }
inline TDM_CatEtaCe* DM_CatEtaCe() { return ProgramParamModule<TDM_CatEtaCe>(); }
inline TDM_CatEtaCd* DM_CatEtaCd() { return ProgramParamModule<TDM_CatEtaCd>(); }
inline TDM_CatEtaCs* DM_CatEtaCs() { return ProgramParamModule<TDM_CatEtaCs>(); }

}  // namespace hqz

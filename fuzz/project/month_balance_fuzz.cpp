// Feeds arbitrary bytes to the certificate's monthly heating and cooling
// balance of one build part: the first byte sets the three switches of the
// certificate options (time constant per month, the heating and the cooling
// fraction), then come doubles as they lie in the bytes (missing ones 0): the
// heat capacity, the year row's Ht and Hv, and for each month Ht, Hv, Qz, Qw,
// Qg, Qa, QaVmech, QaVInf, QaVmechinf and QHGs. Both balances run a whole
// year in the run's order. Every value of every row and every total must be
// finite (or no value), every F within 0..1; anything else is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "../core/fuzz_support.h"
#include "catalog/catalog_startup.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "records/fields/field_boolean.h"
#include "records/records_startup.h"

namespace {

using namespace hqz;
using R = TECalcResItem;

TDM_DatECer& CertOptions() {
  static TDM_DatECer* cert = [] {
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    StartRecords();
    StartCatalog();
    static TDM_DatECer module;
    InstallStageStandIns(ProjectModules());
    return &module;
  }();
  return *cert;
}

// The doubles of the input in order; 0 once the bytes run out.
class TReader {
 public:
  TReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  double Next() {
    double v = 0;
    if (pos_ + sizeof v <= size_) std::memcpy(&v, data_ + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }

 private:
  const uint8_t* data_;
  size_t size_, pos_ = 0;
};

void Expect(bool ok) {
  if (!ok) std::abort();
}

void ExpectFinite(const TCustomDatE& e) {
  for (int m = 0; m < TCustomDatE::kRowCount; ++m) {
    const R& r = e.Row(m);
    for (double v : {r.Qz, r.Qw, r.Qg, r.Qa, r.QaVmech, r.QaVInf, r.QaVmechinf, r.Qwu, r.Qwob, r.Qwof, r.Qwobz,
                     r.Qworg, r.QPg, r.QPgPiw, r.QSZg, r.QHGs, r.QHGl, r.QHGcw, r.QHGc, r.QHGos, r.QHGel, r.QHGi,
                     r.QHGw, r.QHGsum, r.Qhtsum, r.Qh, r.Etam, r.EA, r.Ev, r.HtEcer, r.HvEcer, r.Hsum, r.CM, r.Tau,
                     r.a, r.Gama, r.F, r.dTLdm86400, r.Qhfcor, r.QaVmechfcor, r.QaVInffcor, r.QaVmechinffcor,
                     r.GetGamaLim()})
      Expect(std::isfinite(v));
    Expect(IsNoValueFloat(r.F) || (r.F >= 0 && r.F <= 1));
  }
  for (double v : {e.L, e.Qh_J, e.QvMech_J, e.QInf_J, e.Qmechinf_J, e.Qhfcor_J, e.QvMechfcor_J, e.QInffcor_J,
                   e.Qmechinffcor_J})
    Expect(std::isfinite(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  hqz::fuzz::StartUtilitiesOnce();
  TDM_DatECer& cert = CertOptions();
  cert.PF_CalcTauForMath->SetAsBoolean((data[0] & 1) != 0);
  cert.PF_CalcQhAsfh->SetAsBoolean((data[0] & 2) != 0);
  cert.PF_CalcQcAsfc->SetAsBoolean((data[0] & 4) != 0);
  TReader in(data + 1, size - 1);
  TDatMultyGroupBuildPart part;
  part.CMH = part.CMC = in.Next();
  const double yearHt = in.Next(), yearHv = in.Next();
  for (TCustomDatE* e : {part.EcerH(), part.EcerC()}) {
    e->YearRow().HtEcer = yearHt;
    e->YearRow().HvEcer = yearHv;
  }
  for (int m = 1; m <= 12; ++m) {
    double terms[10];
    for (double& t : terms) t = in.Next();
    for (TCustomDatE* e : {part.EcerH(), part.EcerC()}) {
      R& r = e->Row(m);
      double* const fields[] = {&r.HtEcer, &r.HvEcer, &r.Qz,     &r.Qw,         &r.Qg,
                                &r.Qa,     &r.QaVmech, &r.QaVInf, &r.QaVmechinf, &r.QHGs};
      for (int i = 0; i < 10; ++i) *fields[i] = terms[i];
      e->CalcTimeConstant(m);
      BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m);
      e->CalcMonth();
    }
  }
  BuildPartGlobals().CalcMonth = 0;
  for (TCustomDatE* e : {part.EcerH(), part.EcerC()}) {
    e->CalcMonthFractions();
    e->ApplyMonthFractions();
    e->SumYear();
    e->SetCorrectedTotals();
    ExpectFinite(*e);
  }
  return 0;
}

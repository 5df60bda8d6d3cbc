// The room group's record in the project file and in the results file.
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

// Stream versions of the project file (0 the newest).
constexpr int kVersion450 = -2, kVersion470 = 0;

// The group's own fields are the value stream of the module's R_Data: a
// group can be neither read nor written without the module.
TQKDBRecord& GroupRecord() {
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  if (!module) throw EStreamError("Room groups cannot be read or written without the room-group module");
  return module->R_Data();
}

}  // namespace

void TDatRoomGroup::Load(TObjectStream& s) {
  TDatBuildPartWithEAndChildren::Load(s);
  // Older files hold the certificate balances of the earlier kinds.
  if (s.Version < kVersion450) SetEcerH(std::make_unique<TDatEcerHRoomGroup>());
  if (s.Version < kVersion470) SetEcerC(std::make_unique<TDatEcerCRoomGroup>());
  SetTreeLevel(s.ReadWord());
  GroupRecord().LoadValuesOf(s, this, false, false);
  ecer_ = std::make_unique<TDatRoomGroupECer>();
  ecer_->SetOwner(this, this);
  if (s.Version >= kVersion450) LoadECerInPart(*ecer_, s);
  gains_ = std::make_unique<TDatHeatGains>(kNoValueInt);
  gains_->SetOwnerPart(this);
  if (s.Version >= kVersion470)
    LoadGainsInPart(*gains_, s);
  else
    SetD_CoolingType(kNoValueInt);
  SetTyp(kItemType);
  SetVisible(true);
}

void TDatRoomGroup::Store(TObjectStream& s) const {
  auto& self = const_cast<TDatRoomGroup&>(*this);
  TQKDBRecord& record = GroupRecord();
  self.BeginUpdate();
  const TFinally unlock([&self] { self.EndUpdate(); });
  TDatBuildPartWithEAndChildren::Store(s);
  s.WriteWord(static_cast<uint16_t>(GetTreeLevel()));
  record.StoreValuesOf(s, &self);
  StoreECerInPart(*ecer_, s);
  StoreGainsInPart(*gains_, s);
}

void TDatRoomGroup::StoreResults(TObjectStream& s) const {
  TDatBuildPartWithEAndChildren::StoreResults(s);
  s.WriteInteger(FlatsNo());
  StoreECerResultsInPart(*ecer_, s);
}

}  // namespace hqz

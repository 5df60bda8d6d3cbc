#pragma once
// The fixed look-ups of the certificate and systems records, each made in
// the holder of its module's records and given to that holder's fields.
namespace hqz {

class TComponent;
class TCustomLookUp;

void AttachSystemLookUps(TComponent& holder);
// The installation and system-count look-ups of the cooling records and the
// look-up of an auxiliary device's use.
void AttachCoolingLookUps(TComponent& holder);
// The global certificate data's; answers its LUp_Functions, of which the
// room's look-up is a part.
TCustomLookUp& AttachGlobalECerLookUps(TComponent& holder);
void AttachZoneECerLookUps(TComponent& holder);
void AttachRoomGroupECerLookUps(TComponent& holder);
void AttachRoomECerLookUps(TComponent& holder, TCustomLookUp& functions);

}  // namespace hqz

#pragma once
// Start-up of the building-physics catalogues: registers their stream
// classes and creates the signature lists of their files and the item
// records of the requirement rows and thermal bridges (calling it again
// changes nothing).

namespace hqz {

// TCatMatLamItem 600, TCatMatRItem 601, TCatMatWPItem 608, TCatMatWPSWItem
// 612, TCatMatWPDWItem 613, TDatMatLayer, TCatBCMultylayerItem 602,
// TCatBCStandardItem 603 and TCatThermalBridgeItem 383.
void RegisterPhysicsClasses();
void StartPhysics();

}  // namespace hqz

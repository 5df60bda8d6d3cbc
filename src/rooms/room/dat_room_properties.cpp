// The room's published properties: the names the room records' fields bind to.
#include <tuple>

#include "core/objects/published.h"
#include "rooms/room/dat_room.h"

namespace hqz {
namespace {

using R = TDatRoom;

}  // namespace

// Three kinds of binding are mixed here. FieldProp and the loop's float entries reach a member
// directly, entries with a getter and a setter go through the accessors, and entries with a getter
// alone register no way to write. Which kind a name gets decides whether setter code runs when the
// property is assigned.
void TDatRoom::Publish(TPropertyTable& t) {
  t.Add(FieldProp<&R::RoomType>("RoomType", TPropKind::Integer));
  t.String("D_RoomTypeStr", &R::GetD_RoomTypeStr, &R::SetD_RoomTypeStr);
  t.String("RoomTypeStr", &R::GetRoomTypeStr);
  // One row yields two properties: the Hs row gives the number D_Hs and the text D_ForHs. The
  // braced list takes its element type from the rows, so a new row must have the same member type
  // and accessor signatures as the others or the loop won't compile.
  for (auto [value, get, set, name] :
       {std::tuple{&R::D_FloorLevel, &R::GetD_ForFloorLevel, &R::SetD_ForFloorLevel, "FloorLevel"},
        std::tuple{&R::D_Hs, &R::GetD_ForHs, &R::SetD_ForHs, "Hs"},
        std::tuple{&R::D_A, &R::GetD_ForA, &R::SetD_ForA, "A"}, std::tuple{&R::D_P, &R::GetD_ForP, &R::SetD_ForP, "P"},
        std::tuple{&R::D_Qhgadd, &R::GetD_ForQhgadd, &R::SetD_ForQhgadd, "Qhgadd"},
        std::tuple{&R::D_TiH, &R::GetD_ForTiH, &R::SetD_ForTiH, "TiH"},
        std::tuple{&R::D_TiC, &R::GetD_ForTiC, &R::SetD_ForTiC, "TiC"},
        std::tuple{&R::D_RadTVIncFProc, &R::GetD_ForRadTVIncFProc, &R::SetD_ForRadTVIncFProc, "RadTVIncFProc"},
        std::tuple{&R::D_QHEAddQProc, &R::GetD_ForQHEAddQProc, &R::SetD_ForQHEAddQProc, "QHEAddQProc"},
        std::tuple{&R::D_QHEAddQ, &R::GetD_ForQHEAddQ, &R::SetD_ForQHEAddQ, "QHEAddQ"}}) {
    // The member pointer is captured by value because the loop's binding ends with the iteration,
    // while the table keeps the lambdas. Assigning this property writes the member without calling
    // a setter, and the casts require the object to be a TDatRoom.
    t.Add({std::string("D_") + name, TPropKind::Float,
           [value = value](const TStreamableObject& o) { return TPropValue(static_cast<const R&>(o).*value); },
           [value = value](TStreamableObject& o, const TPropValue& v) { static_cast<R&>(o).*value = v.AsFloat(); }});
    t.String(std::string("D_For") + name, get, set);
  }
  t.Integer("D_Storey", &R::GetD_Storey, &R::SetD_Storey);
  t.Add(FieldProp<&R::D_RadTVIncF>("D_RadTVIncF", TPropKind::Integer));
  // The same base name can appear twice: D_Hs takes the input, while Hs reads through a getter and
  // has no setter. Code that wants to change the value by name must therefore use the prefixed
  // one.
  t.Float("FloorLevel", &R::GetFloorLevel);
  t.Float("Hs", &R::GetHs);
  t.Float("HK", &R::GetHK);
  t.Integer("Storey", &R::GetStorey);
  t.Float("TGrad", &R::GetTGrad);
  t.Float("Fhcor", &R::GetFhcor);
  t.Float("FhcorAbs", &R::GetFhcorAbs);
  t.Float("QhgOldPerm3", &R::GetQhgOldPerm3);
  t.Float("P", &R::GetP);
  t.Float("A", &R::GetA);
  // The area and perimeter the ground components use: P and A are worked
  // out on every read, so the last used ones are these.
  t.Float("CalculatedP", &R::RoomCalculatedP);
  t.Float("CalculatedA", &R::RoomCalculatedA);
  t.Float("PReal", &R::GetPReal);
  t.Float("AReal", &R::GetAReal);
  t.Float("ZG", &R::GetZG);
  t.Float("ZGW", &R::GetZGW);
  t.Integer("RadTVIncF", &R::GetRadTVIncF);
  t.Float("QHLForShare", &R::GetQHLForShare);
  t.Float("QHLForShareCalc", &R::GetQHLForShareCalc);
  t.Float("QTfh", &R::GetQTfh);
  t.Float("QTfhForBuilding", &R::GetQTfhForBuilding);
  t.Float("QForBuilding", &R::GetQForBuilding);
  t.Float("QfhForBuilding", &R::GetQfhForBuilding);
  t.Float("QHLForBuilding", &R::GetQHLForBuilding);
  // Unlike the results around them, these switches can be assigned, and the assignment goes
  // through the room's setters.
  t.Boolean("SelectRad", &R::GetSelectRad, &R::SetSelectRad);
  t.Boolean("KnownQ", &R::GetKnownQ, &R::SetKnownQ);
  t.Boolean("HasPG", &R::GetHasPG, &R::SetHasPG);
  t.Boolean("HasLoadShares", &R::GetHasLoadShares, &R::SetHasLoadShares);
  t.Boolean("NoTBDetailedAutoGenerate", &R::GetNoTBDetailedAutoGenerate, &R::SetNoTBDetailedAutoGenerate);
  t.Float("d1", &R::Getd1);
  t.Float("d2", &R::Getd2);
  t.Float("HTSum", &R::GetHTSum);
  t.Float("HTEoSumNoGround", &R::GetHTEoSumNoGround);
  t.Float("HTEcerSumNoGround", &R::GetHTEcerSumNoGround);
  t.Float("HTEcerSum", &R::GetHTEcerSum);
  t.Integer("D_Vtype", &R::GetD_Vtype, &R::SetD_Vtype);
  t.Integer("VtypeVisible", &R::GetVtypeVisible);
  t.Float("HVbtr", &R::GetHVbtr);
  t.Float("Nv", &R::GetNv);
  t.Float("Tv", &R::GetTv);
  t.Float("Vv", &R::GetVv);
  t.Float("Qv", &R::GetQv);
  t.String("ProdDescription", &R::GetProdDescription);
  t.String("FloorDisplaySymbol", &R::FloorDisplaySymbol);
  t.String("BuildingZoneDisplaySymbol", &R::BuildingZoneDisplaySymbol);
  t.String("RoomGroupDisplaySymbol", &R::RoomGroupDisplaySymbol);
}

}  // namespace hqz

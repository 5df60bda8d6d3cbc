#pragma once
// The fixture of the build-part tests: the classes registered, the string
// table loaded, a list of all parts and a stand-in room that gives its
// values as the tests set them.
#include <gtest/gtest.h>

#include <memory>

#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/stream/project_parts.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "support/message_test.h"

namespace hqz::test {

// A room as the parts above it see it during a calculation run.
class TStandInRoom : public TCustomDatBuildPart, public IRoomContribution {
 public:
  bool Heated = true, Cooled = false, CooledForECer = false;
  int32_t Vent = kNoValueInt;
  double VexValue = kNoValueFloat, EtaRecup = kNoValueFloat, EtaWG = kNoValueFloat, EtaRecir = kNoValueFloat;
  TRoomLoads ForGroup, ForBuilding;
  TDatEo Eo;
  TDatEcerH EcerH;
  TDatEcerC EcerC;

  bool IsRoom() const override { return true; }
  bool HasOwnVentSystem() const override { return false; }
  // The room computes under its own rules; here its values are what the test set.
  void DataChanged() override { SetCalcState(false); }
  bool IsHeatedRoom() const override { return Heated; }
  bool IsCooledRoom() const override { return Cooled; }
  bool IsCooledForECer() const override { return CooledForECer; }
  const TCustomDatE* RoomEo() const override { return &Eo; }
  const TCustomDatE* RoomEcerH() const override { return &EcerH; }
  const TCustomDatE* RoomEcerC() const override { return &EcerC; }
  int32_t VentType() const override { return Vent; }
  double Vex() const override { return VexValue; }
  double EtaRecupEo() const override { return EtaRecup; }
  double EtaWGEo() const override { return EtaWG; }
  double EtaRecirEo() const override { return EtaRecir; }
  TRoomLoads Loads(bool forGroup) const override { return forGroup ? ForGroup : ForBuilding; }
};

// A room with a typed floor area, volume and temperature.
inline std::unique_ptr<TStandInRoom> MakeRoom(double f, double v, double tiH, bool heated = true) {
  auto room = std::make_unique<TStandInRoom>();
  room->SetD_ForF("x");
  room->D_F = f;
  room->SetD_ForFh("x");
  room->D_Fh = heated ? f : 0;
  room->SetD_ForV("x");
  room->D_V = v;
  room->SetD_ForVh("x");
  room->D_Vh = heated ? v : 0;
  room->TiH = tiH;
  room->Heated = heated;
  return room;
}

// A part directory that nothing is asked of.
class TRecordingNoParts : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream&, int32_t) override {}
  bool SeekPart(TObjectStream&, int32_t) override { return false; }
};

// The parts of the tree by kind.
class TStandInZone : public TDatMultyGroupBuildPart {
 public:
  bool IsZone() const override { return true; }
};
class TStandInGroup : public TDatBuildPartWithEAndChildren {
 public:
  int32_t Flats = 1;
  bool IsRoomGroup() const override { return true; }
  bool SumsRoomValuesForBuilding() const override { return false; }
  int32_t FlatsNo() const override { return Flats; }
};
class TStandInFloor : public TDatBuildPartWithEAndChildren {
 public:
  bool IsFloor() const override { return true; }
};

class TBuildPartTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    RegisterBuildPartClasses();
    ResetBuildPartGlobals();
    BuildPartGlobals().Tree = &tree;
    CoreGlobals().DataVersion = 1;
  }
  void TearDown() override {
    ClearParts();
    ResetBuildPartGlobals();
    CoreGlobals().DataVersion = 0;
    TMessageTest::TearDown();
  }

 public:
  // The part at Level after the parts added before; the fixture owns it and
  // the tree follows the fixture's list.
  template <class T>
  T* Add(std::unique_ptr<T> part, int32_t level) {
    T* added = part.get();
    added->SetTreeLevel(level);
    order_.push_back(added);
    owned_.push_back(std::move(part));
    tree.Follow(order_);
    return added;
  }
  // Frees every part added.
  void ClearParts() {
    tree.Clear();
    order_.clear();
    owned_.clear();
  }

 private:
  std::vector<std::unique_ptr<TCustomDatBuildPart>> owned_;
  std::vector<TCustomDatBuildPart*> order_;

 public:
  TBuildPartTree tree;
};

}  // namespace hqz::test

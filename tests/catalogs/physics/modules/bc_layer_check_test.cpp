// The data check of a multilayer component reports a layer that its U
// would leave out: an unknown material, or one without a usable λ.
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/physics_test.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

// Each case builds its own wall in the physics catalogue and compares the full list of message
// ids, so an extra message fails a case as surely as a missing one.
class TBCLayerCheckTest : public TPhysicsTest {
 protected:
  // Runs the component's own AddErrors through the writer and returns the message ids in the order
  // the writer holds them. The reset comes first because the writer is a member shared by the
  // cases: without it the ids of an earlier wall would stay in the list.
  std::vector<int32_t> Check(TCatBCItem& item) {
    writer.Reset();
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter& w) { item.AddErrors(&w); }, &item);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < writer.Count(); ++i) ids.push_back(writer.Item(i)->MsgId);
    return ids;
  }
  TErrorsWriter writer;
};

TEST_F(TBCLayerCheckTest, LayersLeftOutOfUAreReported) {
  AddLambda("CEGLA", 0.77);
  struct TCase {
    const char* Name;
    const char* Symbol;
    double Lambda;  // of the insulation material; not added for no value
    int32_t Msg;    // 0: passes
  } cases[] = {
      {"a mistyped insulation", "STYRO_TYPO", kNoValueFloat, static_cast<int32_t>(kMsgLayerMaterialUnknown)},
      {"an insulation without λ", "STYRO_BEZ", kNoValueFloat, static_cast<int32_t>(kMsgLayerLambdaMissing)},
      {"an insulation of negative λ", "STYRO_MINUS", -0.04, static_cast<int32_t>(kMsgLayerLambdaMissing)},
      {"a good insulation", "STYRO", 0.04, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // STYRO_TYPO alone stays out of the catalogue. STYRO_BEZ is added even though its λ is no
    // value, which is what separates a missing λ from an unknown material.
    if (std::string(c.Symbol) != "STYRO_TYPO") AddLambda(c.Symbol, c.Lambda);
    TCatBCMultylayerItem& wall = AddComponent(std::string("SZ_") + c.Symbol, bcSZ);
    wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
    wall.AddLayer(wall.CurrentLayers(), c.Symbol, "0.1");
    const std::vector<int32_t> ids = Check(wall);
    if (c.Msg == 0) {
      EXPECT_TRUE(ids.empty());
      continue;
    }
    // The assertion on the whole list also guarantees that Item(0) exists for the next check. The
    // brick layer, with λ 0.77, must add nothing to it.
    ASSERT_EQ(ids, std::vector<int32_t>{c.Msg});
    EXPECT_EQ(writer.Item(0)->Texts, (std::vector<std::string>{c.Symbol, "SZ_" + std::string(c.Symbol)}));
  }
}

}  // namespace
}  // namespace hqz::test

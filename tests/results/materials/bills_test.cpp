// The radiator bill and the product list of a run, built through the room
// module's bill step and read back from what the run writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials_fixture.h"

namespace hqz {
namespace {

// The tests go from Place through Run and Unlock to ReadBack. Run leaves both lists filled and
// locked, and Unlock empties them, so only the returned bytes carry the result over to the reading
// half.
class Bills : public test::TMaterialsTest {};

// The cast is unchecked: it holds because the sizes of a radiator bill line are TRadMatSubItem.
// The caller must already know that the line and the size exist.
TRadMatSubItem& SizeOf(const TResRadSection& bill, int32_t line, int32_t size) {
  return *static_cast<TRadMatSubItem*>(bill.Line(line)->SubItemAt(size));
}

// The values the two G1 emitters of P1 give, whether still in the run or read back.
void ExpectTheG1Line(const TResRadSection& bill) {
  // A failed ASSERT leaves only this helper, not the test that called it, and needs the helper to
  // return void.
  ASSERT_EQ(bill.ResMatItems().ItemsCount(), 1);
  const TRadMatItem& line = *bill.Line(0);
  EXPECT_EQ(line.GetDisplaySymbol(), "G1");
  EXPECT_EQ(line.GetDisplayProducer(), "PROD1");
  // The type is not part of the emitter; 6 is what the fixture gives the catalogue radiator, so
  // this shows that the line reached its catalogue item.
  EXPECT_EQ(line.GetTyp(), 6);
  // One designed and one existing radiator: 5.5 l and 20 kg each.
  EXPECT_EQ(line.Totals.VPro, 5.5);
  // State 0 counts into the Pro totals and state 1 into the Exi totals; V() and M() add the two,
  // 5.5 + 5.5 = 11 and 20 + 20 = 40.
  EXPECT_EQ(line.Totals.VExi, 5.5);
  EXPECT_EQ(line.Totals.MPro, 20.0);
  EXPECT_EQ(line.Totals.MExi, 20.0);
  EXPECT_EQ(line.Totals.V(), 11.0);
  EXPECT_EQ(line.Totals.M(), 40.0);
  ASSERT_EQ(line.SubItemCount(), 1);
  ASSERT_EQ(bill.ResMatItems().SubItemsCount(), 1);
  const TRadMatSubItem& size = SizeOf(bill, 0, 0);
  // The flat table holds the same object as the line's own list, not a copy, and the size points
  // back to its line.
  EXPECT_EQ(bill.ResMatItems().FlatItem(0), &size);
  EXPECT_EQ(size.Owner, &line);
  EXPECT_EQ(size.Nel, 10);
  EXPECT_EQ(size.L, 1.0);
  EXPECT_EQ(size.H, 0.6);
  EXPECT_EQ(size.G, 0.1);
  EXPECT_EQ(size.Conn, 0);
  // Place sets no DN, so it must stay without a value both in the run and after reading.
  EXPECT_TRUE(IsNoValueInt(size.DN));
  EXPECT_EQ(size.CatSymbol, "G1-10");
  EXPECT_EQ(size.ProCount, 1);
  EXPECT_EQ(size.ExiCount, 1);
  EXPECT_EQ(size.GetCount(), 2);
  EXPECT_EQ(size.Totals.VPro, 5.5);
  EXPECT_EQ(size.Totals.VExi, 5.5);
  EXPECT_EQ(size.Totals.MPro, 20.0);
  EXPECT_EQ(size.Totals.MExi, 20.0);
  EXPECT_EQ(size.UniqueSymbol(), "G1/PROD1");
}

void ExpectTheProducer(const TDM_ResProd& products) {
  ASSERT_EQ(products.ResMatItems().ItemsCount(), 1);
  const TProdMatItem& line = *products.Line(0);
  EXPECT_EQ(line.GetDisplaySymbol(), "PROD1");
  EXPECT_EQ(line.ProductSymbol(), "PROD1");
  EXPECT_EQ(line.WWW, "www.prod1.pl");
  EXPECT_EQ(line.Email, "biuro@prod1.pl");
  EXPECT_EQ(line.Phone, "12 345 67 89");
  EXPECT_EQ(line.Fax, "12 345 67 80");
  EXPECT_EQ(line.Address, ToCp1250("ul. Długa 5"));
  EXPECT_EQ(line.Locality, ToCp1250("Kraków"));
  EXPECT_EQ(line.PostCode, "30-001");
}

TEST_F(Bills, TwoEmittersOfOneTypeGiveOneBillLineAndOneProducerLine) {
  TDatRoom* p1 = AddRoom("P1", true);
  // These two differ only in their state, the last number. State does not split a size, so they
  // meet in one size with one designed and one existing piece.
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5.5, 20, 0});
  Place(*p1, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5.5, 20, 1});
  // A room without a valid emitter selection adds nothing.
  TDatRoom* p2 = AddRoom("P2", false);
  // G2 is in the catalogue, so its absence from the bill is due to the room's selection flag
  // alone.
  Place(*p2, {"G2", 8, 0.8, 0.6, 0.1, "G2-8", 4, 15, 0});

  const auto bytes = Run();
  ExpectTheG1Line(*bill);
  ExpectTheProducer(*products);
  EXPECT_TRUE(bill->Busy());
  EXPECT_TRUE(products->Busy());
  // The line's counts are written as the sum of its sizes', and the line
  // is left as it is: a second write gives the same bytes.
  EXPECT_TRUE(IsNoValueInt(bill->Line(0)->ProCount));
  auto again = TObjectStream::CreateMemory();
  bill->WriteResults(*again);
  EXPECT_EQ(again->MemoryData(), bytes.first);
  Unlock();
  EXPECT_FALSE(bill->Busy());
  EXPECT_EQ(bill->ResMatItems().ItemsCount(), 0);
  EXPECT_EQ(products->ResMatItems().ItemsCount(), 0);

  // Besides filling the lists, ReadBack expects each reader to stop exactly at the end of its
  // bytes.
  ReadBack(bytes);
  ExpectTheG1Line(*bill);
  ExpectTheProducer(*products);
  // In the run the line's own counts had no value; here they are the stored sums over its single
  // size, 1 designed and 1 existing.
  EXPECT_EQ(bill->Line(0)->ProCount, 1);
  EXPECT_EQ(bill->Line(0)->ExiCount, 1);
  EXPECT_EQ(bill->Line(0)->GetCount(), 2);
  // The used catalogues hold what the run used, linked to their source items.
  ASSERT_EQ(bill->Cat_Mat().GetCount(), 1);
  // Compared as pointers: the used item must lead to the very item in the source catalogue, not to
  // an equal one.
  EXPECT_EQ(bill->Cat_Mat().UsedItemAt(0)->Link, DM_CatRad()->Cat().FindBySymbol("G1"));
  ASSERT_EQ(products->Cat_Mat().GetCount(), 1);
  EXPECT_EQ(products->Cat_Mat().UsedItemAt(0)->Link, DM_CatProd()->Cat().FindBySymbol("PROD1"));
  // The product list's flat table shows the lines themselves.
  ASSERT_EQ(products->ResMatItems().SubItemsCount(), 1);
  EXPECT_EQ(products->ResMatItems().FlatItem(0), products->Line(0));

  // The same bytes read twice give one set.
  ReadBack(bytes);
  EXPECT_EQ(bill->ResMatItems().ItemsCount(), 1);
  EXPECT_EQ(products->ResMatItems().ItemsCount(), 1);
}

TEST_F(Bills, LinesAndSizesFollowTheRadiatorTheSizeTheConnectionAndTheCatalogueNumber) {
  // An emitter's last two numbers are its state and its connection, the latter 0 when left out.
  // Two G1 emitters that differ only in G1-10 and G1-10B share the line G1 but need two sizes,
  // hence {2}.
  const struct {
    const char* Name;
    std::vector<test::TEmitter> Emitters;
    std::vector<std::string> Lines;
    std::vector<int32_t> Sizes;  // per line
    std::vector<std::string> Producers;
  } cases[] = {
      {"another catalogue number",
       {{"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0}, {"G1", 10, 1.0, 0.6, 0.1, "G1-10B", 5, 20, 0}},
       {"G1"},
       {2},
       {"PROD1"}},
      {"another element count",
       {{"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0}, {"G1", 12, 1.2, 0.6, 0.1, "G1-12", 6, 24, 0}},
       {"G1"},
       {2},
       {"PROD1"}},
      {"another connection",
       {{"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0, 0}, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0, 1}},
       {"G1"},
       {2},
       {"PROD1"}},
      {"two radiators of one producer",
       {{"G2", 8, 0.8, 0.6, 0.1, "G2-8", 4, 15, 0}, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0}},
       {"G1", "G2"},
       {1, 1},
       {"PROD1"}},
      {"a radiator without producer", {{"N1", 6, 0.6, 0.5, 0.1, "N1-6", 3, 10, 0}}, {"N1"}, {1}, {}},
      {"a radiator not in the catalogue", {{"X9", 6, 0.6, 0.5, 0.1, "X9-6", 3, 10, 0}}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Drops the rooms of the previous case, whose emitters would otherwise be billed again. The
    // two lists need no such step, as Run clears them itself.
    rooms->ClearAll();
    TDatRoom* room = AddRoom("P1", true);
    for (const test::TEmitter& e : c.Emitters) Place(*room, e);
    const auto bytes = Run();
    Unlock();
    ReadBack(bytes);
    std::vector<std::string> lines, producers;
    std::vector<int32_t> sizes;
    for (int32_t i = 0; i < bill->ResMatItems().ItemsCount(); ++i) {
      lines.push_back(bill->Line(i)->GetDisplaySymbol());
      sizes.push_back(bill->Line(i)->SubItemCount());
    }
    for (int32_t i = 0; i < products->ResMatItems().ItemsCount(); ++i)
      producers.push_back(products->Line(i)->GetDisplaySymbol());
    // Whole vectors are compared, so order counts too: G2 is placed before G1, yet G1 must come
    // first. N1 gives a line but no producer, and X9 gives nothing at all.
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(sizes, c.Sizes);
    EXPECT_EQ(producers, c.Producers);
  }
}

TEST_F(Bills, ZeroVolumesAndMassesReadBackAsNoValue) {
  TDatRoom* room = AddRoom("P1", true);
  Place(*room, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 0, 0, 0});
  const auto bytes = Run();
  Unlock();
  ReadBack(bytes);
  ASSERT_EQ(bill->ResMatItems().ItemsCount(), 1);
  // Checks the line and its size alike. V() and M() are included because a sum of two missing
  // values must also be missing, not zero.
  for (const TRadMatTotals* totals : {&bill->Line(0)->Totals, &SizeOf(*bill, 0, 0).Totals}) {
    for (const double value : {totals->VPro, totals->VExi, totals->MPro, totals->MExi, totals->V(), totals->M()})
      EXPECT_TRUE(IsNoValueFloat(value)) << value;
  }
  // The piece is still counted although it has no volume or mass; the existing count is 0 and so
  // reads back as no value.
  EXPECT_EQ(SizeOf(*bill, 0, 0).ProCount, 1);
  EXPECT_TRUE(IsNoValueInt(SizeOf(*bill, 0, 0).ExiCount));
}

TEST_F(Bills, ALineWhoseCatalogueRadiatorIsGoneKeepsItsStoredSymbol) {
  TDatRoom* room = AddRoom("P1", true);
  Place(*room, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0});
  const auto bytes = Run();
  Unlock();
  TCat& radiators = DM_CatRad()->Cat();
  // Must come after Run, since a radiator missing from the catalogue is not billed, and before
  // ReadBack, which is where the used item looks for its source.
  radiators.FreeItem(radiators.FindBySymbol("G1"));
  ReadBack(bytes);
  ASSERT_EQ(bill->ResMatItems().ItemsCount(), 1);
  // The symbol now comes from what the section stored, as the link to the source catalogue is
  // null.
  EXPECT_EQ(bill->Line(0)->GetDisplaySymbol(), "G1");
  EXPECT_EQ(bill->Cat_Mat().UsedItemAt(0)->Link, nullptr);
  // The producer's line does not depend on the radiator.
  ExpectTheProducer(*products);
}

}  // namespace
}  // namespace hqz

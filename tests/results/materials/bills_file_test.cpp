// The bill sections of the results file as the Part lays them out, written
// here by hand: what they read, and what damaged forms are refused with.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/base/exception.h"
#include "materials_fixture.h"

namespace hqz {
namespace {

// Class numbers written ahead of a bill line, a size and a producer line. The reader chooses the
// item's class by them, so several of the damaged cases below simply put a valid number where
// another one belongs.
constexpr uint32_t kLine = 400, kSize = 401, kProducer = 351;
// The largest int32_t, used as a count that no stream here could back with items.
constexpr int32_t kBig = 0x7FFFFFFF;

class BillFiles : public test::TMaterialsTest {
 protected:
  // An empty used catalogue, as the writer stores it.
  static std::string EmptyCatalogue() {
    // A real TMatCat writes itself, so only the collection after it is laid out by hand and these
    // tests need not know the catalogue's own format.
    TMatCat cat;
    auto s = TObjectStream::CreateMemory();
    cat.StoreToStream(*s);
    return s->MemoryData();
  }
  // A section: the empty catalogue, then a collection of Count items
  // written by Items.
  static std::string Section(int32_t count, const std::function<void(TObjectStream&)>& items) {
    auto s = TObjectStream::CreateMemory();
    const std::string catalogue = EmptyCatalogue();
    s->Write(catalogue.data(), catalogue.size());
    List(*s, count, items);
    return s->MemoryData();
  }
  // The collection's header is the count twice and then 10. The count is not checked against what
  // items writes, so a test can announce more lines than follow; a null items writes none.
  static void List(TObjectStream& s, int32_t count, const std::function<void(TObjectStream&)>& items) {
    s.WriteInteger(count);
    s.WriteInteger(count);
    s.WriteInteger(10);
    if (items) items(s);
  }
  // A radiator line: key, source symbol, total price, its sizes, the two
  // counts and the four totals.
  static void RadLine(TObjectStream& s, const std::string& key, int32_t sizes,
                      const std::function<void(TObjectStream&)>& items) {
    s.WriteCardinal(kLine);
    s.WriteStr(key);
    s.WriteStr("");
    // Zero is how a missing value is stored: the first test reads this price back as no value, and
    // likewise the existing count and the two zero totals below.
    s.WriteDouble(0);
    List(s, sizes, items);
    s.WriteInteger(3);
    s.WriteInteger(0);
    // Read back as designed volume, existing volume, designed mass and existing mass, so V() is
    // 7.5 and M() is 30.
    for (const double v : {7.5, 0.0, 30.0, 0.0}) s.WriteDouble(v);
  }
  static void RadSize(TObjectStream& s) {
    s.WriteCardinal(kSize);
    s.WriteDouble(120);  // price
    s.WriteStr("uwagi");
    s.WriteStr("G1-10");
    s.WriteInteger(3);
    s.WriteInteger(0);
    s.WriteInteger(10);  // Nel
    for (const double v : {1.0, 0.6, 0.1}) s.WriteDouble(v);
    // The connection takes one byte while its neighbours are integers; a wider write here would
    // shift everything after it.
    s.WriteByte(2);
    s.WriteInteger(15);  // DN
    for (const double v : {7.5, 0.0, 30.0, 0.0}) s.WriteDouble(v);
  }
  static void ProducerLine(TObjectStream& s, const std::string& key) {
    s.WriteCardinal(kProducer);
    s.WriteStr(key);
    s.WriteStr("");
    s.WriteDouble(0);
    // Order alone tells these texts apart: the sixth is read as the locality and the seventh as
    // the post code.
    for (const char* text : {"www.x.pl", "a@x.pl", "1", "2", "ul. A 1", "Opole", "45-001"}) s.WriteStr(text);
  }
  // The module is not cleared first. Nothing clears it between the damaged cases either, so the
  // zero counts checked there are the reader's own doing.
  static void Read(IResultModule& module, const std::string& bytes) {
    auto s = TObjectStream::CreateMemory(bytes);
    module.ReadResults(*s);
  }
};

TEST_F(BillFiles, AHandWrittenRadiatorLineReadsWithEveryField) {
  Read(*bill, Section(1, [](TObjectStream& s) { RadLine(s, "G1", 1, RadSize); }));
  ASSERT_EQ(bill->ResMatItems().ItemsCount(), 1);
  const TRadMatItem& line = *bill->Line(0);
  // No used catalogue item of that symbol: the stored one shows.
  EXPECT_EQ(line.CatItem, nullptr);
  EXPECT_EQ(line.GetDisplaySymbol(), "G1");
  EXPECT_TRUE(IsNoValueFloat(line.TotalPrice));
  EXPECT_EQ(line.ProCount, 3);
  EXPECT_TRUE(IsNoValueInt(line.ExiCount));
  EXPECT_EQ(line.Totals.VPro, 7.5);
  EXPECT_TRUE(IsNoValueFloat(line.Totals.VExi));
  EXPECT_EQ(line.Totals.V(), 7.5);
  EXPECT_EQ(line.Totals.M(), 30.0);
  ASSERT_EQ(line.SubItemCount(), 1);
  const auto& size = *static_cast<const TRadMatSubItem*>(line.SubItemAt(0));
  EXPECT_EQ(size.Price, 120.0);
  EXPECT_EQ(size.Remarks, "uwagi");
  EXPECT_EQ(size.CatSymbol, "G1-10");
  EXPECT_EQ(size.ProCount, 3);
  EXPECT_EQ(size.Nel, 10);
  EXPECT_EQ(size.L, 1.0);
  EXPECT_EQ(size.H, 0.6);
  EXPECT_EQ(size.G, 0.1);
  EXPECT_EQ(size.Conn, 2);
  EXPECT_EQ(size.DN, 15);
  EXPECT_EQ(size.Totals.MPro, 30.0);
}

TEST_F(BillFiles, TheKeyIsSplitAtItsFirstBar) {
  // With two bars in the key, only a split at the first one gives PRODX; a split at the last would
  // leave PRODX|a as the symbol.
  Read(*products, Section(1, [](TObjectStream& s) { ProducerLine(s, "PRODX|a|b"); }));
  ASSERT_EQ(products->ResMatItems().ItemsCount(), 1);
  const TProdMatItem& line = *products->Line(0);
  EXPECT_EQ(line.Symbol, "PRODX");
  // Dropped when the line is bound, found or not.
  EXPECT_EQ(line.ExtraKey, "");
  // PRODX is in neither the empty used catalogue nor the fixture's producers, so the shown text
  // can only come from the line itself.
  EXPECT_EQ(line.GetDisplaySymbol(), "PRODX");
  EXPECT_EQ(line.Locality, "Opole");
  EXPECT_EQ(line.PostCode, "45-001");
}

TEST_F(BillFiles, DamagedSectionsAreRefusedAndLeaveNoLines) {
  // The line count cases end right after the header, the others carry a well-formed item of the
  // wrong class, an item with a bad size count, or a class number nobody knows. All must end in an
  // Exception.
  const struct {
    const char* Name;
    bool Radiators;  // else the product list
    std::string Bytes;
  } cases[] = {
      {"a huge line count", true, Section(kBig, nullptr)},
      {"a negative line count", true, Section(-1, nullptr)},
      {"a huge size count", true, Section(1, [](TObjectStream& s) { RadLine(s, "G1", kBig, nullptr); })},
      {"a producer line in the radiator bill", true, Section(1, [](TObjectStream& s) { ProducerLine(s, "P"); })},
      {"a line among the sizes", true,
       Section(1,
               [](TObjectStream& s) { RadLine(s, "G1", 1, [](TObjectStream& t) { RadLine(t, "G2", 0, nullptr); }); })},
      {"a radiator line in the product list", false,
       Section(1, [](TObjectStream& s) { RadLine(s, "G1", 0, nullptr); })},
      {"an unknown class", false, Section(1, [](TObjectStream& s) { s.WriteCardinal(0x7777); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The two modules have different types, so one operand is cast to the shared base to give the
    // conditional a common type.
    IResultModule& module = c.Radiators ? static_cast<IResultModule&>(*bill) : *products;
    EXPECT_THROW(Read(module, c.Bytes), Exception);
    EXPECT_EQ(bill->ResMatItems().ItemsCount(), 0);
    EXPECT_EQ(bill->ResMatItems().SubItemsCount(), 0);
    EXPECT_EQ(products->ResMatItems().ItemsCount(), 0);
  }
}

TEST_F(BillFiles, EveryTruncatedSectionIsRefused) {
  TDatRoom* room = AddRoom("P1", true);
  Place(*room, {"G1", 10, 1.0, 0.6, 0.1, "G1-10", 5, 20, 0});
  const auto bytes = Run();
  Unlock();
  // Starts at the empty stream and stops one byte short of the full section, which is valid and
  // would not throw. Even the last byte must therefore be required by the reader.
  for (size_t length = 0; length < bytes.first.size(); ++length)
    EXPECT_THROW(Read(*bill, bytes.first.substr(0, length)), Exception) << length;
  for (size_t length = 0; length < bytes.second.size(); ++length)
    EXPECT_THROW(Read(*products, bytes.second.substr(0, length)), Exception) << length;
}

}  // namespace
}  // namespace hqz

/*
 * Tests writing objects to an XML document and reading them back. PutXML writes an element with
 * the class id in RegCode and lets the object's StoreXML fill it; GetXML looks the id up among the
 * registered classes, creates the object and has its LoadXML read the element. Both sides work at
 * the stream's Current node, which the tests place, follow and compare. Strings are code page 1250
 * in memory and UTF-8 in the document. The classes must be registered first, which the fixture's
 * SetUp does.
 */
#include "core/stream/xml_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "core/base/codepage.h"
#include "core/collections/core_classes.h"
#include "core/collections/sorted_collection.h"
#include "core/stream/object_stream.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A point written as two typed values.
class TXmlPoint : public TLinesItem {
  HQZ_CLASS(TXmlPoint)
 public:
  int32_t X = 0;
  std::string Name;
  TXmlPoint() = default;
  TXmlPoint(int32_t x, std::string name) : X(x), Name(std::move(name)) {}
  // The two values become child elements of the point's own element, with no inner wrapper such as
  // collections have.
  void StoreXML(TObjectXMLStream& s) const override {
    s.WriteXMLInteger("X", X);
    s.WriteXMLString("Name", Name);
  }
  // Current must stand on the point's element. The values are found by name, so their order in the
  // document does not matter.
  void LoadXML(TObjectXMLStream& s) override {
    X = std::stoi(s.Current.Child("X").Text());
    Name = s.Current.Child("Name").Text();
  }
};

// Has an id but is left out of SetUp, so that writing it must fail.
class TUnregistered : public TStreamableObject {
  HQZ_CLASS(TUnregistered)
};

// The documents below show ids in decimal: 0x0100AE01 is the 16821761 of each valid TXmlPoint.
HQZ_DEFINE_CLASS(TXmlPoint, TLinesItem, .Code = 0x0100AE01)
HQZ_DEFINE_CLASS(TUnregistered, TStreamableObject, .Code = 0x0100AE02)

int32_t ByX(const TStreamableObject* a, const TStreamableObject* b) {
  // The name plays no part, so two points with X 5 are equal and count as duplicates.
  return static_cast<const TXmlPoint*>(a)->X - static_cast<const TXmlPoint*>(b)->X;
}

class XmlStream : public ::testing::Test {
 protected:
  // Runs before each test of this fixture, so registering the same classes repeatedly has to work.
  void SetUp() override {
    RegisterCoreClasses();
    RegisterStreamable(TXmlPoint::StaticClass());
  }
};

TEST_F(XmlStream, TypedValues) {
  TObjectXMLStream x;
  x.WriteXMLString("Name", ToCp1250("Ściana <zewnętrzna> & \"drzwi\""));
  x.WriteXMLDouble("Area", 12.5);
  x.WriteXMLInteger("Count", -7);
  // This value and the next two sit at the limits of their types: -128 for signed 8 bits, 65535
  // for 16 bits and 255 for 8 bits.
  x.WriteXMLShortInt("Small", -128);
  x.WriteXMLWord("Word", 65535);
  x.WriteXMLByte("Byte", 255);
  x.WriteXMLBoolean("On", true);
  x.WriteXMLBoolean("Off", false);
  x.WriteXMLInteger("Count", 3);  // the same name again: one element, the second value
  // Count keeps the place of its first writing, ahead of Small, though its value was written last.
  // In text the signs < > & are escaped, while quotes stay as they are.
  EXPECT_EQ(x.SaveToString(), R"(<?xml version="1.0"?>
<Root>
	<Name Typ="String">Ściana &lt;zewnętrzna&gt; &amp; "drzwi"</Name>
	<Area Typ="Double">12.5</Area>
	<Count Typ="Integer">3</Count>
	<Small Typ="ShortInt">-128</Small>
	<Word Typ="Word">65535</Word>
	<Byte Typ="Byte">255</Byte>
	<On Typ="Boolean">true</On>
	<Off Typ="Boolean">false</Off>
</Root>
)");
  // Reading gives the text back unescaped and in code page 1250.
  EXPECT_EQ(x.Root().Child("Name").Text(), ToCp1250("Ściana <zewnętrzna> & \"drzwi\""));
  // Doubles come back exactly from the library's text form.
  x.WriteXMLDouble("Area", 0.1);
  EXPECT_EQ(std::stod(x.Root().Child("Area").Text()), 0.1);
  // Writing under a used name with another type has to replace the Typ attribute too, or the text
  // would still be marked Integer.
  x.WriteXMLString("Count", "now a text");
  EXPECT_EQ(x.Root().Child("Count").Attribute("Typ"), "String");
  // Eight different names were written, so the rewrites added no element.
  EXPECT_EQ(x.Root().ChildCount(), 8);
}

// A collection of a point, a collection with a point, and a sorted collection
// with duplicates on holding two equal points.
std::unique_ptr<TObjectCollection> Fixture() {
  auto outer = std::make_unique<TObjectCollection>();
  outer->Insert(std::make_unique<TXmlPoint>(1, "a"));
  auto* inner = outer->Add(std::make_unique<TObjectCollection>());
  inner->Insert(std::make_unique<TXmlPoint>(2, ToCp1250("ż")));
  auto* sorted = outer->Add(std::make_unique<TCompareEventSortedCollection>());
  // The comparison must be in place before the first Insert, since the collection orders its items
  // by it.
  sorted->OnCompare = ByX;
  sorted->SetDuplicates(true);
  sorted->Insert(std::make_unique<TXmlPoint>(5, "first"));
  // An equal item goes in front of the earlier one, so "second" ends up at index 0, as the
  // expected document shows.
  sorted->Insert(std::make_unique<TXmlPoint>(5, "second"));
  return outer;
}

// A collection appears as two elements of the same name: the outer one from PutXML carries
// RegCode, the inner one from StoreXML holds the items and, for the sorted collection, Duplicates.
// The comparison function has no place in the document.
const char* const kFixtureXml = R"(<?xml version="1.0"?>
<Root>
	<TObjectCollection RegCode="150">
		<TObjectCollection>
			<TXmlPoint RegCode="16821761">
				<X Typ="Integer">1</X>
				<Name Typ="String">a</Name>
			</TXmlPoint>
			<TObjectCollection RegCode="150">
				<TObjectCollection>
					<TXmlPoint RegCode="16821761">
						<X Typ="Integer">2</X>
						<Name Typ="String">ż</Name>
					</TXmlPoint>
				</TObjectCollection>
			</TObjectCollection>
			<TCompareEventSortedCollection RegCode="251">
				<TCompareEventSortedCollection Duplicates="true">
					<TXmlPoint RegCode="16821761">
						<X Typ="Integer">5</X>
						<Name Typ="String">second</Name>
					</TXmlPoint>
					<TXmlPoint RegCode="16821761">
						<X Typ="Integer">5</X>
						<Name Typ="String">first</Name>
					</TXmlPoint>
				</TCompareEventSortedCollection>
			</TCompareEventSortedCollection>
		</TObjectCollection>
	</TObjectCollection>
</Root>
)";

TEST_F(XmlStream, NestedCollectionsRoundTrip) {
  TObjectXMLStream x;
  x.PutXML(*Fixture());
  EXPECT_EQ(x.SaveToString(), kFixtureXml);
  // Writing nested objects moves Current down; it has to be back at the root when PutXML returns.
  EXPECT_EQ(x.Current, x.Root());

  TObjectXMLStream r;
  r.LoadFromString(kFixtureXml);
  EXPECT_EQ(r.Current.Name(), "TObjectCollection");
  auto back = std::unique_ptr<TObjectCollection>(dynamic_cast<TObjectCollection*>(r.GetXML().release()));
  ASSERT_TRUE(back);
  EXPECT_FALSE(r.Current);  // past the last element of the document
  ASSERT_EQ(back->Count(), 3);
  // Filling the collection while loading must not count as a change by the user.
  EXPECT_FALSE(back->Modified);
  EXPECT_EQ(static_cast<TXmlPoint*>(back->At(0))->Name, "a");
  auto& inner = dynamic_cast<TObjectCollection&>(*back->At(1));
  EXPECT_EQ(static_cast<TXmlPoint*>(inner.At(0))->Name, ToCp1250("ż"));
  auto& sorted = dynamic_cast<TCompareEventSortedCollection&>(*back->At(2));
  EXPECT_TRUE(sorted.Duplicates);
  ASSERT_EQ(sorted.Count(), 2);
  // The loaded collection has been given no OnCompare, yet the stored order of equal items must
  // survive.
  EXPECT_EQ(static_cast<TXmlPoint*>(sorted.At(0))->Name, "second");

  TObjectXMLStream again;
  again.PutXML(*back);
  EXPECT_EQ(again.SaveToString(), kFixtureXml);
}

TEST_F(XmlStream, OneItemCollectionsAndTheInnerElement) {
  // A collection of one item written with PutXML reads back as that one item,
  // also when the item is itself a collection.
  for (bool nested : {false, true}) {
    // In the nested case the outer collection's single item is also a TObjectCollection element,
    // so unwrapping one level too many would lose it. The item carries RegCode, the inner element
    // does not.
    TObjectCollection c;
    if (nested) {
      c.Add(std::make_unique<TObjectCollection>())->Insert(std::make_unique<TXmlPoint>(4, "i"));
    } else {
      c.Insert(std::make_unique<TXmlPoint>(3, "x"));
    }
    TObjectXMLStream x;
    x.PutXML(c);
    // PutXML left Current at the root, while GetXML expects it on the element to read.
    x.Current = x.Root().FirstChild();
    auto back = std::unique_ptr<TStreamableObject>(x.GetXML());
    auto& read = dynamic_cast<TObjectCollection&>(*back);
    ASSERT_EQ(read.Count(), 1) << nested;
    if (nested) {
      auto& inner = dynamic_cast<TObjectCollection&>(*read.At(0));
      EXPECT_EQ(static_cast<TXmlPoint*>(inner.At(0))->X, 4);
    } else {
      EXPECT_EQ(static_cast<TXmlPoint*>(read.At(0))->X, 3);
    }
  }

  // Written with StoreXML alone the element holds the items directly.
  TObjectCollection c;
  c.Insert(std::make_unique<TXmlPoint>(8, "p"));
  c.Insert(std::make_unique<TXmlPoint>(9, "q"));
  TObjectXMLStream x;
  c.StoreXML(x);
  EXPECT_EQ(x.Root().FirstChild().Name(), "TObjectCollection");
  EXPECT_FALSE(x.Root().FirstChild().HasAttribute("RegCode"));
  TObjectCollection read;
  x.Current = x.Root().FirstChild();
  // There is no inner element here, so LoadXML must take the items straight from Current.
  read.LoadXML(x);
  EXPECT_EQ(read.Count(), 2);

  // A sorted collection read from a document without the attribute keeps its Duplicates.
  TCompareEventSortedCollection s;
  s.Duplicates = true;
  // The stream was just read from, so Current is put back on the same element.
  x.Current = x.Root().FirstChild();
  s.LoadXML(x);
  EXPECT_TRUE(s.Duplicates);
  EXPECT_EQ(s.Count(), 2);
}

TEST_F(XmlStream, CurrentNodeAfterLoading) {
  TObjectXMLStream x;
  // With no child element to stand on, Current falls back to the root.
  x.LoadFromString("<Root/>");
  EXPECT_EQ(x.Current, x.Root());
  // The comment node is skipped, so Current is the first element, A.
  x.LoadFromString("<Doc><!-- note --><A><A1/><A2/></A><B/></Doc>");
  EXPECT_EQ(x.Current.Name(), "A");
  EXPECT_EQ(x.Root().Name(), "Doc");

  const TXMLNode a = x.Current;
  const TXMLNode a2 = a.Child("A2");
  EXPECT_EQ(TObjectXMLStream::NextNode(a).Name(), "B");
  EXPECT_EQ(TObjectXMLStream::NextNode(a.FirstChild()).Name(), "A2");
  EXPECT_EQ(TObjectXMLStream::NextNode(a2).Name(), "B");  // the parent's next sibling
  // B is the last child and its parent Doc has no sibling, so the result is a null node, as it is
  // for the root and for a null node.
  EXPECT_FALSE(TObjectXMLStream::NextNode(a.NextSibling()));
  EXPECT_FALSE(TObjectXMLStream::NextNode(x.Root()));
  EXPECT_FALSE(TObjectXMLStream::NextNode(TXMLNode()));
}

TEST_F(XmlStream, Errors) {
  TObjectXMLStream x;
  try {
    x.PutXML(TUnregistered());
    FAIL() << "no error";
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -9);
  }
  // The three elements fail in turn: an id that is no number, a number that no class is registered
  // under, and no id at all.
  x.LoadFromString(R"(<Root><TXmlPoint RegCode="abc"/><TXmlPoint RegCode="99"/><TXmlPoint/></Root>)");
  EXPECT_THROW(x.GetXML(), EReadError);
  // A failed GetXML leaves Current on the element it could not read, so one step leads to the next
  // case.
  x.Current = x.Current.NextSibling();
  try {
    x.GetXML();
    FAIL() << "no error";
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -6);
    EXPECT_EQ(e.Message(), "Attempt to read unregistered class 99 from stream");
  }
  x.Current = x.Current.NextSibling();
  EXPECT_THROW(x.GetXML(), EReadError);

  // A collection whose second item fails keeps the first for its owner to free.
  x.LoadFromString(R"(<Root><TObjectCollection><TXmlPoint RegCode="16821761"><X>1</X></TXmlPoint>)"
                   R"(<TXmlPoint RegCode="7"/></TObjectCollection></Root>)");
  TObjectCollection c;
  // The first item lacks a Name element, which is no error; the unknown id 7 of the second is what
  // raises.
  EXPECT_THROW(c.LoadXML(x), EObjectStream);
  EXPECT_EQ(c.Count(), 1);

  // Deep nesting is refused before it exhausts the stack.
  std::string deep;
  // The id 150 is a registered one, so it is the depth of 5000 that gets refused and not the
  // class.
  for (int i = 0; i < 5000; ++i) deep += R"(<TObjectCollection RegCode="150">)";
  for (int i = 0; i < 5000; ++i) deep += "</TObjectCollection>";
  x.LoadFromString("<Root>" + deep + "</Root>");
  x.Current = x.Root().FirstChild();
  EXPECT_THROW(x.GetXML(), EReadError);

  EXPECT_THROW(x.LoadFromString("<Root><unclosed></Root>"), EStreamError);
  // After a failed parse the stream still has a Root element with Current on it.
  EXPECT_EQ(x.Current, x.Root());
  EXPECT_EQ(x.Root().Name(), "Root");
  try {
    x.LoadFromFile("/nonexistent/hqz.xml");
    FAIL() << "no error";
  } catch (const EStreamError& e) {
    EXPECT_NE(e.Message().find("/nonexistent/hqz.xml"), std::string::npos);
  }
}

TEST_F(XmlStream, Files) {
  test::TTempDir dir("hqz_xml_stream");
  const std::string path = dir.File("dane.xml");
  TObjectXMLStream x;
  x.PutXML(*Fixture());
  x.SaveToFile(path);
  TObjectXMLStream r;
  r.LoadFromFile(path);
  // Saving what was loaded gives the same text, so neither the write nor the read changes encoding
  // or indentation.
  EXPECT_EQ(r.SaveToString(), kFixtureXml);
}

// A class id that is missing or no number is damaged data of the file it came from.
TEST_F(XmlStream, ABadClassIdNamesTheFile) {
  test::TTempDir dir("hqz_xml_stream");
  const std::string path = dir.File("dane.xml");
  // "12x" begins with valid digits and must still be refused as a whole; 99999999999 is beyond 32
  // bits.
  for (const char* element : {R"(<TXmlPoint RegCode="abc"/>)", R"(<TXmlPoint RegCode=""/>)", "<TXmlPoint/>",
                              R"(<TXmlPoint RegCode="12x"/>)", R"(<TXmlPoint RegCode="99999999999"/>)"}) {
    test::WriteFileBytes(path, std::string("<Root>") + element + "</Root>");
    TObjectXMLStream x;
    x.LoadFromFile(path);
    try {
      x.GetXML();
      // Unlike FAIL, this does not leave the test, so the remaining elements are still tried.
      ADD_FAILURE() << element << " read";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find("'" + path + "'"), std::string::npos) << e.what();
      EXPECT_NE(e.Message().find("TXmlPoint"), std::string::npos) << e.what();
    }
  }
}

TEST_F(XmlStream, Booleans) {
  struct Case {
    const char* Text;
    bool Ok;
    bool Value;
  };
  const Case cases[] = {{"true", true, true}, {"false", true, false}, {"1", true, true},
                        {"0", true, false},   {"", false, false},     {"yes", false, false}};
  for (const Case& k : cases) {
    // Starts as the opposite of the expected value, so a call that reports success without setting
    // v is caught.
    bool v = !k.Value;
    EXPECT_EQ(TObjectXMLStream::TextToBoolean(k.Text, v), k.Ok) << k.Text;
    if (k.Ok) {
      EXPECT_EQ(v, k.Value) << k.Text;
    }
  }
}

}  // namespace
}  // namespace hqz

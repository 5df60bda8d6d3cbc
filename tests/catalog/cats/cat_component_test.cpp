// The catalogue as a component: owned by its module, found by name, and
// every reference to it or from it cleared when the other side goes away.
#include <gtest/gtest.h>

#include "catalog/catalog_test.h"
#include "catalog/cats/custom_cat.h"

namespace hqz::test {

// A list control of the kind that names a catalogue through its published
// Cat and PicturesCat, and tells the catalogue so.
class TTestCatList : public TComponent {
  HQZ_CLASS(TTestCatList)
 public:
  static void Publish(TPropertyTable& t) {
    for (auto [name, member] : {std::pair{"Cat", &TTestCatList::cat_}, {"PicturesCat", &TTestCatList::pictures_}})
      t.Add({name, TPropKind::Object,
             [member](const TStreamableObject& o) {
               return TPropValue(static_cast<TStreamableObject*>(static_cast<const TTestCatList&>(o).*member));
             },
             [member](TStreamableObject& o, const TPropValue& v) {
               static_cast<TTestCatList&>(o).Point(static_cast<TTestCatList&>(o).*member,
                                                   dynamic_cast<TCustomCat*>(v.AsObject()));
             }});
  }
  ~TTestCatList() override {
    Point(cat_, nullptr);
    Point(pictures_, nullptr);
  }
  TCustomCat* Cat() const { return cat_; }
  TCustomCat* Pictures() const { return pictures_; }
  void SetCat(TCustomCat* cat) { Point(cat_, cat); }
  void SetPictures(TCustomCat* cat) { Point(pictures_, cat); }

 private:
  // The catalogue is told only when neither property names it any more.
  void Point(TCustomCat*& field, TCustomCat* cat) {
    TCustomCat* old = field;
    field = cat;
    if (old && old != cat_ && old != pictures_) old->RemoveReferrer(this);
    if (cat) cat->AddReferrer(this);
  }
  TCustomCat* cat_ = nullptr;
  TCustomCat* pictures_ = nullptr;
};
HQZ_DEFINE_CLASS(TTestCatList, TComponent)

// A type lookup that is a component of its module.
class TTestTypeLookUp : public TComponent, public ICatTypeLookUp {
 public:
  const TCatTypeInfo* FindType(int32_t id) const override { return id == 5 ? &info_ : nullptr; }

 private:
  TCatTypeInfo info_{"Wall", "An outer wall", 7};
};

namespace {

class TCatComponentTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    work = module.CreateComponent<TCat>("Cat");
    index = module.CreateComponent<TIndCat>("IndCat");
    linked = module.CreateComponent<TCat>("LinkedCat");
    pictures = module.CreateComponent<TCat>("PicturesCat");
    work->SetPicturesCat(pictures);
    work->SetIndCat(index);
    work->SetLinkedCat(linked);
    list = module.CreateComponent<TTestCatList>("List");
  }
  TComponent module;
  TCat* work = nullptr;
  TIndCat* index = nullptr;
  TCat* linked = nullptr;
  TCat* pictures = nullptr;
  TTestCatList* list = nullptr;
};

TEST_F(TCatComponentTest, OwnedByItsModuleAndFoundByName) {
  work->InsertItem(MakeItem("W1"));
  EXPECT_EQ(module.FindComponent("cat"), work);
  EXPECT_EQ(work->Owner(), &module);
  EXPECT_EQ(work->QualifiedName(), ".Cat");
  EXPECT_EQ(GetPropValue(*work, "Name").AsString(), "Cat");
  EXPECT_EQ(GetPropValue(*work, "IndCat").AsObject(), index);
  EXPECT_EQ(GetPropValue(*index, "PicturesCat").AsObject(), pictures);  // taken over from the working catalogue
  // An object of another class is refused and the reference stays.
  EXPECT_THROW(SetPropValue(*work, "IndCat", TPropValue(static_cast<TStreamableObject*>(linked))), EConvertError);
  EXPECT_EQ(work->GetIndCat(), index);
  EXPECT_THROW(SetPropValue(*index, "PicturesCat", TPropValue(static_cast<TStreamableObject*>(list))), EConvertError);
  EXPECT_EQ(index->GetPicturesCat(), pictures);
  EXPECT_TRUE(SetPropValue(*work, "IndCat", TPropValue(static_cast<TStreamableObject*>(nullptr))));
  EXPECT_EQ(work->GetIndCat(), nullptr);
  EXPECT_THROW(module.CreateComponent<TCat>("CAT"), EComponentError);
}

TEST_F(TCatComponentTest, ReferrersLoseTheirCatalogueWhenItGoes) {
  list->SetCat(work);
  list->SetPictures(work);
  EXPECT_EQ(work->ReferrerCount(), 1);
  EXPECT_EQ(GetPropValue(*list, "Cat").AsObject(), work);
  module.FreeComponent(work);
  EXPECT_EQ(list->Cat(), nullptr);
  EXPECT_EQ(list->Pictures(), nullptr);

  // A referrer that goes first is forgotten by the catalogue.
  list->SetCat(linked);
  EXPECT_EQ(linked->ReferrerCount(), 1);
  module.FreeComponent(list);
  EXPECT_EQ(linked->ReferrerCount(), 0);
}

TEST_F(TCatComponentTest, ReferencesToAComponentThatGoesAreCleared) {
  TTestTypeLookUp* lookUp = module.CreateComponent<TTestTypeLookUp>("Types");
  work->SetItemsTypeLookUp(lookUp);
  EXPECT_EQ(work->GetTypCaption(5), "Wall");
  module.FreeComponent(lookUp);
  EXPECT_EQ(work->GetItemsTypeLookUp(), nullptr);
  EXPECT_EQ(work->GetTypCaption(5), "");

  module.FreeComponent(index);
  EXPECT_EQ(work->GetIndCat(), nullptr);
  module.FreeComponent(pictures);
  EXPECT_EQ(work->GetPicturesCat(), nullptr);
  module.FreeComponent(linked);
  EXPECT_EQ(work->GetLinkedCat(), nullptr);
  EXPECT_EQ(work->FindBySymbol("anything"), nullptr);

  // The linked catalogue loses its back link when the one before it goes.
  TCat* second = module.CreateComponent<TCat>("Second");
  work->SetLinkedCat(second);
  EXPECT_EQ(second->GetFirstInChain(), work);
  module.FreeComponent(work);
  EXPECT_EQ(second->GetFirstInChain(), second);
}

}  // namespace
}  // namespace hqz::test

#pragma once
// What the picture tests share: a catalogue with a block item "B1", items
// "R1" (picture symbol "P1" in the pictures catalogue) and "R2" (none), an
// item named as the field, and the vector drawing engine as a fake: block
// items are those it knows a picture of, and it notes the hint symbol it is
// asked for. The text field "PF_Sym" takes its values from the catalogue.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "controls/gui/fields/picture_choice.h"
#include "core/collections/core_classes.h"
#include "records/binding/record_fixture.h"
#include "records/fields/field_string.h"

namespace hqz::test {

class TPictureTest : public TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    ResetCatalogGlobals();
    RegisterCoreClasses();
    StartCatalog();
    AddItem(cat, "B1", "blok", "");
    AddItem(cat, "R1", "Grzejnik R1", "P1");
    AddItem(cat, "R2", "Grzejnik R2", "");
    AddItem(cat, "PF_Sym", "po nazwie", "");
    AddItem(pictures, "P1", "obrazek", "");
    cat.SetPicturesCat(&pictures);
    blocks = {{"B1", &pictureB1}, {"P1", &pictureP1}, {"PF_Sym", &pictureB1}};
    PictureEngine().BlockPicture = [this](TCatItem& item, const TStreamableObject*& picture) {
      const auto found = blocks.find(item.GetSymbol());
      if (found == blocks.end()) return false;
      picture = found->second;
      return true;
    };
    PictureEngine().FindHintItem = [this](const std::string& symbol, double factor) {
      hintSymbol = symbol;
      hintFactor = factor;
      return cat.FindBySymbol(symbol);
    };
    field = Add<TDataStringField>("PF_Sym");
    field->SetCat(&cat);
  }
  void TearDown() override {
    PictureEngine() = {};
    field->SetCat(nullptr);
    ResetCatalogGlobals();
    TRecordFixture::TearDown();
  }
  static void AddItem(TCat& into, const std::string& symbol, const std::string& description,
                      const std::string& picture) {
    auto item = std::make_unique<TSDPPicBloCatItem>();
    item->SetSymbol(symbol);
    item->SetDescription(description);
    item->SetPictureSymbol(picture);
    into.InsertItem(std::move(item));
  }

  TCat cat, pictures;
  TComponent pictureB1, pictureP1;
  std::map<std::string, const TStreamableObject*> blocks;
  std::string hintSymbol;
  double hintFactor = 0;
  TDataStringField* field = nullptr;
};

}  // namespace hqz::test

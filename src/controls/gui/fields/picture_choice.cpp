/*
 * Picks the picture to show for a field and the hint that goes with it. A picture field supplies
 * its own value; any other field is first resolved to a catalogue item by its text, its name or a
 * symbol parsed from its hint. A block item supplies its picture directly, while another item
 * leads to a second one, found in the pictures catalogue by its picture symbol. Block pictures and
 * hint lookups go through the one shared engine, whose empty functions count as no answer.
 */
#include "controls/gui/fields/picture_choice.h"

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/fields/field_picture.h"
#include "records/gui/controls/hint_window.h"

namespace hqz {

namespace {

const TStreamableObject* BlockPictureOf(TCatItem& item, bool& isBlock) {
  const TStreamableObject* picture = nullptr;
  const auto& engine = PictureEngine().BlockPicture;
  isBlock = engine && engine(item, picture);
  return isBlock ? picture : nullptr;
}

TCatItem* FindItem(TCustomQKField& field, TPictureSymbolSource source) {
  if (source == pss_Hint) {
    std::string symbol;
    double factor = 0;
    const auto& find = PictureEngine().FindHintItem;
    // A hint that parses but gives no factor counts as factor 1.
    if (!ParseItemHint(field.GetHint(), symbol, factor) || !find) return nullptr;
    return find(symbol, IsNoValueFloat(factor) ? 1.0 : factor);
  }
  auto* cat = dynamic_cast<TCustomCat*>(field.GetCat());
  if (!cat) return nullptr;
  if (source == pss_Name) return cat->FindBySymbol(field.Name());
  const std::string text = field.GetText();
  if (TrimStr(text).empty()) return nullptr;
  return cat->FindBySymbol(text);
}

}  // namespace

TPictureEngine& PictureEngine() {
  static TPictureEngine engine;
  return engine;
}

std::string PictureWndHint(const std::string& hint) {
  std::string text = hint;
  // The mark is two bytes long, and cutting it first drops a carriage return standing before it:
  // "A¤¤B\rC" becomes "B\rC" here and "B" below.
  if (const size_t mark = text.find("\xA4\xA4"); mark != std::string::npos) text.erase(0, mark + 2);
  if (const size_t cr = text.find('\r'); cr != std::string::npos) text.erase(cr);
  return text;
}

TPictureChoice ChoosePicture(TCustomQKField* field, TPictureSymbolSource source, const std::string& hint) {
  TPictureChoice choice{nullptr, hint, false};
  if (auto* pictureField = dynamic_cast<TCustomPictureField*>(field)) {
    choice.Picture = pictureField->GetPictureValue();
  } else if (field) {
    if (TCatItem* item = FindItem(*field, source)) {
      bool isBlock = false;
      choice.Picture = BlockPictureOf(*item, isBlock);
      if (!isBlock) {
        choice.Hint = item->GetDescription();
        choice.ShowHint = true;
        TCustomCat* cat = item->GetCat();
        TCustomCat* pictures = cat ? cat->GetPicturesCat() : nullptr;
        TCatItem* pictureItem = pictures ? pictures->FindBySymbol(item->GetPictureSymbol()) : nullptr;
        choice.Picture = pictureItem ? BlockPictureOf(*pictureItem, isBlock) : nullptr;
      }
    }
  }
  if (!choice.Picture) choice.Hint.clear();
  return choice;
}

}  // namespace hqz

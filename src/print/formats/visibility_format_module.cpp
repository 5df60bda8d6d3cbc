/*
 * Holds the records and fields with which the format trees, the page settings and the sort key are
 * edited. The constructor builds them once; handlers on the fields then supply glyphs, colours and
 * sort keys as the cells are read. The root record describes the columns and the item record takes
 * its looks from it, while the page records are padded so that their value can stand under a
 * device column. One shared module exists at a time; the create and free functions at the end also
 * install and withdraw it as the provider of editor records and forms.
 */
#include "print/formats/visibility_format_module.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "controls/trees/tree_list_data.h"
#include "core/drawing/image_list.h"
#include "core/text/cp1250_literal.h"
#include "print/formats/format_node_images.h"
#include "print/formats/sort_key_columns.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/pull_down_action.h"
#include "shell/resource_modules.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The one module, null before CreateVisibilityFormatModule and after FreeVisibilityFormatModule.
TDM_VisibilityFormat* theModule = nullptr;

// The root's device fields in record order, with their properties and hints.
struct TDeviceColumn {
  TDisplayDevice Device;
  const char* RootName;
  const char* ItemName;
  const char* Property;
  TCpText Hint;
};
// The row order is the order of the columns in both records. The device value, not the row number,
// is the index into rootDevices_ and itemDevices_.
const TDeviceColumn kDeviceColumns[] = {
    {iv_All, "PF_RootIVAll", "PF_IVAll", "IVAll", "Element wszędzie widoczny."_cp},
    {iv_Screen, "PF_RootIVScreen", "PF_IVScreen", "IVScreen", "Element widoczny na ekranie."_cp},
    {iv_Printer, "PF_RootIVPrinter", "PF_IVPrinter", "IVPrinter", "Element widoczny na wydruku."_cp},
    {iv_File, "PF_RootIVFile", "PF_IVFile", "IVFile", "Element zapisywany do pliku."_cp},
    {iv_Excel, "PF_RootIVExcel", "PF_IVExcel", "IVExcel", "Element zapisywany do pliku Excela."_cp},
    {iv_No, "PF_RootIVNo", "PF_IVNo", "IVNo", "Element niewidoczny."_cp},
};

struct TMargin {
  const char* RecordName;
  const char* CaptionName;
  const char* FieldName;
  const char* Property;
  TCpText Caption;
  TCpText Hint;
};
// A row's number is also its index in margins_ and marginFields_.
const TMargin kMargins[TDM_VisibilityFormat::kMarginCount] = {
    {"R_MargT", "PF_LMargT", "PF_MargT", "MargT", "Górny margines"_cp, "¤SYSPIC.PageMargT¤Górny margines, [cm]"_cp},
    {"R_MargB", "PF_LMargB", "PF_MargB", "MargB", "Dolny margines"_cp, "¤SYSPIC.PageMargB¤Dolny margines, [cm]"_cp},
    {"R_MargL", "PF_LMargL", "PF_MargL", "MargL", "Lewy margines"_cp, "¤SYSPIC.PageMargL¤Lewy margines, [cm]"_cp},
    {"R_MargR", "PF_LMargR", "PF_MargR", "MargR", "Prawy margines"_cp, "¤SYSPIC.PageMargR¤Prawy margines, [cm]"_cp},
    {"R_Gutter", "PF_LGutter", "PF_Gutter", "Gutter", "Na oprawę"_cp, "¤SYSPIC.PageGutter¤Na oprawę, [cm]"_cp},
};

// The depth of the format trees' tree lists: every level.
constexpr int32_t kFormatTreeDepth = 1000;

// Entries of a page-format record after its caption and value: hidden
// captions, so that the value can take any column of the device fields.
constexpr int32_t kPageRecordEntries = 9;

// SetRecord puts the field into the record, so the order of these calls settles the positions that
// PadWithCaptions and ShowVisibilityColumns count on.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord& record, const std::string& name) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetRecord(&record);
  return field;
}

// A field that shows the caption of the node linked to its record.
TPropertyStringField* AddNodeCaption(TComponent& owner, TQKDBRecord& record, const char* name) {
  auto* field = AddField<TPropertyStringField>(owner, record, name);
  field->SetValueProperty("Caption");
  // The caption belongs to the node, so the field neither edits nor stores it.
  field->SetReadOnly(true);
  field->SetStoreEnabled(false);
  return field;
}

TLabelField* AddCaption(TComponent& owner, TQKDBRecord& record, const std::string& name, const std::string& caption) {
  auto* field = AddField<TLabelField>(owner, record, name);
  field->SetCaption(caption);
  return field;
}

// Fills the record with hidden captions up to kPageRecordEntries entries.
void PadWithCaptions(TComponent& owner, TQKDBRecord& record, const std::string& prefix) {
  // A margin record comes here with a caption and a value, so the loop runs from 2 to 8 and adds
  // seven hidden captions, for instance PF_LMargT2 to PF_LMargT8, nine entries in all. The
  // position is part of the name, which keeps the names apart within a record.
  for (int32_t i = record.GetFieldCount(); i < kPageRecordEntries; ++i)
    AddCaption(owner, record, prefix + std::to_string(i), {})->SetVisible(false);
}

// The pull-down list of the sort key: LookUp under the place the control gives.
void OpenColumnsPullDown(TCustomQKField& field, TLookUp& lookUp, const TQKFieldSetTextCallback& onSetText, int32_t x,
                         int32_t y, int32_t w, int32_t h) {
  // Without installed pop-ups the request is dropped and the field keeps its text.
  IActionPopUps* popUps = InstalledActionPopUps();
  if (!popUps) return;
  // The caller's callback has precedence. The replacement writes the chosen text into the field
  // and holds it by reference, so the field must outlive the open list.
  TSetTextEvent choice = onSetText;
  if (!choice)
    choice = [&field](TStreamableObject*, const std::string& text, const std::string& prefix) {
      field.SetTextFromPullDown(text, prefix);
    };
  popUps->PopUpAt(lookUp, x, y, w, h, field.LookUpReturnStr, choice);
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_VisibilityFormat, TComponent)

TDM_VisibilityFormat::TDM_VisibilityFormat(const TDM_Styles* styles) : images_(MakeFormatNodeImages()) {
  SetName("DM_VisibilityFormat");
  // The styles are optional: without them, or without one of the two names, the colour keeps its
  // initial value.
  if (styles) {
    if (const TCellStyle* style = styles->Style("St_FormatSelected")) selectedColour_ = style->Color;
    if (const TCellStyle* style = styles->Style("St_FormatUnselected")) unselectedColour_ = style->Color;
  }
  // The records come before the tree data, which needs item_ for its columns. BuildPageRecords
  // hands out images_, which the initializer list has already made.
  BuildFormatRecords();
  BuildPageRecords();
  BuildCompareKey();
  format_ = CreateComponent<TQKTreeListData>("TLD_Format");
  format_->SetDataOwnsCollection(true);
  format_->SetShowUnits(false);
  format_->SetDragEnabled(false);
  format_->SetMaxDisplayLevel(kFormatTreeDepth);
  format_->SetQKDBColumnsRecord(item_);
}

// The form is let go here, while the records and images of the module still exist.
TDM_VisibilityFormat::~TDM_VisibilityFormat() { ReleaseTabFormatForm(); }

void TDM_VisibilityFormat::BuildFormatRecords() {
  // Without the system module the device fields get a null lookup.
  TLookUp* check = DM_System() ? &DM_System()->LUp_Check() : nullptr;
  rootItem_ = CreateComponent<TQKDBRecord>("R_RootItemVisility");
  item_ = CreateComponent<TQKDBRecord>("R_ItemVisility");
  label_ = CreateComponent<TQKDBRecord>("R_Label");

  rootCaption_ = AddNodeCaption(*this, *rootItem_, "PF_RootIVCaption");
  rootCaption_->SetCaption("Opis"_cp);
  rootCaption_->SetHint("Opis elementu"_cp);
  rootCaption_->SetDisplayStyle(dsCaptionGlyph);
  // For a linked object that is not a format node the default drawing takes over. Otherwise the
  // glyph points at the node's own bitmap, so no copy is made and the node must live while it is
  // drawn; the node's index serves as the glyph's id.
  rootCaption_->OnGetGlyph = [](TCustomQKField& sender, bool, const TBitmap*& glyph, int64_t& id,
                                bool& useDefaultProc) {
    auto* node = dynamic_cast<TCustomItemViewFormat*>(sender.GetLinkedObject());
    useDefaultProc = !node;
    if (!node) return;
    glyph = &node->GetBitmap();
    id = node->Index;
  };
  itemCaption_ = AddNodeCaption(*this, *item_, "PF_IVCaption");
  // Reading the text is used as the moment to set the cell's colour. The text itself still comes
  // from the default procedure, which is why useDefaultProc stays true.
  const auto onDeviceText = [this](TCustomQKField& sender, std::string&, bool, bool& useDefaultProc) {
    SetDeviceColour(sender);
    useDefaultProc = true;
  };
  std::array<TCustomQKField*, 6> rootInOrder{};
  for (size_t i = 0; i < std::size(kDeviceColumns); ++i) {
    const TDeviceColumn& column = kDeviceColumns[i];
    auto* root = AddField<TPropertyBooleanField>(*this, *rootItem_, column.RootName);
    root->SetValueProperty(column.Property);
    root->SetHint(column.Hint);
    root->SetLookUp(check);
    root->SetDisplayStyle(dsGlyph);
    root->SetAlignment(taCenter);
    // The field is entered twice: by device value for later access, and by row number so that the
    // item fields below can find their source.
    rootDevices_[column.Device] = rootInOrder[i] = root;
  }
  // This field and the read-only one after it must remain the last two of the record, as
  // ShowVisibilityColumns leaves them out by counting from the end.
  rootAdd_ = AddCaption(*this, *rootItem_, "PF_RootIVAdd", {});
  auto* rootReadOnly = AddField<TPropertyBooleanField>(*this, *rootItem_, "PF_RootIVReadOnly");
  rootReadOnly->SetValueProperty("IVReadOnly");
  rootReadOnly->SetStoreEnabled(false);

  // The rows take what they show from the columns' fields.
  constexpr TInherOptions kFromRoot =
      InherBit(io_Caption) | InherBit(io_Hint) | InherBit(io_LookUp) | InherBit(io_Visible);
  // The source and the options have to be set before CopyInheritedProperties, which works from
  // both.
  itemCaption_->SetSourceField(rootCaption_);
  itemCaption_->SetInherOptions(kFromRoot | InherBit(io_DisplayStyle));
  itemCaption_->CopyInheritedProperties();
  // The handler is not among the inherited options, so it is assigned separately.
  itemCaption_->OnGetGlyph = rootCaption_->OnGetGlyph;
  for (size_t i = 0; i < std::size(kDeviceColumns); ++i) {
    const TDeviceColumn& column = kDeviceColumns[i];
    auto* field = AddField<TPropertyBooleanField>(*this, *item_, column.ItemName);
    // The property is set for each row field itself; only looks, hint, lookup and visibility come
    // from the root field.
    field->SetValueProperty(column.Property);
    field->SetSourceField(rootInOrder[i]);
    field->SetInherOptions(kFromRoot | InherBit(io_DisplayStyle) | InherBit(io_Alignment));
    field->CopyInheritedProperties();
    itemDevices_[column.Device] = field;
  }
  auto* itemReadOnly = AddField<TPropertyBooleanField>(*this, *item_, "PF_IVReadOnly");
  itemReadOnly->SetValueProperty("IVReadOnly");
  itemReadOnly->SetStoreEnabled(false);
  // The read-only flag stays in the record without taking up a column in the tree.
  itemReadOnly->SetColumnVisible(false);

  // The screen, printer, file and Excel cells show whether they are chosen.
  for (TDisplayDevice device : {iv_Screen, iv_Printer, iv_File, iv_Excel})
    for (TCustomQKField* field : {rootDevices_[device], itemDevices_[device]}) field->OnGetText = onDeviceText;

  // The label shows the same caption and glyph as the tree, for a node linked to a record of its
  // own.
  TCustomQKField* label = AddNodeCaption(*this, *label_, "L_Label");
  label->SetDisplayStyle(dsCaptionGlyph);
  label->OnGetGlyph = rootCaption_->OnGetGlyph;
}

void TDM_VisibilityFormat::BuildPageRecords() {
  pageLayouts_ = CreateComponent<TLookUp>("LUp_PageLayout");
  // The lookup gets a bare pointer; the module keeps the list in images_.
  pageLayouts_->SetImages(images_.get());
  // The ids 0, 1 and 2 are what the field exchanges with PageLayoutAsInt, since it works in
  // vmItemId mode. Changing an id changes the meaning of the node's value, whereas the captions
  // can change freely.
  FillLookUp(*pageLayouts_, {{"Domyslny"_cp, 0, ""_cp, ""_cp, kImagePageFormat},
                             {"Jak poprzedni"_cp, 1, ""_cp, ""_cp, kImagePageHeader},
                             {"Niestandardowy"_cp, 2, ""_cp, ""_cp, kImagePageFooter}});
  pageLayout_ = CreateComponent<TQKDBRecord>("R_PageLayout");
  const std::string layoutCaption = "Układ strony"_cp;
  AddCaption(*this, *pageLayout_, "PF_LPageLaout", layoutCaption);
  auto* layout = AddField<TPropertyLookUpField>(*this, *pageLayout_, "PF_PageLayout");
  layout->SetCaption(layoutCaption);
  layout->SetLookUp(pageLayouts_);
  layout->SetValueMode(vmItemId);
  layout->SetValueProperty("PageLayoutAsInt");
  pageLayoutField_ = layout;
  // The padding fills the record up to the length of the root record, so that
  // ShowVisibilityColumns can move the value to any device position.
  PadWithCaptions(*this, *pageLayout_, "PF_LPageLaout");

  for (size_t i = 0; i < kMarginCount; ++i) {
    const TMargin& margin = kMargins[i];
    margins_[i] = CreateComponent<TQKDBRecord>(margin.RecordName);
    AddCaption(*this, *margins_[i], margin.CaptionName, margin.Caption);
    auto* field = AddField<TPropertyFloatField>(*this, *margins_[i], margin.FieldName);
    field->SetCaption(margin.Caption);
    field->SetHint(margin.Hint);
    field->SetUnits("cm");
    field->SetDisplayFormat("0.00 %U");
    // The format with its unit also applies while typing, so a margin of 2.5 keeps the form 2.50
    // cm. Steps are 0.1, and the upper limit is 10.
    field->SetUseDisplayFormatWhenEditing(true);
    field->Increment = 0.1;
    field->SetNumFp(2);
    field->SetMaxValue(10);
    field->SetValueProperty(margin.Property);
    marginFields_[i] = field;
    PadWithCaptions(*this, *margins_[i], margin.CaptionName);
  }
}

void TDM_VisibilityFormat::BuildCompareKey() {
  // The field reads its text through the first lookup, while the pull-down list has the second to
  // itself. A refill caused by a text read therefore leaves the items of an open list alone.
  tabColumns_ = CreateComponent<TLookUp>("LUp_TabColumns");
  tabColumnsPullDown_ = CreateComponent<TLookUp>("LUp_TabColumnsPullDown");
  compareKey_ = CreateComponent<TQKDBRecord>("R_CompareKey");
  auto* key = AddField<TPropertyLookUpField>(*this, *compareKey_, "PF_CompareKey");
  key->SetCaption("Sortuj wg kolumny:"_cp);
  key->SetHint("Wybierz klucz wg którego ma być posortowana tabela."_cp);
  key->SetLookUp(tabColumns_);
  key->SetValueMode(vmItemId);
  key->SetValueProperty("CompareKey");
  compareKeyField_ = key;

  // The keys depend on the table linked at the moment, so they are fetched again on linking, on
  // reading the text and on checking it. FillSortKeyColumns returns early when nothing has
  // changed.
  const auto refill = [this] { FillSortKeyColumns(*tabColumns_, compareKey_->LinkedObject()); };
  compareKey_->OnLinkObject = [refill](TCustomQKDBRecord&) { refill(); };
  key->OnGetText = [refill](TCustomQKField&, std::string&, bool, bool& useDefaultProc) {
    refill();
    useDefaultProc = true;
  };
  // The keys are refreshed, then the default check is skipped and the result is 0 whatever the
  // text is.
  key->OnCheckText = [refill](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
    refill();
    result = 0;
    useDefaultProc = false;
  };
  // The same sort-key image is shown whichever column is chosen, so its index can serve as the id.
  key->OnGetGlyph = [this](TCustomQKField&, bool, const TBitmap*& glyph, int64_t& id, bool& useDefaultProc) {
    glyph = &images_->Image(kImageSortKey);
    id = kImageSortKey;
    useDefaultProc = false;
  };
  const auto pullDown = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string&,
                               int32_t x, int32_t y, int32_t w, int32_t h) {
    // The list is filled just before it opens and so shows the table's titles as they are then.
    FillSortKeyColumns(*tabColumnsPullDown_, compareKey_->LinkedObject());
    OpenColumnsPullDown(sender, *tabColumnsPullDown_, onSetText, x, y, w, h);
  };
  key->OnPullDown = pullDown;
  // A help call carries no place for the list, so zeros are passed for position and size.
  key->OnHelp = [pullDown](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    pullDown(sender, onSetText, text, 0, 0, 0, 0);
  };
}

// The colour follows the field's current value, so the right node must be linked when this is
// called.
void TDM_VisibilityFormat::SetDeviceColour(TCustomQKField& field) const {
  field.SetBackGroundColor(field.GetAsBoolean() ? selectedColour_ : unselectedColour_);
}

// Both records are switched together to keep the header and the rows of the tree in step. The page
// values are then moved under the first visible device: with only the screen and printer bits set,
// the screen field at position 2 is the first, and the page layout and the margins go to index 2.
void TDM_VisibilityFormat::ShowVisibilityColumns(uint8_t deviceBits, bool extraColumn) {
  for (const TDeviceColumn& column : kDeviceColumns) {
    const bool shown = (deviceBits & VisBit(column.Device)) != 0;
    rootDevices_[column.Device]->SetVisible(shown);
    itemDevices_[column.Device]->SetVisible(shown);
  }
  // The device fields lie between the caption and the last two fields.
  int32_t shown = 0;
  int32_t first = -1;
  // The root record has nine fields, so the loop covers 1 to 6: position 0 is the caption, 7 the
  // extra column and 8 the read-only flag. A field added at either end shifts these bounds.
  for (int32_t i = 1; i <= rootItem_->GetFieldCount() - 3; ++i) {
    if (!rootItem_->GetField(i)->GetVisible()) continue;
    ++shown;
    if (first < 0) first = i;
  }
  // The extra column appears only on request and only beside at most one device column.
  rootAdd_->SetVisible(extraColumn && shown <= 1);
  // With no device visible there is no column to stand under, so the page values keep their
  // positions.
  if (first < 0) return;
  pageLayoutField_->SetIndex(first);
  for (TCustomQKField* margin : marginFields_) margin->SetIndex(first);
}

// The node is ignored: one record serves them all, so it shows whichever node was linked to it
// last.
TCustomQKDBRecord* TDM_VisibilityFormat::LabelRecord(TCustomItemViewFormat&) { return label_; }

// This is the record that format_ uses for its columns, again the same for any node.
TCustomQKDBRecord* TDM_VisibilityFormat::VisibilityRecord(TCustomItemViewFormat&) { return item_; }

TDM_VisibilityFormat* DM_VisibilityFormat() { return theModule; }

// A second call returns the existing module and ignores its styles; new colours need the module to
// be freed first.
TDM_VisibilityFormat& CreateVisibilityFormatModule(const TDM_Styles* styles) {
  if (!theModule) {
    theModule = new TDM_VisibilityFormat(styles);
    // The pointer is set before the module is installed, so code reached from here already finds
    // it through DM_VisibilityFormat.
    InstallViewFormatEditorRecords(theModule);
    InstallTabFormatForms(&theModule->TabFormatForms());
  }
  return *theModule;
}

void FreeVisibilityFormatModule() {
  if (!theModule) return;
  // The records are withdrawn first, so that no editor is given one that is about to be deleted.
  InstallViewFormatEditorRecords(nullptr);
  // The window it holds is freed while the module is still the holder.
  theModule->ReleaseTabFormatForm();
  InstallTabFormatForms(nullptr);
  // The pointer is null before the destructor starts, so DM_VisibilityFormat gives null during
  // destruction. The destructor releases the form once more, hence ReleaseTabFormatForm has to
  // cope with a second call.
  delete std::exchange(theModule, nullptr);
}

}  // namespace hqz

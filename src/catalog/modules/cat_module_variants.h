#pragma once
// The generic catalogue module with catalogues beside the main one: a
// documentation catalogue (TDM_CatCustomWithDoc), a catalogue of item
// pictures (TDM_CatCustomWithPic) and a catalogue of block symbols
// (TDM_CatCustomWithBloAndPic). Their files are named after the main
// catalogue's file unless a descendant names them: Abc.ext gives Abc.cdoc,
// Abc_Obrazki.sbl and Abc.sbl. Every operation runs the level above first.
#include <cstdint>
#include <string>

#include "catalog/modules/cat_custom_module.h"
#include "records/binding/field.h"

namespace hqz {

class TObjectCollection;

class TDM_CatCustomWithDoc : public TDM_CatCustom {
  HQZ_CLASS(TDM_CatCustomWithDoc)
 public:
  TDM_CatCustomWithDoc();
  void DataModuleCreate() override;

  void ClearCats() override;
  void OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void FinishLoad(bool withDocs) override;

  // The entry of the symbol in the documentation catalogue (through its
  // recent-items cache); false without one.
  bool FindDocItem(const std::string& symbol, TCatItem*& entry);
  // The documents of the entry of the item's symbol; none without an entry.
  void CatGetDocItems(TCatItem* item, TObjectCollection*& docItems);

  TCat& CatDoc() const { return *catDoc_; }
  TIndCat& IndCatDoc() const { return *indCatDoc_; }

 private:
  TCat* catDoc_ = nullptr;        // owned as a component
  TIndCat* indCatDoc_ = nullptr;  // owned as a component
};

class TDM_CatCustomWithPic : public TDM_CatCustomWithDoc {
  HQZ_CLASS(TDM_CatCustomWithPic)
 public:
  TDM_CatCustomWithPic();
  void DataModuleCreate() override;

  void ClearCats() override;
  void OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void FinishLoad(bool withDocs) override;
  void SaveSymbolCats() override;

  // ---- handlers of the picture catalogue (and of the block catalogue) ----
  // The drawing editor's block record follows the selected picture or block.
  void CatPicturesItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);
  // A list entry drawn as its block symbol, resp. the row height of such lists.
  void CatPicturesDrawCatItem(TCanvas& canvas, const TRect& rect, TCatItem& item);
  void CatPicturesMeasureCatItem(int32_t& height);
  // Both open the picture catalogue on the field's text; a symbol chosen
  // there goes to the field through OnSetText.
  void PF_PictureSymbolPullDown(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                const std::string& text);
  void PF_PictureSymbolHelp(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    PF_PictureSymbolPullDown(sender, onSetText, text);
  }

  TCat& CatPictures() const { return *catPictures_; }
  TIndCat& IndCatPictures() const { return *indCatPictures_; }
  TCatDlg& CatPicturesDlg() { return catPicturesDlg_; }
  TPropertyStringField& PF_PictureSymbol() const { return *pictureSymbol_; }

 protected:
  // The settings and handlers the picture and block catalogues share.
  void SetUpSymbolCat(TCat& cat, TIndCat& indCat, uint8_t id);
  // LoadCat's step for a symbol catalogue: the indexed twin reset, the
  // catalogue read (without messages) when it is empty and Read asks.
  static void LoadSymbolCat(TCat& cat, TIndCat& indCat, bool read);
  // OpenSystemCat's step: the catalogue reset and sorted as asked, the
  // indexed twin read (with messages) when Read asks.
  static void OpenSymbolCat(TCat& cat, TIndCat& indCat, bool sorted, bool read);
  // ClearCats' step: only the predefined items stay.
  static void ClearSymbolCat(TCat& cat);

 private:
  TCat* catPictures_ = nullptr;        // owned as a component
  TIndCat* indCatPictures_ = nullptr;  // owned as a component
  TPropertyStringField* pictureSymbol_ = nullptr;
  TCatDlg catPicturesDlg_;
};

class TDM_CatCustomWithBloAndPic : public TDM_CatCustomWithPic {
  HQZ_CLASS(TDM_CatCustomWithBloAndPic)
 public:
  TDM_CatCustomWithBloAndPic();
  void DataModuleCreate() override;

  void ClearCats() override;
  void OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
  void FinishLoad(bool withDocs) override;
  void SaveSymbolCats() override;

  TCat& CatBlocks() const { return *catBlocks_; }
  TIndCat& IndCatBlocks() const { return *indCatBlocks_; }
  TCatDlg& CatBlocksDlg() { return catBlocksDlg_; }

 private:
  TCat* catBlocks_ = nullptr;        // owned as a component
  TIndCat* indCatBlocks_ = nullptr;  // owned as a component
  TCatDlg catBlocksDlg_;
};

// The name of a file beside a catalogue file: the catalogue file's name
// without its extension (the last dot and what follows), then Tail.
std::string CatFileWithExt(const std::string& fileName, const std::string& tail);

}  // namespace hqz

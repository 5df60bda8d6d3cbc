#pragma once
// The persons catalogue "Ludzie.per": a user catalogue of persons in the
// user's catalogue folder, written and read without a file signature as a
// protected catalogue, with the pictures catalogue "Osoby - Obrazki". The
// certificate keeps its certifier here (RegisterPerson, GetPerson). The
// file holds home addresses, tax numbers and bank accounts: a new one is
// made readable by its owner only. A file that did not read whole is set
// aside under a name of its own before a save writes in its place.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/modules/cat_module_variants.h"
#include "core/stream/object_stream.h"
#include "energy/certificate/stored_picture.h"

namespace hqz {

class IItemFieldStream;
class TCatPersonItem;
class TItemRecord;
class TCompare;
class TLookUp;
class TQKDBRecord;

inline constexpr char kPeopleCatFile[] = "Ludzie.per";
inline constexpr int32_t kPersonClassId = 390;
// "Brak informacji o osobie '!B%S!b'."
inline constexpr int32_t kMsgNoPersonInfo = 2044;
// The permissions of a new persons file.
inline constexpr unsigned kPeopleFileMode = 0600;

class TDM_CatPeople : public TDM_CatCustomWithPic {
  HQZ_CLASS(TDM_CatPeople)
 public:
  TDM_CatPeople();
  ~TDM_CatPeople() override;
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }
  // The item record follows the record of the current item.
  void LinkItem(TCatItem* item) override;
  void UnlinkItem() override;

  // ---- the file ----
  // When the catalogue is empty: "Ludzie.per" read whole, or the catalogue
  // left empty and the file named in the error; then the after-load pass.
  void LoadCatalog(bool sorted);
  // Writes "Ludzie.per" when the catalogue holds persons, or was emptied of
  // the ones its file held; a file that did not read whole is set aside
  // first (the user told once). False when nothing was written.
  bool SaveCatalog();

  // ---- persons ----
  TCatPersonItem* FindPerson(const std::string& displaySymbol);
  TCatPersonItem* FindBySymbol(const std::string& symbol);
  // The person's window in an information window; an unknown symbol shows
  // message 2044 with the trimmed symbol and gives false.
  bool ShowPerson(TComponent* owner, const std::string& symbol);
  void RegisterPerson(const std::string& symbol, const std::string& fullName, const TStoredVectPicture& stamp,
                      double powersDate, const std::string& powersNo);
  // False, with FullName two line feeds, no number and no date (the stamp
  // unchanged), when no person has the symbol as display symbol.
  bool GetPerson(const std::string& symbol, std::string& fullName, TStoredVectPicture& stamp, double& powersDate,
                 std::string& powersNo);
  // The unmirrored block of the pictures catalogue; null for a blank symbol
  // or a symbol that is no block.
  TCatItem* PictureOf(const std::string& pictureSymbol);

  // ---- the item window's links ----
  static bool LinkButtonEnabled(const std::string& text);
  // "http://" and the trimmed address, percent-encoded.
  static std::string PageLink(const std::string& www);
  // "mailto:" with the encoded trimmed address, the program's title as
  // subject and a blank body, so that the address adds no field.
  static std::string MailLink(const std::string& email);
  static bool OpenPage(const std::string& www);
  static bool SendMail(const std::string& email);
  static bool CallSkype(const std::string& number);

  // ---- the window's stored tab ("TabIndex" of "TF_CatPersonItem", store 1) ----
  static constexpr int32_t kPersonWindowPages = 3;
  static int32_t StoredPersonWindowPage();
  static void StorePersonWindowPage(int32_t page);

  // ---- components ----
  // The stored values of a person, as the record value stream.
  TItemRecord& ItemRecord() const { return *itemRecord_; }
  TLookUp& LUp_Title() const { return *titles_; }
  TLookUp& LUp_Positions() const { return *positions_; }
  // The record of the lists of persons shown with other items: symbol,
  // title, names, position, remarks and the information field, which stands
  // for the person's window while a symbol is given.
  TQKDBRecord& R_CatItemLink() const { return *itemLink_; }

 private:
  TFileVerInfo signatures_{"", "", "", "", "", false, nullptr};
  std::unique_ptr<TItemRecord> itemRecord_;
  TLookUp* titles_ = nullptr;     // owned as a component
  TLookUp* positions_ = nullptr;  // owned as a component
  TCompare* compare_ = nullptr;   // owned as a component
  TQKDBRecord* itemLink_ = nullptr;  // owned as a component

  void BuildLinkRecord();
};

// The persons' stored values as the record value stream of the module's
// item record; without the module EStreamError says that persons cannot be
// read or written (Action).
const IItemFieldStream& PersonFieldStream(const char* action);

TDM_CatPeople* DM_CatPeople();
TDM_CatPeople& CreatePeopleModule();
void FreePeopleModule();

// Registers the person class (390).
void StartPeople();

}  // namespace hqz

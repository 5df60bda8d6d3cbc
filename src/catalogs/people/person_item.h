#pragma once
// A person of the persons catalogue: a designer or certifier with the
// number and date of the building qualifications and the stamp picture,
// the work and home contact data and the invoice data. The stored inputs
// begin with D_; the readers without it apply the rules for blank inputs.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/items/address_items.h"
#include "energy/certificate/stored_picture.h"

namespace hqz {

class TCatPersonItem : public TCustomCatFirmOrPersonItem {
  HQZ_CLASS(TCatPersonItem)
 public:
  static constexpr int32_t kMaxSymbolLength = 30;
  static void Publish(TPropertyTable& t);
  TCatPersonItem();

  std::string D_Name, D_FamilyName, D_MobilePhone;
  int32_t D_Title;
  std::string D_HomeWWW, D_HomeEmail, D_HomePhone, D_HomeSkypePhone, D_HomeMobilePhone, D_HomeFax, D_HomeAddress,
      D_HomePostCode, D_HomeLocality;
  int32_t D_HomeCountry;
  std::string PowersNo;
  double PowersDate;
  // Owned; a new person has an empty one.
  TStoredVectPicture DesignerStampPicture;

  // Blank: the display symbol up to its first blank, resp. after it (both
  // empty when the symbol has no blank).
  std::string Name() const;
  std::string FamilyName() const;
  int32_t Title() const { return D_Title; }
  std::string MobilePhone() const { return D_MobilePhone; }
  std::string HomeWWW() const { return D_HomeWWW; }
  std::string HomeEmail() const { return D_HomeEmail; }
  std::string HomePhone() const { return D_HomePhone; }
  std::string HomeSkypePhone() const { return D_HomeSkypePhone; }
  std::string HomeMobilePhone() const { return D_HomeMobilePhone; }
  std::string HomeFax() const { return D_HomeFax; }
  std::string HomeAddress() const { return D_HomeAddress; }
  std::string HomePostCode() const { return D_HomePostCode; }
  std::string HomeLocality() const { return D_HomeLocality; }
  // None: Country.
  int32_t HomeCountry() const;
  // Blank invoice address, post code, locality, country: the home ones.
  std::string InvAddress() const override;
  std::string InvPostCode() const override;
  std::string InvLocality() const override;
  int32_t InvCountry() const override;
  std::string BankName() const { return D_BankName; }
  std::string BankAccount() const { return D_BankAccount; }
  int32_t GetActivities() const { return Activities; }
  void SetActivities(int32_t value) { Activities = value; }

  // The short date, empty for none; a blank or unparsable text sets none.
  std::string PowersDateStr() const;
  void SetPowersDateStr(const std::string& text);

  // D_Description when given, else Name and FamilyName joined by a blank.
  std::string GetDescription() const override;

  // The picture-item fields, the stored values through the persons' item
  // record, then the stamp picture. A stamp with drawing objects cannot be
  // read yet: the read fails.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz

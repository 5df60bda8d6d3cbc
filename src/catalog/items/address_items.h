#pragma once
// Catalogue items of firms and persons: contact and invoicing data beside
// the usual item data, and the older 16-bit catalogue form of such items.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"

namespace hqz {

// Field ids of the address fields in the search-field set of SearchText.
inline constexpr int32_t kSearchAddress = 30, kSearchPhone = 31, kSearchFax = 32, kSearchWWW = 33, kSearchEmail = 34,
                         kSearchInvNIP = 35, kSearchCountry = 36, kSearchSkypePhone = 39;

class TCatAddressItem : public TSDPPicCatItem {
  HQZ_CLASS(TCatAddressItem)
 public:
  static void Publish(TPropertyTable& t);
  TCatAddressItem();

  // Stored values; every text setter trims. Two lines or values are separated by "|".
  std::string D_WWW, D_Email, D_Phone, D_SkypePhone, D_Fax, D_Address, D_PostCode, D_Locality;
  int32_t D_Country;
  std::string D_InvName, D_InvAddress, D_InvPostCode, D_InvLocality, D_InvPerson;
  int32_t D_InvCountry;
  std::string D_InvNIP, D_BankName, D_BankAccount;

  // Sets a stored text, trimmed.
  static void SetText(std::string& field, const std::string& value);

  virtual std::string WWW() const { return D_WWW; }
  virtual std::string Email() const { return D_Email; }
  virtual std::string Phone() const { return D_Phone; }
  virtual std::string SkypePhone() const { return D_SkypePhone; }
  virtual std::string Fax() const { return D_Fax; }
  virtual std::string Address() const { return D_Address; }
  virtual std::string PostCode() const { return D_PostCode; }
  virtual std::string Locality() const { return D_Locality; }
  virtual int32_t Country() const { return D_Country; }
  // Blank: the description.
  virtual std::string InvName() const;
  virtual std::string InvAddress() const;
  virtual std::string InvPostCode() const;
  virtual std::string InvLocality() const;
  virtual std::string InvPerson() const { return D_InvPerson; }
  // None: Country.
  virtual int32_t InvCountry() const;
  virtual std::string InvNIP() const { return D_InvNIP; }

  // The one-line postal address: address, ", " post code, " " locality; an
  // address of two lines gives both lines so, joined by "; ".
  std::string FullAddress() const;
  // After the item fields: the address (field 30), phone (31), Skype phone
  // (39), fax (32), WWW (33), e-mail (34), tax number (35) and the name of
  // the country (36).
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;

  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

class TCustomCatFirmOrPersonItem : public TCatAddressItem {
  HQZ_CLASS(TCustomCatFirmOrPersonItem)
 public:
  int32_t Activities = 0;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz

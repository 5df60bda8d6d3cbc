/*
 * Turns the contact texts of a product line into links and hands them to the launcher; page and
 * mail are tried only when ProducerButtonEnabled accepts the text.
 */
#include "results/materials/product_links.h"

#include "catalogs/physics/modules/prod_module.h"
#include "core/desktop/launcher.h"
#include "core/text/text_utils.h"
#include "results/materials/res_prod_module.h"

namespace hqz {

std::string ProductMailLink(const std::string& email) {
  // Trimmed before encoding, since blanks around the address would otherwise be encoded into it.
  return "mailto:" + MailAddressEncode(TrimStr(email)) + "?subject=" + PercentEncode(" ") +
         "&body=" + PercentEncode(" ");
}

bool OpenProductPage(const TProdMatItem& line) {
  return TDM_CatProd::ProducerButtonEnabled(line.WWW) && OpenUrl(TDM_CatProd::ProducerPageLink(line.WWW));
}

bool SendProductMail(const TProdMatItem& line) {
  return TDM_CatProd::ProducerButtonEnabled(line.Email) && OpenUrl(ProductMailLink(line.Email));
}

bool OpenProductMap(const TProdMatItem& line) { return OpenMapSearch(line.Locality, line.Address); }

}  // namespace hqz

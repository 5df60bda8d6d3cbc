#pragma once
// The links behind a product line's buttons: the producer's page, a mail
// to the producer and the map search of its address. The texts come from
// the results file or the producers' catalogue, so each is encoded as one
// value of its link; all open through the installed launcher.
#include <string>

namespace hqz {

class TProdMatItem;

// "mailto:" with the address encoded as one value, and a blank subject and body.
std::string ProductMailLink(const std::string& email);
// False when the line has no such text or nothing opened.
bool OpenProductPage(const TProdMatItem& line);
bool SendProductMail(const TProdMatItem& line);
// The map search for the line's locality and address.
bool OpenProductMap(const TProdMatItem& line);

}  // namespace hqz

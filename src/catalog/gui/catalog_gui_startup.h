#pragma once
// The catalogue windows' part of start-up: installs the windows the
// catalogue dialogs open and the item forms' factory, and takes them back.
namespace hqz {

void StartCatalogGui();
void StopCatalogGui();

}  // namespace hqz

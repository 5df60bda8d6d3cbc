#pragma once
// The component item windows in start-up: the standard and the multilayer
// component join the item forms' factory by their item classes, and leave it.
namespace hqz {

void StartBuildingForms();
void StopBuildingForms();

}  // namespace hqz

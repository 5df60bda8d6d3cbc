#pragma once
// The physics catalogues' windows in start-up: the radiator item forms
// join the item forms' factory, and leave it.
namespace hqz {

void StartPhysicsGui();
void StopPhysicsGui();

}  // namespace hqz

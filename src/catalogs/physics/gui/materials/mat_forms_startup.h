#pragma once
// The material catalogues' item forms join the item forms' factory by item
// class (homogeneous materials, heterogeneous layers, the three air layers),
// and the main window's materials command opens the materials; both leave
// again.
namespace hqz {

void StartMaterialForms();
void StopMaterialForms();

}  // namespace hqz

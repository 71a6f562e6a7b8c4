#pragma once
// Registers the UI component types under their data names ("Canvas", "Label", "Button", ...).
namespace tf {

void RegisterUiTypes();

} // namespace tf

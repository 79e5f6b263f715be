#pragma once
// Registers the maker of every configuration tool with the main window.
void install_DeviceTools();

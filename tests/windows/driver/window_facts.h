#pragma once
#include <string>
#include <vector>

#include <windows.h>

namespace driver {

// The program's main window, or nullptr while there is none.
HWND FindMainWindow();
// A message box of the program's process, or nullptr.
HWND FindMessageBox(HWND mainWindow);
// The children of parent, in creation (z) order.
std::vector<HWND> Children(HWND parent);
std::string TextOf(HWND window);
// From then on TextOf reads through the Unicode call and gives UTF-8.
void ReadTextsAsUtf8();

// Tab-separated lines on standard output; texts in the program's code page
// (or UTF-8, see ReadTextsAsUtf8).
void PrintWindow(HWND mainWindow);
void PrintControls(HWND mainWindow);
void PrintMessageBox(HWND box);

}  // namespace driver

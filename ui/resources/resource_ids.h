#pragma once
// Identifiers of the program's resources; shared by the resource script and the code.

// The program file's own icon: the lowest number, so that the shell shows it.
#define IDI_PROGRAM 1
// The main window's icon.
#define IDI_WINDOW 2

#pragma once
// The main window's controls, one row each: name, kind, left, top, width and
// height in pixels of the client area, and what the control shows. The rows
// are in creation order, which is also the order of the keyboard focus, and
// each control's id is its row's place, counted from 100. Only the layout
// reads the last column: an expression over the form, `form`.

// clang-format off
#define VELMORA_FORM1_CONTROLS(X)                                             \
    /* name         kind           left  top width height  shows */          \
    X(Bevel1,       Bevel,            5,  45, 364, 124, nullptr)              \
    X(Label1,       Label,           17, 102,  22,  13, texts::kCpuLabel)     \
    X(Label2,       Label,           13, 145,  72,  13, form.Label2)          \
    X(Label3,       Label,          147, 145,  24,  13, texts::kRamLabel)     \
    X(Label4,       Label,          249, 145,  29,  13, texts::kDisksLabel)   \
    X(Label5,       Label,          221,  53,  43,  13, texts::kAddressLabel) \
    X(Label6,       Label,           17,  54,  58,  13, texts::kComputerLabel)\
    X(Label7,       Label,           19,  77,  15,  13, texts::kSystemLabel)  \
    X(Label8,       Label,          220, 146,  15,  13, texts::kMegabytes)    \
    X(Label9,       Label,          334, 146,  15,  13, form.Label9)          \
    X(Button1,      DefaultButton,    5,   8, 106,  31, form.Button1)         \
    X(StaticText2,  StaticText,      41,  76, 320,  18, form.StaticText2)     \
    X(StaticText3,  StaticText,     267,  52,  94,  18, form.StaticText3)     \
    X(StaticText4,  StaticText,      41,  98, 320,  34, form.StaticText4)     \
    X(StaticText5,  StaticText,      89, 143,  50,  18, form.StaticText5)     \
    X(StaticText6,  StaticText,     175, 143,  42,  17, form.StaticText6)     \
    X(StaticText7,  StaticText,     282, 143,  48,  18, form.StaticText7)     \
    X(Button2,      Button,         113,   8, 195,  31, form.Button2)         \
    X(Button3,      Button,         310,   8,  57,  30, form.Button3)         \
    X(StaticText1,  StaticText,      84,  52, 129,  21, form.StaticText1)
// clang-format on

namespace ui::win32 {

// What GetDlgCtrlID gives for each control.
enum class Form1ControlId : int {
    BeforeTheFirstRow = 99,
#define VELMORA_FORM1_CONTROL_ID(name, ...) name,
    VELMORA_FORM1_CONTROLS(VELMORA_FORM1_CONTROL_ID)
#undef VELMORA_FORM1_CONTROL_ID
};

}  // namespace ui::win32

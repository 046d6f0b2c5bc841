#include "ui/win32/form1_layout.h"

#include "texts/literals.h"

namespace ui::win32 {
namespace {

ControlRow Bevel(Place place) { return {ControlKind::Bevel, place, "", nullptr, nullptr}; }
ControlRow Label(Place place, const char* text) { return {ControlKind::Label, place, text, nullptr, nullptr}; }
ControlRow Label(Place place, collect::Field& caption) {
    return {ControlKind::Label, place, nullptr, &caption, nullptr};
}
ControlRow StaticText(Place place, collect::Field& value) {
    return {ControlKind::StaticText, place, nullptr, &value, nullptr};
}
ControlRow Button(Place place, ui::TButton& button, ControlKind kind = ControlKind::Button) {
    return {kind, place, nullptr, nullptr, &button};
}

}  // namespace

std::vector<ControlRow> Form1Controls(ui::TForm1& form) {
    // clang-format off
    return {
        //          left  top width height
        Bevel(      {  5,  45, 364, 124}),                          // Bevel1
        Label(      { 17, 102,  22,  13}, texts::kCpuLabel),        // Label1
        Label(      { 13, 145,  72,  13}, form.Label2),
        Label(      {147, 145,  24,  13}, texts::kRamLabel),        // Label3
        Label(      {249, 145,  29,  13}, texts::kDisksLabel),      // Label4
        Label(      {221,  53,  43,  13}, texts::kAddressLabel),    // Label5
        Label(      { 17,  54,  58,  13}, texts::kComputerLabel),   // Label6
        Label(      { 19,  77,  15,  13}, texts::kSystemLabel),     // Label7
        Label(      {220, 146,  15,  13}, texts::kMegabytes),       // Label8
        Label(      {334, 146,  15,  13}, form.Label9),
        Button(     {  5,   8, 106,  31}, form.Button1, ControlKind::DefaultButton),
        StaticText( { 41,  76, 320,  18}, form.StaticText2),
        StaticText( {267,  52,  94,  18}, form.StaticText3),
        StaticText( { 41,  98, 320,  34}, form.StaticText4),
        StaticText( { 89, 143,  50,  18}, form.StaticText5),
        StaticText( {175, 143,  42,  17}, form.StaticText6),
        StaticText( {282, 143,  48,  18}, form.StaticText7),
        Button(     {113,   8, 195,  31}, form.Button2),
        Button(     {310,   8,  57,  30}, form.Button3),
        StaticText( { 84,  52, 129,  21}, form.StaticText1),
    };
    // clang-format on
}

}  // namespace ui::win32

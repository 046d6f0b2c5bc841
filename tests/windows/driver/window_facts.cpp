/*
 * Finds the program's windows from outside its process and prints their properties as
 * tab-separated lines. The printing functions share small readers for class, style flags and text,
 * and walk child windows through Children. How texts are read depends on one switch for the whole
 * driver, so it has to be set before the first text is printed. The icon of a message box is asked
 * for by a message with a time limit, so a program that does not answer cannot block the driver
 * for good.
 */
#include "window_facts.h"

#include <cstdio>
#include <string>

#include "control_names.h"
#include "utf8_text.h"

namespace driver {
namespace {

// Matches when the bits under mask equal bits. For a single-bit style the two are the same; for a
// numbered type the mask covers the whole field, so that a type with the value 0 can match too.
struct Flag {
    DWORD bits;
    DWORD mask;
    const char* name;
};

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so a window with a caption shows both names.
const Flag kWindowFlags[] = {
    {WS_CHILD, WS_CHILD, "CHILD"},          {WS_VISIBLE, WS_VISIBLE, "VISIBLE"},
    {WS_DISABLED, WS_DISABLED, "DISABLED"}, {WS_BORDER, WS_BORDER, "BORDER"},
    {WS_DLGFRAME, WS_DLGFRAME, "DLGFRAME"}, {WS_THICKFRAME, WS_THICKFRAME, "THICKFRAME"},
    {WS_SYSMENU, WS_SYSMENU, "SYSMENU"},
};
// WS_MINIMIZEBOX and WS_MAXIMIZEBOX share bits with WS_GROUP and WS_TABSTOP.
const Flag kTopLevelFlags[] = {
    {WS_MINIMIZEBOX, WS_MINIMIZEBOX, "MINIMIZEBOX"},
    {WS_MAXIMIZEBOX, WS_MAXIMIZEBOX, "MAXIMIZEBOX"},
};
const Flag kChildFlags[] = {
    {WS_TABSTOP, WS_TABSTOP, "TABSTOP"},
    {WS_GROUP, WS_GROUP, "GROUP"},
};
// The types are numbers, not separate bits: SS_ICON is 3, SS_CENTER 1 and SS_RIGHT 2, so a plain
// bit test would find all three in an icon. The last two entries are real bits and combine with a
// type.
const Flag kStaticFlags[] = {
    {SS_LEFT, SS_TYPEMASK, "SS_LEFT"},
    {SS_CENTER, SS_TYPEMASK, "SS_CENTER"},
    {SS_RIGHT, SS_TYPEMASK, "SS_RIGHT"},
    {SS_ICON, SS_TYPEMASK, "SS_ICON"},
    {SS_LEFTNOWORDWRAP, SS_TYPEMASK, "SS_LEFTNOWORDWRAP"},
    {SS_OWNERDRAW, SS_TYPEMASK, "SS_OWNERDRAW"},
    {SS_ETCHEDFRAME, SS_TYPEMASK, "SS_ETCHEDFRAME"},
    {SS_NOPREFIX, SS_NOPREFIX, "SS_NOPREFIX"},
    {SS_SUNKEN, SS_SUNKEN, "SS_SUNKEN"},
};
// BS_PUSHBUTTON is 0, so only the comparison under the mask can tell it from the other button
// types.
const Flag kButtonFlags[] = {
    {BS_PUSHBUTTON, BS_TYPEMASK, "BS_PUSHBUTTON"},
    {BS_DEFPUSHBUTTON, BS_TYPEMASK, "BS_DEFPUSHBUTTON"},
};
const Flag kExtendedFlags[] = {
    {WS_EX_STATICEDGE, WS_EX_STATICEDGE, "EX_STATICEDGE"}, {WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE, "EX_CLIENTEDGE"},
    {WS_EX_WINDOWEDGE, WS_EX_WINDOWEDGE, "EX_WINDOWEDGE"}, {WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW, "EX_TOOLWINDOW"},
    {WS_EX_APPWINDOW, WS_EX_APPWINDOW, "EX_APPWINDOW"},
};

// Adds to what out already holds, with a space only between names, so several tables can fill one
// string. WS_CHILD with WS_VISIBLE gives "CHILD VISIBLE".
template <std::size_t N>
void AppendFlags(std::string& out, DWORD value, const Flag (&flags)[N]) {
    for (const Flag& flag : flags) {
        if ((value & flag.mask) == flag.bits) {
            if (!out.empty()) out += ' ';
            out += flag.name;
        }
    }
}

std::string ClassOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The names come in a fixed order: general, child or top-level, class, extended. The low bits of a
// style mean different things for each class, so the class decides which table reads them.
std::string FlagsOf(HWND window) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    std::string flags;
    AppendFlags(flags, style, kWindowFlags);
    if (style & WS_CHILD) {
        AppendFlags(flags, style, kChildFlags);
    } else {
        AppendFlags(flags, style, kTopLevelFlags);
    }
    const std::string className = ClassOf(window);
    // Window class names do not depend on case, so neither does the comparison.
    if (lstrcmpiA(className.c_str(), "Static") == 0) AppendFlags(flags, style, kStaticFlags);
    if (lstrcmpiA(className.c_str(), "Button") == 0) AppendFlags(flags, style, kButtonFlags);
    AppendFlags(flags, exStyle, kExtendedFlags);
    return flags;
}

bool textsAsUtf8 = false;

struct BoxSearch {
    DWORD processId;
    HWND found;
};

// EnumWindows calls this for each top-level window, and the search travels in the parameter.
// #32770 is the system's class for dialogs, message boxes included. FALSE ends the enumeration at
// the first match.
BOOL CALLBACK FindBoxOfProcess(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && ClassOf(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

const char* StandardIconName(HICON icon) {
    if (!icon) return "none";
    struct Named {
        LPCSTR id;
        const char* name;
    };
    const Named icons[] = {{IDI_HAND, "error"},
                           {IDI_QUESTION, "question"},
                           {IDI_EXCLAMATION, "warning"},
                           {IDI_ASTERISK, "information"},
                           {IDI_APPLICATION, "application"}};
    for (const Named& named : icons) {
        // Loading a standard icon gives a shared handle, not a new copy, so comparing handles is
        // enough and nothing has to be freed.
        if (LoadIconA(nullptr, named.id) == icon) return named.name;
    }
    // Under Wine each process has its own handles of the standard icons.
    return "shown";
}

}  // namespace

HWND FindMainWindow() { return FindWindowA("TForm1", nullptr); }

// The process id is taken from the main window, so boxes of other programs are passed over.
HWND FindMessageBox(HWND mainWindow) {
    BoxSearch search{0, nullptr};
    GetWindowThreadProcessId(mainWindow, &search.processId);
    EnumWindows(FindBoxOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Direct children only: the walk does not go down into a child's own children.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// Read from the system's copy, so that it works while the program is busy.
std::string TextOf(HWND window) {
    if (textsAsUtf8) return Utf8TextOf(window);
    // Whole, however long: some tests put very long values in the fields.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    // Cuts the buffer to the characters copied, which drops the terminator and also fits a text
    // that became shorter after it was measured.
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

void ReadTextsAsUtf8() { textsAsUtf8 = true; }

void PrintWindow(HWND mainWindow) {
    RECT client;
    GetClientRect(mainWindow, &client);
    RECT frame;
    GetWindowRect(mainWindow, &frame);
    // The distance between the middle of the frame and the middle of the screen: a frame from 312
    // to 712 on a screen 1024 wide gives 512 - 512 = 0.
    const int centreX = (frame.left + frame.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
    const int centreY = (frame.top + frame.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
    std::printf("class\t%s\n", ClassOf(mainWindow).c_str());
    std::printf("title\t%s\n", TextOf(mainWindow).c_str());
    std::printf("client\t%ld\t%ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("flags\t%s\n", FlagsOf(mainWindow).c_str());
    std::printf("visible\t%s\n", IsWindowVisible(mainWindow) ? "yes" : "no");
    std::printf("offcentre\t%d\t%d\n", centreX, centreY);
    const HWND owner = GetWindow(mainWindow, GW_OWNER);
    if (owner) {
        std::printf("owner\t%s\t%s\t%s\t%s\n", ClassOf(owner).c_str(), TextOf(owner).c_str(),
                    IsWindowVisible(owner) ? "visible" : "hidden", FlagsOf(owner).c_str());
        std::printf("owner.owner\t%s\n", GetWindow(owner, GW_OWNER) ? "yes" : "none");
        std::printf("owner.minimized\t%s\n", IsIconic(owner) ? "yes" : "no");
    } else {
        std::printf("owner\tnone\n");
    }
}

void PrintControls(HWND mainWindow) {
    for (HWND child : Children(mainWindow)) {
        const int id = GetDlgCtrlID(child);
        const char* name = ControlNameOf(id);
        RECT rect;
        GetWindowRect(child, &rect);
        // Treats the rectangle as two points and moves them from the screen to the main window's
        // client area, so the output does not depend on where the window stands. A child at 130,
        // 80 in a client area that starts at 100, 50 prints as 30, 30.
        MapWindowPoints(nullptr, mainWindow, reinterpret_cast<POINT*>(&rect), 2);
        // A control that the table does not name goes by its id.
        std::printf("%s\t%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n", name ? name : std::to_string(id).c_str(),
                    ClassOf(child).c_str(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                    FlagsOf(child).c_str(), TextOf(child).c_str());
    }
}

void PrintMessageBox(HWND box) {
    std::printf("title\t%s\n", TextOf(box).c_str());
    const HWND owner = GetWindow(box, GW_OWNER);
    std::printf("owner\t%s\t%s\n", owner ? ClassOf(owner).c_str() : "none", owner ? TextOf(owner).c_str() : "");
    // Kept until the loop is over, so the icon line comes last wherever the icon stands among the
    // children.
    std::string icon = "none";
    for (HWND child : Children(box)) {
        const std::string className = ClassOf(child);
        const DWORD style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        if (lstrcmpiA(className.c_str(), "Button") == 0 && (style & WS_VISIBLE)) {
            std::printf("button\t%s\n", TextOf(child).c_str());
        }
        if (lstrcmpiA(className.c_str(), "Static") == 0 && (style & WS_VISIBLE)) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                DWORD_PTR handle = 0;
                // Without an answer within 5 seconds the handle stays 0, and the icon is reported
                // as none.
                SendMessageTimeoutA(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &handle);
                icon = StandardIconName(reinterpret_cast<HICON>(handle));
            } else {
                // One line per line of the text, without the CR LF between them.
                std::string text = TextOf(child);
                std::size_t start = 0;
                for (;;) {
                    const std::size_t end = text.find("\r\n", start);
                    // For "A\r\nB" the first pass prints A and moves start to 3; the second finds
                    // no further break and prints B. There end is npos, and substr cuts the huge
                    // length down to the rest of the text.
                    std::printf("line\t%s\n", text.substr(start, end - start).c_str());
                    if (end == std::string::npos) break;
                    start = end + 2;
                }
            }
        }
    }
    std::printf("icon\t%s\n", icon.c_str());
}

}  // namespace driver

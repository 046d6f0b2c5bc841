#pragma once
// Every text the program shows or writes, as Windows-1251 bytes.
// The readable form stands beside each; a test pins the bytes.

namespace texts {

// clang-format off
// Report lines
inline constexpr char kReportDateHeading[] = "\xC4\xE0\xED\xED\xFB\xE5 \xED\xE0 ";  // "Данные на "
inline constexpr char kReportComputer[] = "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0: ";  // "Компьютер: "
inline constexpr char kReportSystem[] = "\xCE\xD1       : ";  // "ОС       : "
inline constexpr char kReportAddress[] = "IP-\xE0\xE4\xF0\xE5\xF1 : ";  // "IP-адрес : "
inline constexpr char kReportProcessor[] = "\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0: ";  // "Процессор: "
inline constexpr char kReportFrequency[] = "\xD7\xE0\xF1\xF2\xEE\xF2\xE0  : ";  // "Частота  : "
inline constexpr char kReportMHz[] = " \xCC\xC3\xF6";  // " МГц"
inline constexpr char kReportRating[] = "PR (~)   : ";
inline constexpr char kReportRatingMHz[] = " ~\xCC\xC3\xF6";  // " ~МГц"
inline constexpr char kReportMemory[] = "\xCF\xE0\xEC\xFF\xF2\xFC   : ";  // "Память   : "
inline constexpr char kReportMegabytes[] = " \xCC\xE1";  // " Мб"
inline constexpr char kReportDisks[] = "HDDs     : ";

// Summary values and captions
inline constexpr char kClockPending[] = "??????";
inline constexpr char kClockNotMeasured[] = "~0 !";
inline constexpr char kNoTcpIp[] = "\xED\xE5\xF2 TCP/IP";  // "нет TCP/IP"
inline constexpr char kMegabytes[] = "\xCC\xE1";  // "Мб"
inline constexpr char kGigabytes[] = "\xC3\xE1";  // "Гб"
inline constexpr char kFrequencyCaption[] = "\xD7\xE0\xF1\xF2\xEE\xF2\xE0 (\xCC\xC3\xF6)";  // "Частота (МГц)"
inline constexpr char kRatingCaption[] = "PR (~\xCC\xC3\xF6)";  // "PR (~МГц)"
inline constexpr char kVersionJoin[] = " \xE2\xE5\xF0\xF1\xE8\xFF ";  // " версия "
inline constexpr char kMmxJoin[] = " c ";
inline constexpr char kIntel[] = "Intel";
inline constexpr char kGenuineIntel[] = "GENUINEINTEL";

// Window, About box and application
inline constexpr char kApplicationTitle[] = "\xD1\xE1\xEE\xF0 \xE4\xE0\xED\xED\xFB\xF5";  // "Сбор данных"
// "Сведения (мой сайт - www.velmora.example)"
inline constexpr char kWindowCaption[] =
    "\xD1\xE2\xE5\xE4\xE5\xED\xE8\xFF (\xEC\xEE\xE9 \xF1\xE0\xE9\xF2 - www.velmora.example)";
// "Собрать сведения"
inline constexpr char kCollectButton[] = "\xD1\xEE\xE1\xF0\xE0\xF2\xFC \xF1\xE2\xE5\xE4\xE5\xED\xE8\xFF";
// "Сохранить в файле  C:\SystemData.txt"
inline constexpr char kSaveButton[] =
    "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE2 \xF4\xE0\xE9\xEB\xE5  C:\\SystemData.txt";
inline constexpr char kAboutButton[] = "\xCE...";  // "О..."
inline constexpr char kCpuLabel[] = "CPU";
inline constexpr char kRamLabel[] = "RAM";
inline constexpr char kDisksLabel[] = "HDDs";
inline constexpr char kAddressLabel[] = "IP-\xE0\xE4\xF0\xE5\xF1";  // "IP-адрес"
inline constexpr char kComputerLabel[] = "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0";  // "Компьютер"
inline constexpr char kSystemLabel[] = "OC";
// "Сбор сведений о компьютере"
inline constexpr char kAboutTitle[] =
    "\xD1\xE1\xEE\xF0 \xF1\xE2\xE5\xE4\xE5\xED\xE8\xE9 \xEE \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5";
// "Velmora v.2.3 для Win9X/ME/NT/XP"
inline constexpr char kAboutProduct[] = "Velmora v.2.3 \xE4\xEB\xFF Win9X/ME/NT/XP";
// "   Разработка: команда Velmora, 2026"
inline constexpr char kAboutCredit[] =
    "   \xD0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xEA\xE0: \xEA\xEE\xEC\xE0\xED\xE4\xE0 Velmora, 2026";
inline constexpr char kAboutContact[] = "    support@velmora.example";
// "Прочтите ReadMe.txt для справки"
inline constexpr char kAboutReadMe[] =
    "\xCF\xF0\xEE\xF7\xF2\xE8\xF2\xE5 ReadMe.txt \xE4\xEB\xFF \xF1\xEF\xF0\xE0\xE2\xEA\xE8";
// "А также посетите сайт www.velmora.example"
inline constexpr char kAboutVisit[] =
    "\xC0 \xF2\xE0\xEA\xE6\xE5 \xEF\xEE\xF1\xE5\xF2\xE8\xF2\xE5 \xF1\xE0\xE9\xF2 www.velmora.example";

// Errors
inline constexpr char kInvalidDataType[] = "Invalid data type for '%s'";
inline constexpr char kFailedToGetData[] = "Failed to get data for '%s'";
inline constexpr char kCannotCreateFile[] = "Cannot create file %s";
inline constexpr char kStreamWriteError[] = "Stream write error";
inline constexpr char kSocketsStartFailed[] = "Initializaton of windows sockets failed";
// The program's own end where it can't go on.
inline constexpr char kOutOfMemory[] = "Out of memory";
inline constexpr char kProgramFault[] = "Abnormal program termination";

// Files
inline constexpr char kInteractiveReportPath[] = "C:\\SystemData.txt";
// clang-format on

}  // namespace texts

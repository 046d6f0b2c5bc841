/*
 * Holds the program's wording as one macro list and derives from it the ids, their count and, in
 * tool_texts.cpp, the table of texts and the lookup by name. Code refers to a text by TextId and
 * gives the language when the words are needed; a Message carries an id and its values until then.
 * For a text that depends on a count, CountedText picks the id first and FilledText then puts the
 * count in: 22 reports in Russian take ReadSummaryFew, with "22" as the first value. An entry
 * added to the list reaches all of these without a change elsewhere.
 */
#pragma once
// Every text of velmora-inventory that a person reads, in English and in
// Russian, UTF-8. "{1}", "{2}", ... stand for the values put in; a test pins
// the bytes of each.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/text/language.h"

namespace inventory {

// clang-format off
#define INVENTORY_TEXTS(V) \
    /* The table's columns */ \
    V(ColumnComputer, "Computer", "Компьютер") \
    V(ColumnReportDate, "Report date", "Дата отчёта") \
    V(ColumnSystem, "OS", "ОС") \
    V(ColumnAddress, "IP address", "IP-адрес") \
    V(ColumnProcessor, "Processor", "Процессор") \
    V(ColumnClock, "Clock MHz", "Частота, МГц") \
    V(ColumnClockIsRating, "Clock is an estimate", "Частота оценена") \
    V(ColumnMemory, "Memory MB", "Память, Мб") \
    V(ColumnDisk, "Disk GB", "Диски, Гб") \
    V(ColumnReports, "Reports", "Отчётов") \
    V(ColumnFirstSeen, "First seen", "Впервые") \
    V(ColumnChanged, "Changed", "Изменения") \
    V(ColumnAge, "Age, days", "Возраст, дней") \
    V(ColumnStale, "Stale", "Устарел") \
    V(ColumnFile, "File", "Файл") \
    V(Yes, "yes", "да") \
    V(No, "no", "нет") \
    /* The Changed column: "memory 256 → 2052; disk 80 → 160" */ \
    V(ChangedComputer, "computer", "компьютер") \
    V(ChangedSystem, "OS", "ОС") \
    V(ChangedAddress, "IP", "IP-адрес") \
    V(ChangedProcessor, "processor", "процессор") \
    V(ChangedClock, "clock", "частота") \
    V(ChangedMemory, "memory", "память") \
    V(ChangedDisk, "disk", "диски") \
    V(NoValue, "(none)", "(нет)") \
    V(RatingMark, " (estimate)", " (оценка)") \
    /* The changes file */ \
    V(ChangeDate, "Date", "Дата") \
    V(ChangeField, "Field", "Поле") \
    V(ChangeOld, "Old", "Было") \
    V(ChangeNew, "New", "Стало") \
    V(ChangeDecrease, "Decrease", "Уменьшение") \
    V(FieldMemory, "memory", "память") \
    V(FieldDisk, "disk", "диски") \
    V(FieldClock, "clock", "частота") \
    V(FieldProcessor, "processor", "процессор") \
    V(FieldSystem, "os", "ОС") \
    V(FieldAddress, "ip", "IP-адрес") \
    V(FieldName, "name", "имя") \
    /* Messages on standard error */ \
    V(Skipped, "skipped: {1}", "пропущен: {1}") \
    V(Warning, "warning: {1}", "предупреждение: {1}") \
    V(NoSuchInput, "no such folder or file", "нет такой папки или файла") \
    V(NotWritten, "not written: {1}", "не записан: {1}") \
    V(CacheAnotherShare, "the cache was made for other folders; made anew", \
      "кэш создан для других папок; создаётся заново") \
    V(CacheAnotherVersion, "the cache was made by another version; made anew", \
      "кэш создан другой версией; создаётся заново") \
    V(CacheDamaged, "the cache is damaged; made anew", "кэш повреждён; создаётся заново") \
    V(CacheUnreadable, "the cache can't be read ({1}); made anew", \
      "кэш не удалось прочитать ({1}); создаётся заново") \
    V(CacheInShare, "--cache {1} is inside the folder of reports {2}: keep it outside", \
      "--cache {1} лежит в папке отчётов {2}: храните его вне её") \
    V(TryHelp, "Try '{1} --help'.", "Справка: '{1} --help'.") \
    /* The summary by the count of reports: 1, 21; 2-4, 22-24; 5-20, 25... in Russian */ \
    V(ReadSummaryOne, "{1} report read, {2} skipped", "прочитан {1} отчёт, пропущено: {2}") \
    V(ReadSummaryFew, "{1} reports read, {2} skipped", "прочитано {1} отчёта, пропущено: {2}") \
    V(ReadSummaryMany, "{1} reports read, {2} skipped", "прочитано {1} отчётов, пропущено: {2}") \
    V(FolderEmpty, "the folder is empty (is the share there?)", "папка пуста (подключена ли общая папка?)") \
    V(FolderHasSubfolders, "no report here, but there are subfolders: leave out --no-recursive", \
      "здесь нет отчётов, но есть вложенные папки: уберите --no-recursive") \
    V(NoReportInFolder, "no report found", "отчётов не найдено") \
    V(NothingWritten, "no report read: nothing written, the files there were left as they were", \
      "не прочитано ни одного отчёта: ничего не записано, прежние файлы не тронуты") \
    V(SystemFolder, \
      "the current folder {1} is the system's own: name the files with --csv and --html, or change to another folder", \
      "текущая папка {1} системная: укажите файлы в --csv и --html или перейдите в другую папку") \
    V(Progress, "Reading reports: {1} of {2}", "Чтение отчётов: {1} из {2}") \
    V(SameFile, "{1} and {2} name the same file", "{1} и {2} указывают на один и тот же файл") \
    V(DeviceName, "{1}: \"{2}\" means the device {3} in Windows, not a file", \
      "{1}: \"{2}\" в Windows означает устройство {3}, а не файл") \
    V(NeedsValue, "{1} needs {2}", "для {1} требуется {2}") \
    V(NeedsValueNot, "{1} needs {3}, not \"{2}\"", "для {1} требуется {3}, а не \"{2}\"") \
    V(AFileName, "a file name", "имя файла") \
    V(ADate, "a date YYYY-MM-DD", "дата в виде ГГГГ-ММ-ДД") \
    V(ANumberOfDays, "a number of days", "число дней") \
    V(ALanguage, "ru or en", "ru или en") \
    V(ASeparator, "\";\", \",\" or tab", "\";\", \",\" или tab") \
    V(UnknownOption, "unknown option {1}", "неизвестный параметр {1}") \
    V(NoInput, "no folder of reports given", "не указана папка с отчётами") \
    V(EmptyReport, "empty report", "пустой отчёт") \
    V(NotAReport, "not a report", "не отчёт") \
    V(TooLarge, "not a report: larger than {1} KiB", "не отчёт: больше {1} КиБ") \
    V(Truncated, "truncated report: {1} of {2} lines", "неполный отчёт: строк {1} из {2}") \
    V(Damaged, "damaged report: line {1} {2}", "повреждённый отчёт: строка {1}: {2}") \
    V(NotClockLine, "is not a clock line", "не строка частоты") \
    V(ClockNotWhole, "has a clock figure that is not a whole number", "частота не целое число") \
    V(NotDiskLine, "is not the disk line", "не строка дисков") \
    V(DiskUnit, "has a disk unit other than MB or GB", "объём дисков не в Мб и не в Гб") \
    V(DiskNotNumber, "has a disk figure that is not a number", "объём дисков не число") \
    V(NotOpeningRule, "is not the rule of 33 hyphens", "не черта из 33 дефисов") \
    V(NotComputerLine, "is not the computer line", "не строка компьютера") \
    V(NotSystemLine, "is not the OS line", "не строка ОС") \
    V(NotAddressLine, "is not the IP address line", "не строка IP-адреса") \
    V(NoDottedAddress, "has no dotted IP address", "нет IP-адреса с точками") \
    V(NotProcessorLine, "is not the processor line", "не строка процессора") \
    V(NotMemoryLine, "is not the memory line", "не строка памяти") \
    V(MemoryNotWhole, "has a memory figure that is not a whole number", "память не целое число") \
    V(NotClosingRule, "is not the rule of 32 hyphens", "не черта из 32 дефисов") \
    V(TextAfterEnd, "text after line {1} ignored", "текст после строки {1} пропущен") \
    V(DateNotUnderstood, "report date not understood: \"{1}\"", "не удалось разобрать дату отчёта: \"{1}\"") \
    V(CannotExamine, "cannot examine: {1}", "не удалось проверить: {1}") \
    V(CannotExamineFolder, "cannot examine the folder: {1}", "не удалось проверить папку: {1}") \
    V(CannotList, "cannot list the folder: {1}", "не удалось прочитать папку: {1}") \
    V(CannotOpen, "cannot open: {1}", "не удалось открыть: {1}") \
    V(CannotRead, "cannot read: {1}", "не удалось прочитать: {1}") \
    V(CannotCreate, "cannot create: {1}", "не удалось создать: {1}") \
    V(TakenByAnotherRun, "cannot create: taken by another run", "не удалось создать: занят другим запуском") \
    V(CannotWrite, "cannot write: {1}", "не удалось записать: {1}") \
    V(CannotReplace, "cannot replace: {1}", "не удалось заменить: {1}") \
    V(CannotRemove, "cannot remove: {1}", "не удалось удалить: {1}") \
    V(NotFlushed, "written, but the folder could not be flushed: {1}", \
      "записан, но папку не удалось сбросить на диск: {1}") \
    V(FileLinkNotFollowed, "a link, not followed", "это ссылка, а по ссылкам программа не переходит") \
    V(LinkNotFollowed, "a link to a folder, not followed", "это ссылка на папку, а по ссылкам программа не переходит") \
    V(NotRegularFile, "not a regular file", "не обычный файл") \
    V(NotAFolder, "not a folder any more, not followed", "это уже не папка, и программа в неё не переходит") \
    V(FolderReplaced, "moved or replaced while read, not followed", "папку переместили или подменили во время чтения, и программа в неё не переходит") \
    V(Plain, "{1}", "{1}") \
    /* The page */ \
    V(PageTitle, "Velmora inventory", "Инвентаризация Velmora") \
    V(TotalComputers, "Computers:", "Компьютеров:") \
    V(TotalMemory, "Memory:", "Память:") \
    V(TotalDisk, "Disks:", "Диски:") \
    V(TotalStale, "Stale:", "Устаревших:") \
    V(FilterRows, "Filter rows", "Фильтр строк") \
    V(ClearFilters, "Clear all filters", "Сбросить все фильтры") \
    V(NoScript, "The table is drawn by the page's script, which this browser does not run.", \
      "Таблицу рисует сценарий страницы, а этот браузер его не выполняет.") \
    V(FilterColumn, "Filter {1}", "Фильтр: {1}") \
    V(ShownOf, " of ", " из ") \
    V(NoReports, "No reports.", "Нет отчётов.") \
    V(NoMatch, "No computer matches the filters.", "Ни один компьютер не подходит под фильтры.") \
    V(ChartSystem, "OS", "ОС") \
    V(ChartMemory, "Memory", "Память") \
    V(ChartDisk, "Disk", "Диски") \
    V(ChartProcessor, "Processor", "Процессор") \
    V(ChartAge, "Fresh / stale", "Свежие / устаревшие") \
    V(BarFresh, "fresh", "свежие") \
    V(BarStale, "stale", "устаревшие") \
    V(BarUnknown, "unknown", "неизвестно") \
    V(BarNoFigure, "no figure", "нет числа") \
    V(BarOtherKinds, "other ({1} kinds)", "прочие (видов: {1})") \
    V(BarOther, "other", "прочие") \
    V(BarIntelOther, "Intel, other", "Intel, прочие") \
    V(BarAmdOther, "AMD, other", "AMD, прочие") \
    V(BarUnder, "under {1}", "менее {1}") \
    V(BarOrMore, "{1} or more", "{1} и более") \
    V(UnitMB, "MB", "Мб") \
    V(UnitGB, "GB", "Гб") \
    V(UnitTB, "TB", "Тб") \
    V(UnitPB, "PB", "Пб") \
    V(UnitMHz, "MHz", "МГц") \
    V(ColumnClockShown, "Clock", "Частота") \
    V(ColumnDaysShown, "Age", "Возраст") \
    V(UnitDays, "d", "дн.") \
    V(ReportedAs, "as reported: {1}", "в отчёте: {1}") \
    V(ChooseColumns, "Columns", "Столбцы") \
    V(ExportShown, "Export shown rows (CSV)", "Выгрузить показанные строки (CSV)") \
    V(ExportFile, "inventory-shown.csv", "инвентаризация-отбор.csv") \
    V(Print, "Print", "Печать") \
    V(LostSince, "Lost memory or disk since", "Потеря памяти или дисков с") \
    V(LostOnly, "only these", "только они") \
    V(LostCount, "{1} lost memory or disk", "потеряли память или диски: {1}") \
    V(LostMark, "lost memory or disk on {1}", "потеря памяти или дисков {1}") \
    V(LostMarkShort, "▼ lost", "▼ потеря") \
    V(ManyRows, \
      "{1} computers: only the rows in sight are in the page, so the browser's find (Ctrl+F) and select-all see " \
      "only those; find computers with the filter box, and save them with the export button.", \
      "Компьютеров: {1}. В странице только видимые строки, поэтому поиск браузера (Ctrl+F) и «выделить всё» " \
      "видят лишь их; ищите компьютеры полем отбора, сохраняйте кнопкой выгрузки.") \
    V(PrintCut, "Printed: the first {1} of {2} rows shown; narrow the filter to print the others.", \
      "Напечатаны первые {1} из {2} показанных строк; сузьте отбор, чтобы напечатать остальные.") \
    V(OpenHistory, "Click a computer, or Enter on it, for its history", \
      "Щелчок по компьютеру или Enter на нём открывает его историю") \
    V(HistoryOf, "History of {1}", "История: {1}") \
    V(Close, "Close", "Закрыть") \
    V(WhatChanged, "What changed", "Что изменилось") \
    V(FirstReport, "first report", "первый отчёт") \
    V(NoChange, "no change", "без изменений") \
    V(ChangesView, "Changes", "Изменения") \
    V(FilterChanges, "Filter changes", "Фильтр изменений") \
    V(DecreasesOnly, "decreases only", "только уменьшения") \
    V(NoChanges, "no changes", "изменений нет") \
    V(LostMemory, "memory went down on {1} computers", "компьютеров с уменьшившейся памятью: {1}") \
    V(LostMemoryOne, "memory went down on 1 computer", "компьютеров с уменьшившейся памятью: 1") \
    V(LostDisk, "disk space went down on {1} computers", "компьютеров с уменьшившимся объёмом дисков: {1}") \
    V(LostDiskOne, "disk space went down on 1 computer", "компьютеров с уменьшившимся объёмом дисков: 1") \
    V(SlowerClock, "the clock went down on {1} computers", "компьютеров с понизившейся частотой: {1}") \
    V(SlowerClockOne, "the clock went down on 1 computer", "компьютеров с понизившейся частотой: 1") \
    /* Between groups of three digits in the totals: a comma, a no-break space */ \
    V(DigitGroupSeparator, ",", "\u00A0") \
    /* --help */ \
    V(Usage, \
      "Usage: velmora-inventory [options] FOLDER|REPORT...\n" \
      "Reads the Velmora reports (*.txt) in each FOLDER and its subfolders, and\n" \
      "each REPORT file, into one table: one row per computer, from its newest\n" \
      "report.\n" \
      "\n" \
      "Options:\n" \
      "  --csv FILE       write the table as CSV to FILE\n" \
      "  --html FILE      write the table as a web page to FILE\n" \
      "                   (with neither, both are written: inventory.csv and\n" \
      "                   inventory.html in the current folder)\n" \
      "  --changes FILE   also write every change of every computer as CSV to FILE\n" \
      "  --cache FILE     keep the reports read in FILE (outside the folders read),\n" \
      "                   so that the next run reads only new or changed files\n" \
      "  --decreases-since DATE\n" \
      "                   list the computers whose memory or disk went down in a\n" \
      "                   report of DATE (YYYY-MM-DD) or later, for exit status 3\n" \
      "  --separator SEP  the CSV's separator: \";\", \",\" or tab (default: \";\" and a\n" \
      "                   decimal comma with Russian texts, \",\" and \".\" with English)\n" \
      "  --cp1251         the CSV in Windows-1251, for spreadsheets that read no\n" \
      "                   UTF-8 (\";\" and a decimal comma; default: UTF-8)\n" \
      "  -r, --recursive  read the subfolders too (the default)\n" \
      "  --no-recursive   read the folders named, not their subfolders\n" \
      "  --all            one row per report file instead of per computer\n" \
      "  --as-of DATE     count the age of reports in days up to DATE (YYYY-MM-DD;\n" \
      "                   default today)\n" \
      "  --stale DAYS     mark computers whose newest report is older than DAYS\n" \
      "  --lang ru|en     the language of the table, the page and the messages\n" \
      "                   (default: Russian where the system is set to Russian)\n" \
      "  -h, -?, --help   show this help (also /?)\n" \
      "  -V, --version    show the version\n" \
      "Short options go together (-rh). On Windows every option may also be\n" \
      "written after a slash: /csv:FILE, /r, /lang ru.\n" \
      "\n" \
      "Exit status: 0 every report read, 1 some files skipped (listed on\n" \
      "standard error), 3 memory or disk went down (--decreases-since), 4 no\n" \
      "report read (nothing written), 2 bad command line or an output file not\n" \
      "written. Where several hold, the first of 2, 4, 3 and 1.\n", \
      "Использование: velmora-inventory [параметры] ПАПКА|ОТЧЁТ...\n" \
      "Собирает отчёты Velmora (*.txt) из каждой ПАПКИ и её вложенных папок, а также\n" \
      "каждый указанный файл ОТЧЁТА, в одну таблицу: строка на компьютер, по его\n" \
      "последнему отчёту.\n" \
      "\n" \
      "Параметры:\n" \
      "  --csv ФАЙЛ       записать таблицу в ФАЙЛ в формате CSV\n" \
      "  --html ФАЙЛ      записать таблицу в ФАЙЛ в виде веб-страницы\n" \
      "                   (если не указан ни один из двух, пишутся оба:\n" \
      "                   inventory.csv и inventory.html в текущей папке)\n" \
      "  --changes ФАЙЛ   записать ещё и все изменения всех компьютеров в ФАЙЛ (CSV)\n" \
      "  --cache ФАЙЛ     хранить прочитанные отчёты в ФАЙЛЕ (вне читаемых папок),\n" \
      "                   чтобы следующий запуск читал только новые и изменённые\n" \
      "  --decreases-since ДАТА\n" \
      "                   перечислить компьютеры, у которых уменьшилась память или\n" \
      "                   объём дисков в отчёте от ДАТЫ (ГГГГ-ММ-ДД) или позже;\n" \
      "                   тогда код выхода 3\n" \
      "  --separator ЗНАК разделитель ячеек CSV: \";\", \",\" или tab (по умолчанию\n" \
      "                   \";\" и десятичная запятая для русских текстов, \",\" и \".\"\n" \
      "                   для английских)\n" \
      "  --cp1251         CSV в кодировке Windows-1251 для программ, не читающих\n" \
      "                   UTF-8 (\";\" и десятичная запятая; по умолчанию UTF-8)\n" \
      "  -r, --recursive  читать и вложенные папки (так и по умолчанию)\n" \
      "  --no-recursive   читать только указанные папки, без вложенных\n" \
      "  --all            строка на каждый файл отчёта, а не на компьютер\n" \
      "  --as-of ДАТА     считать возраст отчётов в днях до ДАТЫ (ГГГГ-ММ-ДД;\n" \
      "                   по умолчанию сегодня)\n" \
      "  --stale ДНЕЙ     отметить компьютеры, чей последний отчёт старше ДНЕЙ\n" \
      "  --lang ru|en     язык таблицы, страницы и сообщений (по умолчанию\n" \
      "                   русский, если система настроена на русский)\n" \
      "  -h, -?, --help   показать эту справку (или /?)\n" \
      "  -V, --version    показать версию\n" \
      "Короткие параметры можно писать вместе (-rh). В Windows любой параметр\n" \
      "можно писать и через косую черту: /csv:ФАЙЛ, /r, /lang ru.\n" \
      "\n" \
      "Код выхода: 0 прочитаны все отчёты, 1 часть файлов пропущена (они\n" \
      "перечислены в потоке ошибок), 3 уменьшилась память или объём дисков\n" \
      "(--decreases-since), 4 не прочитано ни одного отчёта (ничего не записано),\n" \
      "2 неверная командная строка или выходной файл не записан. Если верно\n" \
      "несколько, выдаётся первый из 2, 4, 3 и 1.\n")
// clang-format on

enum class TextId {
// Keeps the id of an entry and drops both texts, so the enumerators count up from 0 in list order:
// ColumnComputer is 0, ColumnReportDate 1, ColumnSystem 2. TextOf uses that number as an index,
// which holds because the table is expanded from the same list in the same order. An entry put in
// the middle shifts the numbers after it, so a number is good within one build, while the spelled
// id that TextNamed looks up stays the same. An id has to be a valid identifier and occur once, or
// the enum does not compile.
#define INVENTORY_TEXT_ID(id, english, russian) id,
    // The list calls whatever macro it is given once per entry, with three arguments. Commas
    // within a text are inside its quotes and split nothing, and neighbouring literals join into
    // one argument, which is how Usage spans many lines. Each line of the list but the last ends
    // in a backslash; an entry added after Usage needs one on the line before it. Remarks between
    // entries have to be block comments: the lines are joined before comments are removed, so a
    // double-slash remark would swallow the entries after it.
    INVENTORY_TEXTS(INVENTORY_TEXT_ID)
#undef INVENTORY_TEXT_ID
};

// Each entry adds "+1" to the leading 0, so a list of three would read 0 +1 +1 +1, which is 3. The
// 0 also keeps the expression valid for an empty list. The semicolon stands alone at the end
// because the expansion has to be complete before it. This is the size of kTexts: a count typed by
// hand and too large would leave rows of null pointers at the end of that array, and one too small
// would not compile. The highest TextId is kTextCount - 1.
inline constexpr std::size_t kTextCount = 0
#define INVENTORY_TEXT_COUNT(id, english, russian) +1
    INVENTORY_TEXTS(INVENTORY_TEXT_COUNT)
#undef INVENTORY_TEXT_COUNT
    ;

// The template as it stands in the list, placeholders included: Skipped in English gives "skipped:
// {1}". FilledText with no values gives "skipped: " instead, since it removes placeholders that
// have no value. The pointer is to a string literal, so it stays good for the whole run and is not
// to be freed. The id is used as an index without a check and has to be one of the enumerators; a
// number cast to TextId can reach outside the table. A language other than Russian gets the
// English text.
const char* TextOf(TextId id, Language language);

// The text whose id is spelled so, as the page's skeleton names it.
std::optional<TextId> TextNamed(std::string_view name);

// The text with {1}, {2}, ... replaced by the values in order.
std::string FilledText(Language language, TextId id, std::initializer_list<std::string> values = {});

// A message made where the language is not known yet, said later.
struct Message {
    // The template that values and detail go into; it settles how many of them are needed, and
    // nothing compares the two counts. It has no default, so a Message declared without an
    // initializer holds an indeterminate id; Message{TextId::EmptyReport} sets it and leaves the
    // other two members empty. Plain has "{1}" as its whole text in both languages, so with one
    // value it gives that value back unchanged, which lets ready-made words travel as a Message.
    TextId id;
    // The first goes to {1}, the second to {2}: Truncated with "5" and "12" gives "truncated
    // report: 5 of 12 lines". The number, not the place in the sentence, decides, so the two
    // languages may order them differently. They go in as they are in both languages, so words
    // that need translating belong in detail. Too few leave gaps in the text, extra ones are
    // ignored, and those after the ninth can't be named by a placeholder. A file name that
    // contains "{2}" comes out as written.
    std::vector<std::string> values;  // for {1}, {2}, ...
    std::optional<TextId> detail;     // said in the same language, for the value after them
};

// Takes the template and the detail in the same language, so a sentence doesn't mix the two. With
// a detail it works on a copy of the values and appends the detail's text there; the message is
// left unchanged and can be said again, in the other language too. Without one the values are used
// directly. The result can serve as a value of another text, such as the {1} of Skipped or
// Warning, because text that has been put in is not searched for placeholders again.
std::string MessageText(Language language, const Message& message);

// Of a text's three forms by a count, the one that goes with it: English has
// one for 1 and another for the rest; Russian one for 1, 21, 31..., one for
// 2-4, 22-24..., one for the rest (5-20, 25-30, 11-14 ...).
TextId CountedText(Language language, std::uint64_t count, TextId one, TextId few, TextId many);

// Digits in groups of three from the right, the language's separator
// between them: "236,364" or "236 364" with a no-break space; what follows
// a "." stays as it is.
std::string GroupedDigits(const std::string& number, Language language);

}  // namespace inventory

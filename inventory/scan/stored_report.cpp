#include "inventory/scan/stored_report.h"

#include <algorithm>
#include <cstring>

#include "inventory/parse/computer_key.h"

namespace inventory {
namespace {

// The packed bytes: the sizes of the file name (in its characters), the
// computer's name, the key (0 when the name is its key's text) and the
// address; the texts in that order, the file name where its characters
// may sit; then the clock, the memory and the disk's digits and power of
// ten, each only when there. Numbers go seven bits to a byte, low bits
// first, so that the usual ones take a byte or two.
using NameChar = NameView::value_type;

std::size_t NumberSize(std::uint64_t number) {
    std::size_t size = 1;
    for (; number >= 0x80; number >>= 7) ++size;
    return size;
}

char* PutNumber(char* at, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) *at++ = static_cast<char>(number | 0x80);
    *at++ = static_cast<char>(number);
    return at;
}

std::uint64_t TakeNumber(const char*& at) {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return number;
    }
}

// Small figures below zero stay small.
std::uint64_t Unsigned(std::int64_t figure) {
    const auto bits = static_cast<std::uint64_t>(figure);
    return figure < 0 ? ~(bits << 1) : bits << 1;
}

std::int64_t Signed(std::uint64_t number) {
    const auto half = static_cast<std::int64_t>(number >> 1);
    return (number & 1) != 0 ? -half - 1 : half;
}

std::size_t NameStart(std::size_t offset) {
    return (offset + alignof(NameChar) - 1) / alignof(NameChar) * alignof(NameChar);
}

struct Layout {
    NameView name;
    std::string_view computer;
    std::string_view key;
    std::string_view ipAddress;
    const char* figures;
};

Layout LayoutOf(const char* packed) {
    const char* at = packed;
    const std::size_t name = TakeNumber(at);
    const std::size_t computer = TakeNumber(at);
    const std::size_t key = TakeNumber(at);
    const std::size_t ipAddress = TakeNumber(at);
    at = packed + NameStart(static_cast<std::size_t>(at - packed));
    Layout layout;
    layout.name = NameView(reinterpret_cast<const NameChar*>(at), name);
    at += name * sizeof(NameChar);
    layout.computer = std::string_view(at, computer);
    at += computer;
    layout.key = std::string_view(at, key);
    at += key;
    layout.ipAddress = std::string_view(at, ipAddress);
    layout.figures = at + ipAddress;
    return layout;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int KeyText::compare(const KeyText& other) const {
    const std::size_t common = std::min(source_.size(), other.source_.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(Lowered(source_[i]));
        const auto b = static_cast<unsigned char>(Lowered(other.source_[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return source_.size() == other.source_.size() ? 0 : source_.size() < other.source_.size() ? -1 : 1;
}

bool KeyText::operator==(const KeyText& other) const {
    if (source_.size() != other.source_.size()) return false;
    for (std::size_t i = 0; i < source_.size(); ++i) {
        if (Lowered(source_[i]) != Lowered(other.source_[i])) return false;
    }
    return true;
}

StoredReport::StoredReport(const ReportRecord& record, const PathKey& path, std::uint64_t fingerprint, TextArena& arena,
                           TextInterner& texts)
    : system_(texts.Intern(record.system)),
      processor_(texts.Intern(record.processor)),
      fingerprint_(fingerprint),
      date_(record.date.value_or(ReportDate())),
      folder_(path.folder) {
    const std::string_view computer = record.computer;
    // Kept only when lowering A-Z in the name doesn't make it.
    std::string key;
    if (!IsAscii(computer)) {
        key = ComputerKey(computer);
        if (KeyText(key) == KeyText(computer)) key.clear();
    }
    marks_ = (record.date ? kHasDate : 0) | (record.clockMHz ? kHasClock : 0) |
             (record.clockIsRating ? kClockIsRating : 0) | (record.memoryMB ? kHasMemory : 0) |
             (record.diskGB ? kHasDisk : 0);
    const std::size_t sizes = NumberSize(path.name.size()) + NumberSize(computer.size()) + NumberSize(key.size()) +
                              NumberSize(record.ipAddress.size());
    std::size_t bytes =
        NameStart(sizes) + path.name.size() * sizeof(NameChar) + computer.size() + key.size() + record.ipAddress.size();
    if (record.clockMHz) bytes += NumberSize(Unsigned(*record.clockMHz));
    if (record.memoryMB) bytes += NumberSize(*record.memoryMB);
    if (record.diskGB) bytes += NumberSize(record.diskGB->digits) + NumberSize(Unsigned(record.diskGB->exponent));

    char* const packed = arena.Take(bytes);
    char* at = PutNumber(packed, path.name.size());
    at = PutNumber(at, computer.size());
    at = PutNumber(at, key.size());
    at = PutNumber(at, record.ipAddress.size());
    at = packed + NameStart(static_cast<std::size_t>(at - packed));
    const auto put = [&](const void* text, std::size_t size) {
        if (size > 0) std::memcpy(at, text, size);
        at += size;
    };
    put(path.name.data(), path.name.size() * sizeof(NameChar));
    put(computer.data(), computer.size());
    put(key.data(), key.size());
    put(record.ipAddress.data(), record.ipAddress.size());
    if (record.clockMHz) at = PutNumber(at, Unsigned(*record.clockMHz));
    if (record.memoryMB) at = PutNumber(at, *record.memoryMB);
    if (record.diskGB) {
        at = PutNumber(at, record.diskGB->digits);
        at = PutNumber(at, Unsigned(record.diskGB->exponent));
    }
    packed_ = packed;
}

std::string_view StoredReport::computer() const { return LayoutOf(packed_).computer; }

KeyText StoredReport::key() const {
    const Layout layout = LayoutOf(packed_);
    return KeyText(layout.key.empty() ? layout.computer : layout.key);
}

std::string_view StoredReport::ipAddress() const { return LayoutOf(packed_).ipAddress; }

PathKey StoredReport::path() const { return PathKey{folder_, LayoutOf(packed_).name}; }

void FillRecord(const StoredReport& stored, ReportRecord& record, bool names) {
    const Layout layout = LayoutOf(stored.packed_);
    const auto has = [&](StoredReport::Mark mark) { return (stored.marks_ & mark) != 0; };
    if (names) {
        record.computer.assign(layout.computer.data(), layout.computer.size());
        record.ipAddress.assign(layout.ipAddress.data(), layout.ipAddress.size());
    } else {
        record.computer.clear();
        record.ipAddress.clear();
    }
    record.date = stored.hasDate() ? std::optional<ReportDate>(stored.date_) : std::nullopt;
    record.system = SharedText::Kept(*stored.system_);
    record.processor = SharedText::Kept(*stored.processor_);
    const char* at = layout.figures;
    record.clockMHz = has(StoredReport::kHasClock) ? std::optional<std::int64_t>(Signed(TakeNumber(at))) : std::nullopt;
    record.clockIsRating = has(StoredReport::kClockIsRating);
    record.memoryMB = has(StoredReport::kHasMemory) ? std::optional<std::uint64_t>(TakeNumber(at)) : std::nullopt;
    record.diskGB.reset();
    if (has(StoredReport::kHasDisk)) {
        const std::uint64_t digits = TakeNumber(at);
        record.diskGB = DecimalNumber{digits, static_cast<int>(Signed(TakeNumber(at)))};
    }
}

}  // namespace inventory

// The page's sorting and filter, run in headless Chromium.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "inventory/html_writer.h"
#include "table_rows.h"
#include "temp_folder.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportRecord;
using inventory::testing::TempFolder;

// Clicks the headers named in "click" (column ids, comma-separated), then
// types each "filter" value into the filter box, in order.
constexpr char kDriver[] = R"(<script>
(function () {
  var actions = new URLSearchParams(location.hash.slice(1));
  (actions.get('click') || '').split(',').filter(Boolean).forEach(function (id) {
    document.querySelector('th[data-column="' + id + '"]').click();
  });
  actions.getAll('filter').forEach(function (text) {
    var box = document.getElementById('filter');
    box.value = text;
    box.dispatchEvent(new Event('input'));
  });
})();
</script>
)";

ReportRecord Computer(const char* name, const char* system, const char* ip, std::uint64_t memoryMB,
                      std::optional<DecimalNumber> diskGB) {
    ReportRecord record;
    record.computer = name;
    record.system = system;
    record.ipAddress = ip;
    record.memoryMB = memoryMB;
    record.diskGB = diskGB;
    return record;
}

std::string PercentEncoded(const std::string& text) {
    std::string out;
    char hex[4];
    for (unsigned char c : text) {
        if (c < 0x80 && c != ' ' && c != '%') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

struct PageState {
    std::vector<std::string> rows;  // first cell of each row in order, hidden ones in brackets
    std::string computers, memory, disk;
};

std::string Between(const std::string& text, const std::string& open, const std::string& close, std::size_t from = 0) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) return std::string();
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

PageState StateOf(const std::string& dom) {
    PageState state;
    const std::string body = Between(dom, "<tbody>", "</tbody>");
    for (std::size_t at = body.find("<tr"); at != std::string::npos; at = body.find("<tr", at + 1)) {
        const std::string tag = body.substr(at, body.find('>', at) - at);
        const std::string first = Between(body, "<td>", "</td>", at);
        state.rows.push_back(tag.find("hidden") != std::string::npos ? "[" + first + "]" : first);
    }
    state.computers = Between(dom, "id=\"total-computers\">", "<");
    state.memory = Between(dom, "id=\"total-memory\">", "<");
    state.disk = Between(dom, "id=\"total-disk\">", "<");
    return state;
}

class InventoryBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        std::string page = inventory::testing::PageOf(inventory::testing::RowsOf({
            Computer("PC10", "Microsoft Windows XP версия 5.1", "192.168.0.10", 2048, DecimalNumber{8, 1}),
            Computer("PC9", "Microsoft Windows 98 версия 4.10.2222", "нет TCP/IP", 64, DecimalNumber{54, -2}),
            Computer("PC2", "Microsoft Windows XP версия 5.1", "192.168.0.2", 512, std::nullopt),
            Computer("БУХ-1", "Microsoft Windows 2000 версия 5.0", "192.168.0.3", 256, DecimalNumber{12, 1}),
        }));
        page.insert(page.rfind("</body>"), kDriver);
        std::ofstream(temp_.path() / "page.html", std::ios::binary) << page;
    }

    // The page after the actions in fragment, as Chromium leaves it.
    PageState After(const std::string& fragment) {
        const std::string url = "file://" + (temp_.path() / "page.html").string() + "#" + PercentEncoded(fragment);
        // The sandbox refuses to start as root.
        const std::string command = std::string("timeout 60 ") + VELMORA_CHROMIUM +
                                    " --headless --disable-gpu" + (geteuid() == 0 ? " --no-sandbox" : "") +
                                    " --disable-background-networking --disable-component-update --disable-sync"
                                    " --no-first-run --user-data-dir=" + (temp_.path() / "profile").string() +
                                    " --dump-dom '" + url + "' 2>" + (temp_.path() / "chromium.log").string();
        std::string dom;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, n);
            pclose(pipe);
        }
        if (dom.find("<tbody>") == std::string::npos) {
            std::ifstream log(temp_.path() / "chromium.log");
            std::stringstream text;
            text << log.rdbuf();
            ADD_FAILURE() << "no page from " << VELMORA_CHROMIUM
                          << " (scripts/install-deps.sh installs it):\n" << text.str();
        }
        return StateOf(dom);
    }

    TempFolder temp_;
};

using Rows = std::vector<std::string>;

TEST_F(InventoryBrowser, SortsByTheClickedColumn) {
    const struct {
        const char* fragment;
        Rows rows;
    } cases[] = {
        {"", {"PC10", "PC9", "PC2", "БУХ-1"}},
        {"click=memory", {"PC9", "БУХ-1", "PC2", "PC10"}},
        {"click=memory,memory", {"PC10", "PC2", "БУХ-1", "PC9"}},
        {"click=disk", {"PC9", "PC10", "БУХ-1", "PC2"}},
        {"click=disk,disk", {"БУХ-1", "PC10", "PC9", "PC2"}},
        {"click=computer", {"БУХ-1", "PC2", "PC9", "PC10"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(After(c.fragment).rows, c.rows) << c.fragment;
    }
}

TEST_F(InventoryBrowser, FilterHidesOtherRowsAndRecountsTheTotals) {
    const PageState xp = After("click=memory&filter=XP");
    EXPECT_EQ(xp.rows, (Rows{"[PC9]", "[БУХ-1]", "PC2", "PC10"}));
    EXPECT_EQ(xp.computers, "2 of 4");
    EXPECT_EQ(xp.memory, "2560");
    EXPECT_EQ(xp.disk, "80");

    const PageState noNetwork = After("filter=НЕТ tcp");
    EXPECT_EQ(noNetwork.rows, (Rows{"[PC10]", "PC9", "[PC2]", "[БУХ-1]"}));
    EXPECT_EQ(noNetwork.disk, "0.54");

    const PageState cleared = After("filter=XP&filter=");
    EXPECT_EQ(cleared.rows, (Rows{"PC10", "PC9", "PC2", "БУХ-1"}));
    EXPECT_EQ(cleared.computers, "4");
    EXPECT_EQ(cleared.memory, "2880");
    EXPECT_EQ(cleared.disk, "200.54");
}

}  // namespace

#include "headless_page.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "inventory/page/page_names.h"
#include "inventory/sha256.h"

namespace inventory::testing {
namespace {

std::string PercentEncoded(const std::string& text) {
    std::string out;
    char hex[4];
    for (unsigned char c : text) {
        if (c < 0x80 && c != ' ' && c != '%' && c != '\'' && c != '#') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::string WithPageNames(std::string text) {
    for (const page::Name& name : page::kNames) {
        const std::string key = std::string("@") + name.key + "@";
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), name.value);
    }
    return text;
}

std::string WithDriver(std::string page, const std::string& driverScript) {
    const auto digest = Sha256(driverScript);
    const std::string source = "script-src 'sha256-" + Base64(digest.data(), digest.size()) + "' ";
    const std::size_t policy = page.find("script-src ");
    if (policy != std::string::npos) page.replace(policy, 11, source);
    page.insert(page.rfind("</body>"), "<script>" + driverScript + "</script>\n");
    return page;
}

std::string DocumentAfterScripts(const std::filesystem::path& pagePath, const std::string& fragment,
                                 const std::filesystem::path& workFolder, std::string& log, bool framesToo) {
    const std::string url = "file://" + pagePath.string() + "#" + PercentEncoded(fragment);
    const std::filesystem::path logPath = workFolder / "chromium.log";
    // The sandbox refuses to start as root; a hung browser is killed.
    const std::string command = std::string("timeout -k 5 90 ") + VELMORA_CHROMIUM + " --headless --disable-gpu" +
                                (geteuid() == 0 ? " --no-sandbox" : "") +
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --no-first-run --window-size=1280,800" +
                                (framesToo ? " --virtual-time-budget=5000" : "") +
                                " --user-data-dir=" + (workFolder / "profile").string() + " --dump-dom '" + url +
                                "' 2>" + logPath.string();
    std::string dom;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, n);
        pclose(pipe);
    }
    std::ifstream logFile(logPath);
    std::stringstream text;
    text << logFile.rdbuf();
    log = text.str();
    return dom;
}

}  // namespace inventory::testing

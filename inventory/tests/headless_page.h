#pragma once
// Opens a page in headless Chromium and gives back its document as the
// page's scripts leave it.
#include <filesystem>
#include <string>
#include <vector>

namespace inventory::testing {

// The text with each @Name@ of the page's names replaced by its value, for
// scripts that act on the page.
std::string WithPageNames(std::string text);

// The page with one more script after its own, which the page's policy lets
// in by a nonce; it runs once the page's script has read all of its data,
// and may act on the page and write what it finds into it.
std::string WithDriver(std::string page, const std::string& driverScript);

// The page with a script first in its body, let in by a nonce, which runs
// as soon as it is read.
std::string WithScriptFirst(std::string page, const std::string& script);

// The document after the scripts of the page at pagePath ran, the fragment
// given after "#"; empty when Chromium gave nothing, with its messages in log.
// Chromium's profile goes into workFolder. With framesToo, the page's
// animation frames and timers run first as well, in virtual time (which
// stops the clock that a timing would read).
std::string DocumentAfterScripts(const std::filesystem::path& pagePath, const std::string& fragment,
                                 const std::filesystem::path& workFolder, std::string& log, bool framesToo = false);

// A command to Chromium's DevTools, given before the page is read: of the
// page ("Emulation.setDeviceMetricsOverride", ...) or of the browser
// ("Browser.setDownloadBehavior"); params is its JSON object.
struct DevToolsCommand {
    std::string method;
    std::string params;
    bool ofBrowser = false;
};

// Opens the page at pagePath in headless Chromium, driven through its
// DevTools pipe, waits until it has loaded, then gives back the text that
// expression (a promise of a string, run beside the page's scripts) comes
// to; empty when Chromium gave nothing, with its messages in log. The setup
// commands are given first, in order. Unlike a
// dump of the document, this lets frames be drawn, so that a timing can
// take in the painting. Chromium's profile goes into workFolder.
std::string EvaluatedInPage(const std::filesystem::path& pagePath, const std::string& expression,
                            const std::filesystem::path& workFolder, std::string& log,
                            const std::vector<DevToolsCommand>& setup = {});

}  // namespace inventory::testing

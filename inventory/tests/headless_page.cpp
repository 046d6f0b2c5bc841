/*
 * Runs Chromium on a page file in two ways: a shell command that dumps the document, and a
 * DevTools session over a pair of pipes that evaluates an expression. Other functions prepare the
 * page's text beforehand by filling in names or adding a script that the page's policy accepts.
 * Both ways start the browser under timeout, keep its profile in workFolder/profile and write its
 * error output to workFolder/chromium.log. Each run replaces that log, so two runs at the same
 * time need different work folders.
 */
#include "headless_page.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "inventory/output/page/page_names.h"
#include "page_data.h"

namespace inventory::testing {
namespace {

// Encodes the bytes that could break the URL or the shell command around it: "a b" becomes "a%20b"
// and "п" becomes "%D0%BF". The single quote is among them because DocumentAfterScripts puts the
// URL between single quotes. The bytes are taken as unsigned char, as a signed one would be
// negative from 0x80 up and pass the first test.
std::string PercentEncoded(const std::string& text) {
    std::string out;
    // Room for the percent sign, two digits and the NUL that snprintf adds.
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

// Makes a JSON string of the text, for the commands that Ask sends. Quotes, backslashes and
// newlines are escaped and other characters pass as they are, so the text must hold no other
// control characters.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Chromium with its DevTools on descriptors 3 (commands in) and 4 (answers
// out), each message ended by a NUL; killed if it outlives its time.
class DevTools {
public:
    // If a pipe can't be made, the members stay at -1 and each Ask gives Null at once. If fork
    // fails, the descriptors are still set, but nobody holds the reading end of the commands, so
    // the first write fails and Ask gives Null too.
    DevTools(const std::filesystem::path& workFolder, const std::filesystem::path& logPath) {
        int commands[2], answers[2];
        if (pipe(commands) != 0) return;
        if (pipe(answers) != 0) {
            close(commands[0]);
            close(commands[1]);
            return;
        }
        const std::string profile = "--user-data-dir=" + (workFolder / "profile").string();
        child_ = fork();
        if (child_ == 0) {
            dup2(commands[0], 3);
            dup2(answers[1], 4);
            // The browser's messages go to the log through descriptor 2. When the log can't be
            // opened, they go where the caller's own do.
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, 2);
            const int nothing = open("/dev/null", O_RDWR);
            dup2(nothing, 0);
            dup2(nothing, 1);
            // Drops the child's remaining copies of the pipe ends. With a copy of the commands'
            // writing end left open here, the browser would see no end of its input when the
            // parent closes its own.
            for (int fd = 5; fd < 1024; ++fd) close(fd);
            // After 300 seconds timeout asks the browser to end, and kills it 5 seconds later if
            // it is still there. This also covers a caller that died before its destructor could
            // run.
            std::vector<const char*> arguments = {"timeout",
                                                  "-k",
                                                  "5",
                                                  "300",
                                                  VELMORA_CHROMIUM,
                                                  "--headless",
                                                  "--disable-gpu",
                                                  "--disable-background-networking",
                                                  "--disable-component-update",
                                                  "--disable-sync",
                                                  "--no-first-run",
                                                  "--window-size=1280,800",
                                                  "--remote-debugging-pipe",
                                                  profile.c_str()};
            // The sandbox refuses to start as root.
            if (geteuid() == 0) arguments.push_back("--no-sandbox");
            arguments.push_back("about:blank");
            arguments.push_back(nullptr);
            execvp("timeout", const_cast<char* const*>(arguments.data()));
            // Reached only when execvp failed. _exit leaves out the exit handlers and stream
            // buffers copied from the parent, which would otherwise run or be written twice.
            _exit(127);
        }
        // The parent must let go of the child's ends: while it held the writing end of the answers
        // itself, a read in Ask would not see the end of file when the browser is gone.
        close(commands[0]);
        close(answers[1]);
        commands_ = commands[1];
        answers_ = answers[0];
    }
    // Asks the browser to close, then waits up to 100 times 50 ms, about 5 seconds, before it
    // kills. The id is far above those EvaluatedInPage counts up from 1, and no answer to it is
    // read.
    ~DevTools() {
        if (commands_ >= 0) {
            Send(R"({"id":999999,"method":"Browser.close"})");
            close(commands_);
        }
        if (answers_ >= 0) close(answers_);
        if (child_ > 0) {
            // A browser that won't close is killed, with its wrapper.
            for (int waited = 0; waited < 100 && waitpid(child_, nullptr, WNOHANG) == 0; ++waited) usleep(50000);
            // If the loop has already reaped the child, waitpid gives -1 here and not 0, so no
            // signal goes to a process id that may by now belong to another process.
            if (waitpid(child_, nullptr, WNOHANG) == 0) {
                kill(child_, SIGKILL);
                waitpid(child_, nullptr, 0);
            }
        }
    }

    // The answer to command id, or Null when none came in time.
    JsonValue Ask(int id, const std::string& method, const std::string& params, const std::string& session = "") {
        // The method and params go in as they are, so params must already be JSON; only the
        // session is quoted here. Without a session the command is for the browser, with one for
        // the page attached under it.
        const std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method +
                                    "\",\"params\":" + params +
                                    (session.empty() ? "" : ",\"sessionId\":" + Quoted(session)) + "}";
        if (!Send(message)) return {};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
        while (std::chrono::steady_clock::now() < deadline) {
            // Looks through the messages already received before waiting for more. Those that
            // don't carry this id, such as events or late answers to earlier commands, are
            // dropped. What follows the answer, even half a message, stays in received_ for the
            // next Ask.
            for (std::size_t end; (end = received_.find('\0')) != std::string::npos;) {
                JsonValue answer = JsonOf(received_.substr(0, end));
                received_.erase(0, end + 1);
                if (answer["id"].type == JsonValue::Type::Number && answer["id"].number == id) return answer;
            }
            pollfd ready{answers_, POLLIN, 0};
            // Waits at most a second at a time, so that the deadline is looked at even when the
            // browser stays silent; a wait that ran out leaves revents at 0.
            if (poll(&ready, 1, 1000) < 0) return {};
            if (ready.revents == 0) continue;
            char buffer[65536];
            const ssize_t got = read(answers_, buffer, sizeof buffer);
            // A read of 0 bytes is the end of file: the browser is gone, and waiting for the
            // deadline would bring nothing.
            if (got <= 0) return {};
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        return {};
    }

private:
    bool Send(const std::string& message) {
        if (commands_ < 0) return false;
        const std::string framed = message + '\0';
        // A write to a pipe may take only part of a long message, so it goes on from where the
        // last one stopped.
        for (std::size_t at = 0; at < framed.size();) {
            const ssize_t put = write(commands_, framed.data() + at, framed.size() - at);
            if (put <= 0) return false;
            at += static_cast<std::size_t>(put);
        }
        return true;
    }

    // -1 stands for "not there" in these three, and the destructor and Send pass over what has it.
    pid_t child_ = -1;
    int commands_ = -1;
    int answers_ = -1;
    std::string received_;
};

// Gives an empty string when the log isn't there.
std::string LogOf(const std::filesystem::path& logPath) {
    std::ifstream logFile(logPath);
    std::stringstream text;
    text << logFile.rdbuf();
    return text.str();
}

}  // namespace

std::string EvaluatedInPage(const std::filesystem::path& pagePath, const std::string& expression,
                            const std::filesystem::path& workFolder, std::string& log,
                            const std::vector<DevToolsCommand>& setup) {
    const std::filesystem::path logPath = workFolder / "chromium.log";
    // Both are declared outside the block so that they outlive the browser. The end of the block
    // runs its destructor, which waits for the process to end, and only then is the log read with
    // its last messages in it.
    std::string value, exception;
    {
        // A write to a browser that is gone must fail, not end the caller.
        signal(SIGPIPE, SIG_IGN);
        DevTools browser(workFolder, logPath);
        // Ids 1 and 2 are used here and the rest count up from 3. Each command needs an id of its
        // own, as Ask knows its answer by nothing else.
        const JsonValue target = browser.Ask(1, "Target.createTarget", "{\"url\":\"about:blank\"}");
        const std::string targetId = target["result"]["targetId"].text;
        // With "flatten" the page's commands go over the same pipe as the browser's, with the
        // session's id beside them, which is the form that Ask writes.
        const JsonValue session =
            browser.Ask(2, "Target.attachToTarget", "{\"targetId\":" + Quoted(targetId) + ",\"flatten\":true}");
        const std::string sessionId = session["result"]["sessionId"].text;
        int id = 3;
        // Each command is answered, or given up on, before the next is sent, so the setup takes
        // effect in its order. The answers themselves aren't looked at.
        for (const DevToolsCommand& command : setup) {
            browser.Ask(id++, command.method, command.params, command.ofBrowser ? "" : sessionId);
        }
        // The page itself once the setup holds.
        browser.Ask(id++, "Page.navigate", "{\"url\":" + Quoted("file://" + pagePath.string()) + "}", sessionId);
        // The new target starts on an empty document: asked until the page
        // itself has loaded, since an answer from the empty one would be lost
        // with it.
        const auto evaluated = [&](int id, const std::string& text, bool await) {
            const JsonValue answer = browser.Ask(id, "Runtime.evaluate",
                                                 "{\"expression\":" + Quoted(text) + ",\"returnByValue\":true" +
                                                     (await ? ",\"awaitPromise\":true" : "") + "}",
                                                 sessionId);
            // Overwritten by each evaluation, so the log ends with the exception of the last one,
            // or with none if that went well.
            exception = answer["result"]["exceptionDetails"]["exception"]["description"].text;
            return answer["result"]["result"]["value"].text;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool loaded = false;
        // Without a session there is no page to ask, so the loop is left out and the value stays
        // empty.
        while (!sessionId.empty() && !loaded && std::chrono::steady_clock::now() < deadline) {
            // about:blank is "complete" as well, so the protocol has to be looked at too.
            loaded = evaluated(id++, "location.protocol === 'file:' && document.readyState === 'complete' ? 'yes' : ''",
                               false) == "yes";
            if (!loaded) usleep(20000);
        }
        // The promise is awaited by the browser, so this one Ask lasts as long as the expression
        // runs, up to the limit in Ask. The value is taken as text, which is why the expression
        // must come to a string.
        if (loaded) value = evaluated(id, expression, true);
    }
    log = LogOf(logPath) + exception;
    return value;
}

// Searches from the start again after each replacement, so a name's value must not hold its own
// @key@, or the inner loop would not end.
std::string WithPageNames(std::string text) {
    for (const page::Name& name : page::kNames) {
        const std::string key = std::string("@") + name.key + "@";
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), name.value);
    }
    return text;
}

namespace {

// The page with script put at where, let in by a nonce beside the page's own
// hash, so that the script needs no hash of its own.
std::string WithScript(std::string page, const std::string& script, std::size_t (*where)(const std::string&)) {
    const std::size_t policy = page.find("script-src ");
    // 11 is the length of "script-src " with its space, so the nonce goes in front of the sources
    // already listed and these stay in force. A page without a policy just gets the script.
    if (policy != std::string::npos) page.replace(policy, 11, "script-src 'nonce-VelmoraTestDriver' ");
    // The place is looked up after the policy was changed, since the nonce has moved everything
    // behind it.
    page.insert(where(page), "<script nonce=\"VelmoraTestDriver\">" + script + "</script>\n");
    return page;
}

}  // namespace

// The script goes before the last "</body>", after the page's own. Listeners of one event run in
// the order they were added, so the driver's comes after those the page's script has already put
// on the document. A page without "</body>" makes insert throw, as the place is then npos.
std::string WithDriver(std::string page, const std::string& driverScript) {
    // The page reads the bulk of its data once the document is loaded.
    return WithScript(std::move(page),
                      "document.addEventListener('DOMContentLoaded', function () {" + driverScript + "});",
                      [](const std::string& text) { return text.rfind("</body>"); });
}

std::string WithScriptFirst(std::string page, const std::string& script) {
    return WithScript(std::move(page), script, [](const std::string& text) {
        const std::size_t body = text.find("<body>");
        // 6 is the length of "<body>", so the script is the first thing inside it. Without that
        // tag it goes to the end of the page.
        return body == std::string::npos ? text.size() : body + 6;
    });
}

// Runs one shell command, which prints the document to the pipe and sends the messages to the log.
// Only the fragment is encoded, while the paths go into the command as they are, so they must hold
// nothing that the shell or a URL reads specially.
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
        // Reads until the end of file. pclose then waits for the command to end, so the log is
        // complete when it is opened below.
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
